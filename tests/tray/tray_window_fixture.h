#pragma once

// The companion started on a sandboxed store and recording services, for the tests of its windows.
#include "recording_services.h"
#include "recording_tray_backend.h"
#include "settings_store.h"
#include "tray_companion.h"
#include "tray_data_window.h"
#include "tray_test_environment.h"

#include <QDate>
#include <QLineEdit>
#include <memory>

/// A place's stored keys: latitude, longitude and the offset from Greenwich, as the main program writes them.
struct StoredPlace {
    const char* name = nullptr;
    const char* latDeg = " 0";
    const char* latMin = " 0";
    const char* northOrSouth = "N";
    const char* lonDeg = " 0";
    const char* lonMin = " 0";
    const char* westOrEast = "E";
    const char* gmt = " 0";
};

/// Sydney, 33 52 S 151 12 E, at the given offset.
inline StoredPlace sydney(const char* gmt) {
    return {
        .latDeg = " 33", .latMin = " 52", .northOrSouth = "S", .lonDeg = " 151", .lonMin = " 12", .gmt = gmt};
}

/// A sandboxed store of the shared settings, written and read as the main program keeps them.
class TrayStoreFixture {
protected:
    TrayStoreFixture() { trayTestApplication(); }

    /// Stores one key of the shared settings.
    void set(const QString& key, const QString& value) {
        store.write(SettingsStore::kShared, SettingsStore::kSettings, key, value);
    }
    void set(const char* key, const QString& value) { set(QLatin1String(key), value); }

    /// One key of the shared settings, "<missing>" where none is stored.
    QString stored(const QString& key) const {
        return store.read(SettingsStore::kShared, SettingsStore::kSettings, key, QStringLiteral("<missing>"));
    }

    /// Stores the place's keys as the main program writes them; no name is stored where it is null.
    void storePlace(const StoredPlace& place) {
        if (place.name != nullptr) {
            set("currentloc", QLatin1String(place.name));
        }
        set("latdeg", QLatin1String(place.latDeg));
        set("latmin", QLatin1String(place.latMin));
        set("NorS", QLatin1String(place.northOrSouth));
        set("londeg", QLatin1String(place.lonDeg));
        set("lonmin", QLatin1String(place.lonMin));
        set("WorE", QLatin1String(place.westOrEast));
        set("gmt", QLatin1String(place.gmt));
    }

    /// The alarm on, for the given kind of day and days ahead (none stored where null).
    void storeAlarm(const QString& dayType, const QString& days = QString()) {
        set("runalarm", QStringLiteral("True"));
        set("daytype", dayType);
        if (!days.isNull()) {
            set("daysinadvance", days);
        }
    }

    TrayTestEnvironment env;
    SettingsStore store;
};

class TrayWindowFixture : protected TrayStoreFixture {
protected:
    explicit TrayWindowFixture(QDate today)
        : clock{today} {}

    TrayCompanion& start(const QString& trayExecutable = QString(),
                         const biteclock::TimeZoneSource* zones = nullptr) {
        companion = std::make_unique<TrayCompanion>(TrayServices{store, clock, backend, messages, launcher,
                                                                 help, env.path(QStringLiteral("bin")),
                                                                 trayExecutable, 0, zones});
        result = companion->start();
        return *companion;
    }

    /// The data window's field of that name.
    QString field(const QString& name) const {
        const auto* edit = companion->dataWindow().findChild<QLineEdit*>(name);
        return edit ? edit->text() : QStringLiteral("<no field %1>").arg(name);
    }
    QString field(const char* name) const { return field(QLatin1String(name)); }

    FixedClock clock;
    RecordingTrayBackend backend;
    RecordingMessageService messages;
    RecordingProcessLauncher launcher;
    RecordingHelpService help;
    std::unique_ptr<TrayCompanion> companion;
    TrayCompanion::StartResult result = TrayCompanion::StartResult::Ended;
};
