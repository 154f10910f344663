// biteclock-cli: the almanac on the command line.
#include "cli_app.h"
#include "journal_store.h"
#include "place_of_store.h"
#include "print_settings.h"
#include "qt_time_zone_source.h"
#include "refresh_place.h"
#include "settings_store.h"
#include "shared_settings.h"
#include "temporary_files.h"
#include "terminal_text.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <iostream>
#include <memory>
#include <optional>

namespace {

biteclock::cli::StoredPlace storedPlaceOf(const RefreshPlace& place, const QString& file) {
    biteclock::cli::StoredPlace out;
    out.location = place.location;
    out.zoneName = place.zoneName.toStdString();
    out.file = file.toStdString();
    out.defaults = place.defaults;
    if (place.fault) {
        const StoredValueFault& f = *place.fault;
        out.problem = biteclock::cli::StoredValueProblem{f.key.toStdString(), f.text.toStdString(),
                                                         f.rule.toStdString(), f.file.toStdString()};
    }
    return out;
}

// The place's dates in its zone, as the window computes them; nothing when one offset serves them all.
void takeZone(biteclock::cli::StoredPlace& place, const PlaceOfStore& computed) {
    if (!computed.zoneId.isEmpty()) {
        place.zone = computed.zoneId.toStdString();
        place.offsets = computed.offsets;
    }
}

// A settings file that cannot be read as it is holds no place the command line could trust; it is
// named, and left as it is (the command line writes no settings).
std::optional<biteclock::cli::StoredPlace> unreadablePlace(const SettingsStore& store,
                                                           const QString& application) {
    const QString reason = store.unreadableReason(application);
    if (reason.isEmpty()) {
        return std::nullopt;
    }
    biteclock::cli::StoredPlace place;
    place.file = store.fileName(application).toStdString();
    place.unreadable = reason.toStdString();
    return place;
}

// The calendar page needs fonts, so a QGuiApplication; it always draws off screen, whatever platform
// the environment names, since a missing or unreachable display would end the program in an abort.
std::unique_ptr<QGuiApplication> startOffscreenGui(const char* programName) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's own notes (a missing runtime folder and the like) would break the one-line errors.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            std::cerr << "biteclock-cli: " << biteclock::cli::terminalSafe(message.toStdString()) << '\n';
        }
    });
    // Qt is given the program's name alone: the user's arguments are the command's, and Qt would
    // take some of them for its own (-platform, -display).
    static int argc = 1;
    static char name[256] = {};
    qstrncpy(name, programName ? programName : "biteclock-cli", sizeof name);
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    // Ctrl-C or a stop during a long write leaves no half-written file behind.
    temporary_files::removeOnSignals();
    QCoreApplication::setOrganizationName(QStringLiteral("Biteclock"));
    std::vector<std::string> arguments(argv + 1, argv + argc);

    std::unique_ptr<QGuiApplication> gui;
    if (!arguments.empty() && arguments.front() == "calendar") {
        gui = startOffscreenGui(argc > 0 ? argv[0] : nullptr);
    }

    SettingsStore store;
    const QtTimeZoneSource zones;
    const QDate today = QDate::currentDate();
    biteclock::cli::CliEnvironment environment;
    environment.today = biteclock::dateSerial(today.year(), today.month(), today.day());
    environment.nowUtcSeconds = QDateTime::currentSecsSinceEpoch();
    if (const QByteArray epoch = qgetenv("SOURCE_DATE_EPOCH"); !epoch.isEmpty()) {
        environment.sourceDateEpoch = epoch.toStdString();
    }
    environment.currentPlace = [&store, &zones] {
        if (auto unreadable = unreadablePlace(store, SettingsStore::kShared)) {
            return *unreadable;
        }
        const RefreshPlace place = refreshPlace(store, zones);
        auto out = storedPlaceOf(place, store.fileName(SettingsStore::kShared));
        if (!out.problem) {
            takeZone(out, placeOfStore(store, place, zones));
        }
        return out;
    };
    environment.savedPlace = [&store,
                              &zones](const std::string& name) -> std::optional<biteclock::cli::StoredPlace> {
        if (auto unreadable = unreadablePlace(store, SettingsStore::kMain)) {
            return unreadable;
        }
        const QString key = QString::fromStdString(name);
        const auto place = savedPlace(store, key);
        if (!place) {
            return std::nullopt;
        }
        auto out = storedPlaceOf(*place, store.fileName(SettingsStore::kMain));
        if (!out.problem) {
            takeZone(out, placeOfSavedLocation(store, key, *place, zones));
        }
        return out;
    };
    environment.moonNorth = [&store] { return SharedSettings(store).moonNorth(); };
    environment.tideTables = [&store] {
        return biteclock::loadTideTables(SharedSettings(store).tideFile().toStdString());
    };
    environment.pinnedTideStation = [&store] { return SharedSettings(store).tideStation().toStdString(); };
    environment.calendarBoxes = [&store] { return CalendarBoxes(PrintSettings(store).load()); };
    environment.letterPaper = [&store] { return PrintSettings(store).load().paperText == kLetterPaperText; };
    environment.journalFolder = [] {
        // The folder of the Biteclock window's journal, whatever this program is called.
        QCoreApplication::setApplicationName(QStringLiteral("Biteclock"));
        return QFile::encodeName(JournalStore::defaultFolder()).toStdString();
    };
    return biteclock::cli::runCli(arguments, std::cout, std::cerr, environment);
}
