#pragma once

#include <QCoreApplication>
#include <QGuiApplication>
#include <memory>

/// A QGuiApplication for a suite of tests that draw, kept off any display unless one is named; none
/// if an application runs already. The suite drops it when it ends: it must not outlive main().
inline std::unique_ptr<QGuiApplication> suiteGuiApplication() {
    if (QCoreApplication::instance()) {
        return nullptr;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "cli_tests";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}
