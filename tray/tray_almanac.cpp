/*
 * Computes the values the companion shows. computeTrayToday rates today fully and records the date
 * on the AlmanacDay. computeTrayTides finds the first high and the first low water within two
 * days. findAlarmDay rates the days ahead one at a time until one reaches the alarm's grade.
 */
#include "tray_almanac.h"

#include "day_computation.h"
#include "day_texts.h"
#include "moon_phase.h"
#include "tide_record.h"

using namespace biteclock;

TrayToday computeTrayToday(AlmanacDay& day, DateSerial today) {
    const DayValue value = computeDay(day.place(), today, day.cache());
    // Only this function moves AlmanacDate; findAlarmDay rates other days without touching it.
    day.AlmanacDate = today;

    TrayToday t;
    t.date = today;
    t.fields = trayWindowFields(value, day.designators());
    t.dayRating = value.ratingPoints();
    // Without a phase rating the defaults stay: picture 100 and age 0.
    if (value.phase.rating) {
        t.moonPictureId = value.phase.rating->moonPictureId;
        t.moonAge = value.phase.rating->moonAge;
    }
    // A rating with no grade leaves the text and colour empty and the icon at 204.
    if (const auto grade = ratingGrade(t.dayRating)) {
        t.ratingText = grade->text;
        t.ratingColour = grade->colour;
        t.ratingIconId = grade->fishIconId;
    }
    return t;
}

TrayTides computeTrayTides(const DayPlace& place, UtcSeconds nowUtc, double offsetHours,
                           TideEventCache& cache) {
    TrayTides t;
    // A place without tide tables or a station returns hasStation false with both lines empty.
    if (!place.tide || !place.tide->tables || place.tide->station == nullptr) {
        return t;
    }
    t.hasStation = true;
    constexpr UtcSeconds kTwoDays = 2 * 24 * 3600;
    const TideEvents events =
        tideEvents(*place.tide->tables, *place.tide->station, nowUtc, nowUtc + kTwoDays, cache);
    for (const TideEvent& e : events.events) {
        std::string& line = e.kind == TideKind::High ? t.nextHigh : t.nextLow;
        // Only the first event of each kind in the list fills its line; later ones are skipped.
        if (line.empty()) {
            line = std::string(e.kind == TideKind::High ? "Next high " : "Next low ") +
                   tideClockText(e.utcSeconds, offsetHours, place.designators) +
                   (localDateOf(e.utcSeconds, offsetHours) > localDateOf(nowUtc, offsetHours) ? " tomorrow "
                                                                                              : " ") +
                   heightText(e.heightM, HeightUnits::Metres);
        }
    }
    return t;
}

std::optional<AlarmDay> findAlarmDay(AlmanacDay& day, DateSerial today, const AlarmGrade& grade) {
    const DateSerial lastDate = dateSerial(kLastYear, 12, 31);
    const DayPlace place = day.place();
    // The bound is inclusive: a daysAhead of 3 rates today through today+3, four days in all, and
    // the loop stops early at the last day of kLastYear.
    for (int i = 0; i <= grade.daysAhead && today + i <= lastDate; ++i) {
        const DayValue value = computeDay(place, today + i, day.cache(), DayParts::ratingOnly());
        const auto g = ratingGrade(value.ratingPoints());
        // A day counts only if its points have a grade and are at least minimumPoints.
        if (g && value.ratingPoints() >= grade.minimumPoints) {
            return AlarmDay{i,
                            value.date,
                            value.ratingPoints(),
                            std::string(g->text),
                            std::string(g->colour),
                            g->fishIconId};
        }
    }
    return std::nullopt;
}
