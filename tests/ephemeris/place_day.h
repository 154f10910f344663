#pragma once
// A named place, and a day there where a test needs one, as the parameterised tests take them.

#include "daily_refresh.h"

#include <ostream>

namespace biteclock {

struct PlaceDay {
    const char* name;
    double latitudeDeg;
    double longitudeDeg;
    double zoneOffsetHours;
    int year = 0; ///< 0: no day, only the place
    int month = 0;
    int day = 0;

    Observer observer() const { return observerFromDegrees(latitudeDeg, longitudeDeg, zoneOffsetHours); }
    CalendarDate calendarDate() const { return {year, month, day}; }
    DateSerial date() const { return dateSerial(year, month, day); }
};

inline void PrintTo(const PlaceDay& p, std::ostream* out) {
    *out << p.name;
    if (p.year != 0) {
        *out << " " << p.year << "-" << p.month << "-" << p.day;
    }
}

/// The main window's day at the place, as a fresh window computes it.
inline AlmanacDay mainWindowDay(const PlaceDay& p) {
    AlmanacDay main(AlmanacFlavour::Main);
    main.observer = p.observer();
    refreshDay(main, p.date(), 1, false);
    return main;
}

} // namespace biteclock
