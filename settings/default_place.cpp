/*
 * Gives the fallback place and tells whether the shared settings hold any place of the user's.
 */
#include "default_place.h"

#include "shared_settings.h"

biteclock::ObserverLocation defaultPlace() {
    return {.name = {},
            .latitudeDegrees = 0,
            .latitudeMinutes = 0,
            .northOrSouth = "N",
            .longitudeDegrees = 0,
            .longitudeMinutes = 0,
            .westOrEast = "W",
            .gmtHours = 13};
}

bool placeIsSet(SettingsStore& store) {
    const SharedSettings shared(store);
    // Any one of the three is enough; only a store with none of them counts as unset.
    return !shared.currentLocation().isEmpty() || shared.placeStored() || !shared.zoneId().isEmpty();
}
