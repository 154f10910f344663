/*
 * Builds the PlaceOfStore the programs compute with, in three ways: the current place as stored,
 * the current place as a refresh would store it, and a saved location. All three go through
 * placeOf, differing only in where the location and its PlaceZone come from. placeOf fills in the
 * observer, the date offsets (from a cache when one is given), the zone's name, the trimmed label
 * and the tide station.
 */
#include "place_of_store.h"

#include "stored_location.h"
#include "zone_date_offsets.h"

namespace {

PlaceOfStore placeOf(SettingsStore& store, const biteclock::ObserverLocation& location, const PlaceZone& zone,
                     const biteclock::TimeZoneSource& computer, PlaceOffsetsCache* cache) {
    PlaceOfStore place;
    place.location = location;
    place.observer = biteclock::observerFrom(location);
    place.zone = zone;
    // Only the first placeOfStore overload passes a cache; the other two always work out fresh
    // offsets.
    place.offsets = cache != nullptr ? cache->offsetsFor(zone, computer) : placeDateOffsets(zone, computer);
    // The zone name is filled in only for named-zone offsets that vary by date; fixed offsets and
    // the computer's own rules leave it empty.
    const auto* named = dynamic_cast<const ZoneDateOffsets*>(place.offsets.get());
    if (named != nullptr && place.offsets->varies()) {
        place.zoneId = QString::fromUtf8(named->id());
    }
    place.label = QString::fromStdString(location.name).trimmed();
    place.tide = placeTide(store, place.observer.latitudeDeg, place.observer.longitudeDeg);
    return place;
}

} // namespace

PlaceOfStore placeOfStore(SettingsStore& store, const biteclock::TimeZoneSource& computer,
                          PlaceOffsetsCache* cache) {
    const biteclock::ObserverLocation location = storedCurrentLocation(store);
    // Every date in its own offset when the place follows a zone; the stored offset is today's.
    return placeOf(store, location, storedPlaceZone(store, location.gmtHours), computer, cache);
}

PlaceOfStore placeOfStore(SettingsStore& store, const RefreshPlace& refreshed,
                          const biteclock::TimeZoneSource& computer) {
    PlaceZone zone = storedPlaceZone(store, refreshed.location.gmtHours);
    // With defaults the stored custom flag stays; otherwise the refreshed one replaces it.
    if (!refreshed.defaults) {
        // As the window's refresh stores it before it computes.
        zone.customZone = refreshed.customZone;
    }
    return placeOf(store, refreshed.location, zone, computer, nullptr);
}

PlaceOfStore placeOfSavedLocation(SettingsStore& store, const QString& name, const RefreshPlace& saved,
                                  const biteclock::TimeZoneSource& computer) {
    // The saved location's own zone, with its saved offset as the one for every date when it has
    // none.
    return placeOf(store, saved.location, savedPlaceZone(store, name, saved.location.gmtHours), computer,
                   nullptr);
}
