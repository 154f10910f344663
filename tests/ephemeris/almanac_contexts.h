/*
 * Builds AlmanacDay contexts of either flavour, with an observer set from degrees and a zone
 * offset, for London, Svalbard or any given place, and names a flavour for test output.
 */
#pragma once
// Almanac contexts at a few places, as the routine tests start from.

#include "almanac_day.h"

namespace biteclock {

inline constexpr auto Main = AlmanacFlavour::Main;
inline constexpr auto Tray = AlmanacFlavour::Tray;

inline AlmanacDay contextAt(AlmanacFlavour flavour, double latitudeDeg, double longitudeDeg,
                            double zoneOffsetHours) {
    AlmanacDay day(flavour);
    day.observer = observerFromDegrees(latitudeDeg, longitudeDeg, zoneOffsetHours);
    return day;
}

inline AlmanacDay london(AlmanacFlavour flavour = Main) {
    return contextAt(flavour, 51.5, 0, 0);
}

inline AlmanacDay svalbard(AlmanacFlavour flavour = Main) {
    return contextAt(flavour, 78, 15, 0);
}

// Any flavour other than Main is named "tray".
inline const char* flavourName(AlmanacFlavour flavour) {
    return flavour == Main ? "main" : "tray";
}

} // namespace biteclock
