/*
 * Finds the tide station for a place: loads the tide tables from the file named in the shared
 * settings, then asks for a station near the point, passing the station name stored there. Each
 * failure becomes a note for the caller.
 */
#include "place_tide.h"

#include "shared_settings.h"
#include "station_search.h"
#include "tide_file.h"

QString noTideStationText() {
    return QStringLiteral("No tide station within %1 km")
        .arg(static_cast<int>(biteclock::kTideStationRadiusKm));
}

PlaceTide placeTide(SettingsStore& store, double latitude, double longitude) {
    const SharedSettings shared(store);
    const biteclock::TideFileResult file = biteclock::loadTideTables(shared.tideFile().toStdString());
    if (!file.tables) {
        return {std::nullopt, QString::fromStdString(file.error)};
    }
    const auto near =
        biteclock::stationForPlace(*file.tables, latitude, longitude, shared.tideStation().toStdString());
    if (!near) {
        return {std::nullopt, noTideStationText()};
    }
    // The note stays empty when a station is found.
    return {biteclock::TidePlace{file.tables, near->station, near->distanceKm}, {}};
}
