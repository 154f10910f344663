#include "stored_location.h"

#include "default_place.h"
#include "shared_settings.h"

namespace {

double numberOf(const QString& text) {
    return SharedSettings::numberOf(text);
}

} // namespace

biteclock::ObserverLocation storedCurrentLocation(SettingsStore& store) {
    if (!placeIsSet(store)) {
        return defaultPlace();
    }
    const SharedSettings shared(store);
    biteclock::ObserverLocation loc;
    loc.name = shared.currentLocation().toStdString();
    loc.latitudeDegrees = numberOf(shared.latitudeDegrees());
    loc.latitudeMinutes = numberOf(shared.latitudeMinutes());
    loc.northOrSouth = shared.northOrSouth().toStdString();
    loc.longitudeDegrees = numberOf(shared.longitudeDegrees());
    loc.longitudeMinutes = numberOf(shared.longitudeMinutes());
    loc.westOrEast = shared.westOrEast().toStdString();
    loc.gmtHours = shared.gmtHours();
    return loc;
}
