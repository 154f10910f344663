#pragma once

#include "settings_store.h"
#include "shared_settings.h"

#include <QString>

/// A place's fields as the settings panel's text boxes hold them.
struct TypedPlace {
    QString name;
    QString latitudeDegrees;
    QString latitudeMinutes;
    QString northOrSouth;
    QString longitudeDegrees;
    QString longitudeMinutes;
    QString westOrEast;
    QString gmt;
};

/// Stores the typed fields as the current place, as the settings panel would.
inline void storeTypedPlace(SettingsStore& store, const TypedPlace& place) {
    SharedSettings s(store);
    s.setCurrentLocation(place.name);
    s.setLatitudeDegrees(place.latitudeDegrees);
    s.setLatitudeMinutes(place.latitudeMinutes);
    s.setNorthOrSouth(place.northOrSouth);
    s.setLongitudeDegrees(place.longitudeDegrees);
    s.setLongitudeMinutes(place.longitudeMinutes);
    s.setWestOrEast(place.westOrEast);
    s.setGmt(place.gmt);
}
