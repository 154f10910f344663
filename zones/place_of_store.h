#pragma once

#include "date_offsets.h"
#include "observer.h"
#include "place_offsets.h"
#include "place_tide.h"
#include "refresh_place.h"
#include "settings_store.h"
#include "time_zone.h"

#include <QString>
#include <memory>

/// A place as a program computes with it: where it is, and the offset of each of its dates.
struct PlaceOfStore {
    biteclock::ObserverLocation location; ///< the numbers as taken; the name is the stored one
    biteclock::Observer observer;         ///< `location` at today's offset
    PlaceZone zone;                       ///< what decides the offsets of its dates
    std::shared_ptr<const biteclock::DateOffsets> offsets; ///< never null
    /// The IANA name of the zone whose rules give `offsets`, when its dates differ in offset; empty
    /// when one offset serves every date or the computer's zone cannot be named.
    QString zoneId;
    QString label;  ///< the location's name without surrounding blanks; empty when it has none
    PlaceTide tide; ///< the tide station it uses, or why it has none
};

/// The current place as the store holds it, the way the window, the journal, the print window and
/// the tray compute with it: storedCurrentLocation() (the default place while none is stored), and
/// its dates' offsets from placeDateOffsets() on storedPlaceZone(). With `cache` the zone's offsets
/// are kept there between calls while the place's zone stays as it was.
PlaceOfStore placeOfStore(SettingsStore& store, const biteclock::TimeZoneSource& computer,
                          PlaceOffsetsCache* cache = nullptr);

/// The current place as the window's refresh would store it before it computes (see refreshPlace):
/// what a program that only reads the store (the command line) computes with. `refreshed` is
/// refreshPlace(store, computer).
PlaceOfStore placeOfStore(SettingsStore& store, const RefreshPlace& refreshed,
                          const biteclock::TimeZoneSource& computer);

/// A saved location as the settings panel takes it when it is chosen: `saved` is savedPlace(store,
/// name), with the location's own zone ("tz"), else its saved offset for every date.
PlaceOfStore placeOfSavedLocation(SettingsStore& store, const QString& name, const RefreshPlace& saved,
                                  const biteclock::TimeZoneSource& computer);
