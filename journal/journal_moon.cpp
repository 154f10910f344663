/*
 * Works out a trip date's moon picture, age, rating points, rating text, caption and fish icon,
 * computing only the rating parts of the day with a fresh cache; picture and age keep their
 * defaults without a phase rating, the icon without a grade.
 */
#include "journal_moon.h"

#include "day_computation.h"
#include "day_texts.h"
#include "moon_phase.h"

namespace biteclock {

std::optional<JournalMoon> journalMoon(const DayPlace& place, DateSerial tripDate) {
    DayCache cache(place.designators);
    const DayValue value = computeDay(place, tripDate, cache, DayParts::ratingOnly());

    JournalMoon moon;
    if (value.phase.rating) {
        moon.moonPictureId = value.phase.rating->moonPictureId;
        moon.moonAge = value.phase.rating->moonAge;
    }
    moon.dayRating = value.ratingPoints();
    moon.ratingText = ratingText(value);
    moon.caption = journalCaption(value);
    if (const auto grade = ratingGrade(moon.dayRating)) {
        moon.ratingIconId = grade->fishIconId;
    }
    return moon;
}

} // namespace biteclock
