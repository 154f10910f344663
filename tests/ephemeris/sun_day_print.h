// Readable failure messages for whole days of horizon crossings: every time and outcome, and the
// end value to the last bit.
#pragma once

#include "horizon_scan.h"
#include "twilight.h"

#include <cstdio>
#include <optional>
#include <ostream>
#include <utility>

namespace biteclock {

namespace testing {

// Writes the up and down crossings in that order, each as hour:minute with no zero padding (7:5
// for 07:05) or "none" when absent, then the outcome as its underlying integer, so a failing
// comparison shows which event differs.
inline void printCrossings(const std::optional<ClockTime>& up, const std::optional<ClockTime>& down,
                           DayOutcome outcome, std::ostream* os) {
    for (const std::optional<ClockTime>& time : {up, down}) {
        if (time) {
            *os << time->hour << ":" << time->minute << " ";
        } else {
            *os << "none ";
        }
    }
    *os << "outcome " << static_cast<int>(outcome);
}

} // namespace testing

inline void PrintTo(const HorizonDay& day, std::ostream* os) {
    char endValue[40];
    // %a prints the double in hexadecimal floating point, so two end values that differ only in
    // their last bit print differently; any double's %a form fits in 40 characters.
    std::snprintf(endValue, sizeof endValue, "%a", day.endValue);
    *os << "{";
    testing::printCrossings(day.rise, day.set, day.outcome, os);
    *os << " end value " << endValue << "}";
}

inline void PrintTo(const SunAndTwilight& day, std::ostream* os) {
    *os << "sun ";
    PrintTo(day.sun, os);
    // Pairs each twilight's name with a pointer to its events, so one loop prints all three in the
    // order civil, nautical, astronomical.
    const std::pair<const char*, const TwilightEvents*> twilights[] = {
        {"civil", &day.twilight.civil},
        {"nautical", &day.twilight.nautical},
        {"astronomical", &day.twilight.astronomical}};
    for (const auto& [name, events] : twilights) {
        *os << "; " << name << " {";
        testing::printCrossings(events->dawn, events->dusk, events->outcome, os);
        *os << "}";
    }
}

} // namespace biteclock
