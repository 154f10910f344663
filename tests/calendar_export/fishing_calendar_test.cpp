// The fishing calendar's events: which days and periods have one, and their times.
#include "calendar_zone.h"
#include "daily_refresh.h"
#include "fishing_calendar.h"
#include "ical_lines.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace biteclock {
namespace {

// Puts the place in the observer with a zone offset of 0; the per-day offsets come from the
// DateOffsets passed to fishingCalendarText, as the 5.75-hour test below shows. The location text
// and stamp are fixed, so the generated text is the same on every run.
FishingCalendarRequest request(double lat, double lon, DateSerial from, int days) {
    FishingCalendarRequest r;
    r.place.observer = observerFromDegrees(lat, lon, 0);
    r.from = from;
    r.days = days;
    r.locationText = "Test Lake";
    r.stampUtcSeconds = 1765000000;
    return r;
}

// Counts matches that overlap too, because each search restarts one past the last match: "aa" in
// "aaaa" counts 3. An empty `what` matches at every position and at the end, so it counts size +
// 1.
std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

TEST(FishingCalendar, DaysTheMoonStaysUpOrDownHaveNoPeriodEventsAndTheSpanANoteSayingSo) {
    // Svalbard in June: "Stays Down" and "Can't Calc" all month.
    FishingCalendarRequest r = request(78.2, 15.6, dateSerial(2026, 6, 1), 5);
    // The flag order is taken from the notes below: one flag gives "major and minor periods", and
    // the first three give periods, excellent fishing days, and new and full moons.
    r.kinds = CalendarEventKinds{true, false, false, false};
    const FishingCalendarText text = fishingCalendarText(r, FixedDateOffsets(1));
    // Only chosen events are counted. The all-day note is not one of them, so the count is 0 while
    // the text still holds one VEVENT.
    EXPECT_EQ(text.events, 0);
    // A calendar must hold a component: one all-day note over the span, which takes no time.
    EXPECT_EQ(count(text.text, "BEGIN:VEVENT"), 1U);
    const auto lines = testing::contentLines(text.text);
    const auto has = [&lines](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has("UID:20260601-none-78.2000N15.6000E@biteclock"));
    EXPECT_TRUE(has("DTSTART;VALUE=DATE:20260601"));
    // The all-day end date is exclusive. Five days from 1 June are 1 to 5 June, so DTEND is 6 June
    // while the description says "to 2026-06-05".
    EXPECT_TRUE(has("DTEND;VALUE=DATE:20260606"));
    EXPECT_TRUE(has("SUMMARY:No fishing times"));
    EXPECT_TRUE(has("DESCRIPTION:None of the chosen events (major and minor periods) falls from 2026-06-01 "
                    "to 2026-06-05 at Test Lake."));
    EXPECT_TRUE(has("TRANSP:TRANSPARENT"));
    // "END:VEVENT\r\nEND:VCALENDAR\r\n" is 10 + 2 + 13 + 2 = 27 bytes. Finding it at size − 27
    // means the note is the last component and the text ends right after the calendar.
    EXPECT_EQ(text.text.rfind("END:VEVENT\r\nEND:VCALENDAR\r\n"), text.text.size() - 27);

    // The note names every kind chosen and the grade of the day events.
    r.from = dateSerial(2026, 6, 3);
    r.days = 1;
    r.kinds = CalendarEventKinds{true, true, true, false};
    // A grade of 100 is the one the day-event test counts as excellent. In the expected
    // description the list's commas appear as "\\," because TEXT values escape commas.
    r.minimumRating = 100;
    const FishingCalendarText all = fishingCalendarText(r, FixedDateOffsets(1));
    ASSERT_EQ(all.events, 0) << all.text;
    const auto allLines = testing::contentLines(all.text);
    EXPECT_NE(std::find(allLines.begin(), allLines.end(),
                        "DESCRIPTION:None of the chosen events (major and minor periods\\, excellent fishing "
                        "days\\, new and full moons) falls on 2026-06-03 at Test Lake."),
              allLines.end())
        << all.text;
    // A span with events has no note.
    r.kinds = CalendarEventKinds{true, false, false, false};
    // The same single day, 2026-06-03, at New York with a fixed offset of −4 does have periods, so
    // no note is written.
    r.place.observer = observerFromDegrees(40.7, -74.0, 0);
    const FishingCalendarText some = fishingCalendarText(r, FixedDateOffsets(-4));
    EXPECT_GT(some.events, 0);
    EXPECT_EQ(some.text.find("No fishing times"), std::string::npos);
}

TEST(FishingCalendar, UtcTimesTakeTheDaysOwnOffsetEvenAFractionalOne) {
    FishingCalendarRequest r = request(27.7, 85.3, dateSerial(2030, 1, 10), 1);
    r.kinds = CalendarEventKinds{true, false, false, false};
    // A fractional offset of 5 h 45 min, which has to reach the UTC times without being rounded to
    // whole hours.
    const FishingCalendarText text = fishingCalendarText(r, FixedDateOffsets(5.75));
    AlmanacDay day;
    day.observer = observerFromDegrees(27.7, 85.3, 5.75);
    // Computes the same day directly with the same offset, so the expected UTC time derives from
    // what the window would show.
    refreshDay(day, dateSerial(2030, 1, 10), 0, false);
    const std::string upperMajor = day.main.Text4;
    // 10 January 2030 at the upper major's clock time, less 5 h 45 min.
    const int hour = std::stoi(upperMajor.substr(0, 2)) % 12 + (upperMajor.substr(6, 2) == "PM" ? 12 : 0);
    const int minute = std::stoi(upperMajor.substr(3, 2));
    // 345 minutes is the 5.75-hour offset.
    int utc = hour * 60 + minute - 345;
    int date = 10;
    if (utc < 0) {
        utc += 24 * 60;
        date = 9;
    }
    char expected[64];
    std::snprintf(expected, sizeof expected, "DTSTART:203001%02dT%02d%02d00Z", date, utc / 60, utc % 60);
    EXPECT_NE(text.text.find(expected), std::string::npos) << expected << "\n" << text.text;
    // A fixed offset produces no zone, so every time is written in UTC with a Z and no TZID
    // appears anywhere.
    EXPECT_EQ(text.text.find("TZID"), std::string::npos);
}

TEST(FishingCalendar, EachDayAtTheGradeHasOneAllDayEvent) {
    FishingCalendarRequest r = request(40.7, -74.0, dateSerial(2026, 1, 1), 60);
    // Only the excellent-days flag is set, so every event in the text is an all-day day event.
    r.kinds = CalendarEventKinds{false, true, false, false};
    int good = 0;
    int excellent = 0;
    // Ratings are computed day by day with offset −5, matching the FixedDateOffsets(−5) used
    // below; the calendar's counts must equal these.
    for (int i = 0; i < 60; ++i) {
        AlmanacDay day;
        day.observer = observerFromDegrees(40.7, -74.0, -5);
        refreshDay(day, dateSerial(2026, 1, 1) + i, 0, false);
        good += day.DayRating >= 66;
        excellent += day.DayRating >= 100;
    }
    // Both kinds must occur in the span; otherwise the two grade checks could not tell 66 from
    // 100.
    ASSERT_GT(good, excellent);
    ASSERT_GT(excellent, 0);
    r.minimumRating = 66;
    const FishingCalendarText goodDays = fishingCalendarText(r, FixedDateOffsets(-5));
    EXPECT_EQ(goodDays.events, good);
    // Day events are all-day, so each has a DTSTART in the VALUE=DATE form. The no-events note,
    // which uses the same form, cannot appear because good > 0.
    EXPECT_EQ(count(goodDays.text, "DTSTART;VALUE=DATE:"), static_cast<std::size_t>(good));
    r.minimumRating = 100;
    const FishingCalendarText excellentDays = fishingCalendarText(r, FixedDateOffsets(-5));
    EXPECT_EQ(excellentDays.events, excellent);
    EXPECT_EQ(count(excellentDays.text, "SUMMARY:Excellent fishing day"),
              static_cast<std::size_t>(excellent));
}

TEST(FishingCalendar, AZoneIsDescribedWithEveryChangeInTheSpan) {
    const auto newYork = ZoneDateOffsets::named("America/New_York");
    ASSERT_TRUE(newYork);
    // Two years of New York give two changes per year, hence four transitions.
    const CalendarZone zone = calendarZone(*newYork, dateSerial(2026, 1, 1), dateSerial(2027, 12, 31));
    EXPECT_EQ(zone.id, "America/New_York");
    EXPECT_EQ(zone.initial.offsetSeconds, -5 * 3600);
    EXPECT_EQ(zone.initial.abbreviation, "EST");
    ASSERT_EQ(zone.transitions.size(), 4U);
    // 8 March 2026 at 2 AM EST, 7 AM UTC.
    EXPECT_EQ(zone.transitions[0].utcSeconds, 1772953200);
    EXPECT_EQ(zone.transitions[0].offsetSeconds, -4 * 3600);
    EXPECT_TRUE(zone.transitions[0].daylight);
    EXPECT_EQ(zone.transitions[0].abbreviation, "EDT");
    // 1 November 2026 at 2 AM EDT, 6 AM UTC.
    EXPECT_EQ(zone.transitions[1].utcSeconds, 1793512800);
    EXPECT_FALSE(zone.transitions[1].daylight);
    // After 2037, where Qt 6.4's own list goes wrong for some zones, the changes still come from the rules.
    const auto santiago = ZoneDateOffsets::named("America/Santiago");
    ASSERT_TRUE(santiago);
    const CalendarZone later = calendarZone(*santiago, dateSerial(2040, 1, 1), dateSerial(2040, 12, 31));
    ASSERT_EQ(later.transitions.size(), 2U);
    for (const ZoneTransition& t : later.transitions) {
        // Turns the transition's UTC seconds plus its new offset into a local day number. The day
        // after must have the new offset and the day before must not, so each change falls within
        // a day of the reported instant.
        const DateSerial local = static_cast<DateSerial>((t.utcSeconds + t.offsetSeconds) / 86400) + 25569;
        EXPECT_EQ(santiago->offsetSeconds(local + 1), t.offsetSeconds);
        EXPECT_NE(santiago->offsetSeconds(local - 1), t.offsetSeconds);
    }
}

TEST(FishingCalendar, OnlyANamedZoneGivesLocalTimes) {
    const FishingCalendarRequest r = request(40.7, -74.0, dateSerial(2026, 3, 1), 10);
    // Fixed offsets carry no zone description, so the request gets none.
    EXPECT_FALSE(withZoneOf(r, FixedDateOffsets(-5)).zone);
    const auto zoned = withZoneOf(r, *ZoneDateOffsets::named("America/New_York"));
    ASSERT_TRUE(zoned.zone);
    // From 1 to 10 March 2026 only the 8 March change falls inside the span.
    EXPECT_EQ(zoned.zone->transitions.size(), 1U);
}

// The computer's zone given by a rule string, as TZ may give it, rather than by an IANA name.
std::optional<ZoneDateOffsets> localZoneOf(const char* tz) {
    // Copies TZ before setenv, because the pointer getenv returns may not survive setenv. Unsets
    // TZ afterwards if it was absent, so later tests see the same environment.
    const char* saved = std::getenv("TZ");
    const std::string before = saved ? saved : "";
    setenv("TZ", tz, 1);
    auto zone = ZoneDateOffsets::local();
    if (saved) {
        setenv("TZ", before.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    return zone;
}

TEST(FishingCalendar, AZoneNamedByARuleStringHasOneTzidThatEveryTimeRefersTo) {
    // A POSIX rule string rather than a zone name. Its commas are what icalZoneId turns into
    // underscores.
    const auto zone = localZoneOf("EST5EDT,M3.2.0,M11.1.0");
    ASSERT_TRUE(zone);
    // Across the March change, so that the zone has a description and its local times are used.
    const FishingCalendarRequest r = withZoneOf(request(40.7, -74.0, dateSerial(2027, 3, 10), 8), *zone);
    ASSERT_TRUE(r.zone);
    const std::string text = fishingCalendarText(r, *zone).text;

    std::optional<std::string> described;
    std::optional<std::string> calendarZoneName;
    int references = 0;
    // Walks the unfolded lines in order. The TZID property names the description, X-WR-TIMEZONE
    // names the calendar's zone, and every ";TZID=" parameter after them must carry that same
    // single name.
    for (const std::string& line : testing::contentLines(text)) {
        const std::string name = testing::propertyName(line);
        if (name == "TZID") {
            described = testing::textValue(line);
            ASSERT_TRUE(described) << "not a TEXT value: " << line;
        } else if (name == "X-WR-TIMEZONE") {
            calendarZoneName = testing::textValue(line);
            ASSERT_TRUE(calendarZoneName) << "not a TEXT value: " << line;
        } else if (line.find(";TZID=") != std::string::npos) {
            ASSERT_TRUE(described) << "the zone is described before it is used";
            const auto values = testing::parameterValues(line, "TZID");
            // A bare comma in the zone id would split it into several parameter values; exactly
            // one is required.
            ASSERT_EQ(values.size(), 1U) << line;
            EXPECT_EQ(values[0], *described) << line;
            ++references;
        }
    }
    EXPECT_GT(references, 8);
    // The calendar-wide zone name must match the description's id, both read as TEXT.
    EXPECT_EQ(calendarZoneName, described);
}

TEST(FishingCalendar, PlacesWithoutANameAreGivenByTheirCoordinates) {
    // Degrees are shown with minutes rounded, not cut: 0.7128° × 60 = 42.77′ gives 43′, and 0.006°
    // gives 0.36′, shown as 00′. A negative latitude gives S and a negative longitude gives W, as
    // in 0.8688 × 60 = 52.1′ S.
    EXPECT_EQ(coordinatesText(observerFromDegrees(40.7128, -74.006, 0)), "40\u00B043'N 74\u00B000'W");
    EXPECT_EQ(coordinatesText(observerFromDegrees(-33.8688, 151.2093, 0)), "33\u00B052'S 151\u00B013'E");
}

} // namespace
} // namespace biteclock
