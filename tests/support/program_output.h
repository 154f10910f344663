#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

/// What a program prints when it ends well within 30 seconds, else nothing.
inline QString programOutput(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}
