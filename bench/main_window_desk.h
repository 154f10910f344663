#pragma once

#include "main_window.h"
#include "new_york_home.h"
#include "recording_services.h"

#include <QDate>
#include <QString>
#include <memory>

/// What the window benchmarks open the main window on: New York stored as the home place in the
/// sandboxed settings, recording services and a clock fixed at 15 March 2000.
struct MainWindowDesk {
    MainWindowDesk() { storeNewYorkHome(store); }

    /// The main window, shown, with `computer` as the computer's zone.
    std::unique_ptr<MainWindow> open(const biteclock::TimeZoneSource& computer) {
        auto w = std::make_unique<MainWindow>(MainWindowServices{store, messages, help, launcher, clock,
                                                                 computer, QStringLiteral("/opt/biteclock")});
        w->show();
        return w;
    }

    SettingsStore store;
    RecordingMessageService messages;
    RecordingHelpService help;
    RecordingProcessLauncher launcher;
    FixedClock clock{QDate(2000, 3, 15)};
};
