#pragma once

#include "almanac_day.h"
#include "day_value.h"

#include <optional>
#include <string>

namespace biteclock {

/// The Moon and the prediction of a trip's date, as the journal shows them.
struct JournalMoon {
    int moonPictureId = 100; ///< 100 to 111
    int moonAge = 0;         ///< whole days since the last new moon
    int dayRating = 0;       ///< 0, 33, 66 or 100
    std::string ratingText;  ///< "Poor", "Fair", "Good", "Excellent"
    int ratingIconId = 204;  ///< the fish picture of the rating, 201 to 204
    Caption caption;         ///< "New Moon hh:mm AMPM" / "Full Moon hh:mm AMPM" on the day of the event

    friend bool operator==(const JournalMoon&, const JournalMoon&) = default;
};

/// The Moon of a trip's date (1901 to 2200) at the place, as the main window shows that date: its
/// phase, picture, age and rating, the new or full moon caption worded for the journal. Always holds
/// a value for a date in the almanac's years.
std::optional<JournalMoon> journalMoon(const DayPlace& place, DateSerial tripDate);

} // namespace biteclock
