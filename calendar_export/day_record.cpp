/*
 * Builds one DayRecord from a single computeDay call through the caller's cache, then makes every
 * text field from that value: the window's fields, the ISO date, the weekday, the season, the
 * rating grade and, only when the day has tides, their JSON and metric text.
 */
#include "day_record.h"

#include "date_rules.h"
#include "day_texts.h"
#include "iso_date.h"
#include "moon_phase.h"
#include "tide_record.h"

namespace biteclock {

DayRecord computeDayRecord(const DayPlace& place, DateSerial date, DayCache& cache) {
    DayRecord r;
    r.value = computeDay(place, date, cache);
    r.fields = mainWindowFields(r.value, place.designators);
    const CalendarDate c = calendarDate(date);
    r.date = isoDate(date);
    r.weekday = weekdayName(weekdayNumber(date));
    r.season = seasonLabel(c.month, c.day);
    // Points with no grade leave the rating text empty and the colour 0.
    if (const auto grade = ratingGrade(r.value.ratingPoints())) {
        r.ratingText = grade->text;
        r.ratingColour = grade->colourValue;
    }
    if (r.value.tides) {
        r.tidesJson = tideDayJson(*r.value.tides, r.value.utcOffsetHours);
        r.tidesText =
            tideDayText(*r.value.tides, r.value.utcOffsetHours, HeightUnits::Metres, place.designators);
    }
    return r;
}

} // namespace biteclock
