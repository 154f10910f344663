#pragma once

#include "location_catalogue.h"
#include "settings_store.h"
#include "shared_settings.h"

#include <QString>

/// Stores a named place as the current one, its fields as the settings panel's text boxes hold
/// them (the zone is left alone).
inline void storeTypedPlace(SettingsStore& store, const QString& name, const LocationFields& fields) {
    SharedSettings s(store);
    s.setCurrentLocation(name);
    s.setLatitudeDegrees(fields.latitudeDegrees);
    s.setLatitudeMinutes(fields.latitudeMinutes);
    s.setNorthOrSouth(fields.northOrSouth);
    s.setLongitudeDegrees(fields.longitudeDegrees);
    s.setLongitudeMinutes(fields.longitudeMinutes);
    s.setWestOrEast(fields.westOrEast);
    s.setGmt(fields.gmt);
}
