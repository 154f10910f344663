#include "default_place.h"

#include "shared_settings.h"

biteclock::ObserverLocation defaultPlace() {
    biteclock::ObserverLocation place;
    place.latitudeDegrees = 0;
    place.latitudeMinutes = 0;
    place.northOrSouth = "N";
    place.longitudeDegrees = 0;
    place.longitudeMinutes = 0;
    place.westOrEast = "W";
    place.gmtHours = 13;
    return place;
}

bool placeIsSet(SettingsStore& store) {
    const SharedSettings shared(store);
    return !shared.currentLocation().isEmpty() || shared.placeStored() || !shared.zoneId().isEmpty();
}
