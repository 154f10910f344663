#pragma once

#include "observer.h"

#include <string>

/// A place given as the fields give it: degrees and minutes each way, and hours from Greenwich.
struct PlaceFields {
    double latitudeDegrees = 0;
    double latitudeMinutes = 0;
    std::string northOrSouth = "N";
    double longitudeDegrees = 0;
    double longitudeMinutes = 0;
    std::string westOrEast = "W";
    double gmtHours = 0;
};

inline biteclock::ObserverLocation observerPlace(const PlaceFields& f, const std::string& name = {}) {
    biteclock::ObserverLocation l;
    l.name = name;
    l.latitudeDegrees = f.latitudeDegrees;
    l.latitudeMinutes = f.latitudeMinutes;
    l.northOrSouth = f.northOrSouth;
    l.longitudeDegrees = f.longitudeDegrees;
    l.longitudeMinutes = f.longitudeMinutes;
    l.westOrEast = f.westOrEast;
    l.gmtHours = f.gmtHours;
    return l;
}
