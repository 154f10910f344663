#pragma once

// The companion started on a sandboxed store and recording services, for the tests of its windows.
#include "recording_services.h"
#include "recording_tray_backend.h"
#include "settings_store.h"
#include "tray_companion.h"
#include "tray_test_environment.h"

#include <QDate>
#include <memory>

class TrayWindowFixture {
protected:
    explicit TrayWindowFixture(QDate today)
        : clock{today} {
        trayTestApplication();
    }

    /// Stores one key of the shared settings.
    void set(const char* key, const QString& value) {
        store.write(SettingsStore::kShared, SettingsStore::kSettings, QLatin1String(key), value);
    }

    TrayCompanion& start() {
        companion = std::make_unique<TrayCompanion>(TrayServices{
            store, clock, backend, messages, launcher, help, env.path(QStringLiteral("bin")), QString(), 0});
        companion->start();
        return *companion;
    }

    TrayTestEnvironment env;
    SettingsStore store;
    FixedClock clock;
    RecordingTrayBackend backend;
    RecordingMessageService messages;
    RecordingProcessLauncher launcher;
    RecordingHelpService help;
    std::unique_ptr<TrayCompanion> companion;
};
