#pragma once

#include "calendar_options.h"

/// The print window's five boxes, ticked or not, everything else as it starts.
inline CalendarOptions onlyBoxes(bool prediction, bool sunrise, bool moonrise, bool majorMinor,
                                 bool newFull) {
    CalendarOptions o;
    o.prediction = prediction;
    o.sunrise = sunrise;
    o.moonrise = moonrise;
    o.majorMinor = majorMinor;
    o.newFull = newFull;
    return o;
}
