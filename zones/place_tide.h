#pragma once

#include "day_value.h"
#include "settings_store.h"

#include <QString>
#include <optional>

/// The tide station a place uses, or why it has none.
struct PlaceTide {
    std::optional<biteclock::TidePlace> tide;
    QString note; ///< why there is no station: "No tide station within 50 km", or no tide file
};

/// "No tide station within 50 km"
QString noTideStationText();

/// The station of the point at `latitude`, `longitude` (degrees, north and east positive): the one
/// pinned in the store when the tide file has it, else the nearest within 50 km. The tide file is the
/// store's choice, else the environment's, else the installed one; it is read once per process.
PlaceTide placeTide(SettingsStore& store, double latitude, double longitude);
