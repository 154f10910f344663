// A calendar in a zone on the days its clocks change: each event at the clock time the day shows,
// a time the clocks skip moved forward by the gap, and a time they show twice written in UTC at the
// occurrence the day's own offset gives.
#include "calendar_zone.h"
#include "clock_text.h"
#include "fishing_calendar.h"
#include "ical_lines.h"

#include <QDateTime>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace biteclock {
namespace {

// Unix seconds of the almanac's day 0, 30 December 1899.
constexpr std::int64_t kSerialEpochUnix = -2209161600;
constexpr std::int64_t kPeriodSeconds = 2 * 3600;

std::int64_t offsetAt(const QTimeZone& zone, std::int64_t unix) {
    return zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(unix, Qt::UTC));
}

// Seconds (a date-time read as if it were UTC) as "YYYYMMDDTHHMMSS".
std::string dateTimeText(std::int64_t seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC)
        .toString(QStringLiteral("yyyyMMdd'T'HHmmss"))
        .toStdString();
}

// "YYYYMMDDTHHMMSS" as seconds, the date-time read as if it were UTC.
std::int64_t wallSeconds(const std::string& text) {
    const QDateTime t = QDateTime::fromString(QString::fromStdString(text.substr(0, 15)),
                                              QStringLiteral("yyyyMMdd'T'HHmmss"));
    EXPECT_TRUE(t.isValid()) << text;
    return QDateTime(t.date(), t.time(), Qt::UTC).toSecsSinceEpoch();
}

// The zone's offsets a day before and a day after a local date-time: they differ around a change.
std::pair<std::int64_t, std::int64_t> offsetsAround(const QTimeZone& zone, std::int64_t wall) {
    return {offsetAt(zone, wall - 86400), offsetAt(zone, wall + 86400)};
}

// How many instants the zone's clocks show a local date-time at: 0 in an hour they skip, 2 in an
// hour they repeat.
int readings(const QTimeZone& zone, std::int64_t wall) {
    const auto [before, after] = offsetsAround(zone, wall);
    if (before == after) {
        return 1;
    }
    return (offsetAt(zone, wall - before) == before) + (offsetAt(zone, wall - after) == after);
}

// A local date-time of the zone as RFC 5545 resolves it: the first instant the zone's clocks show it;
// a time the clocks skip is taken in the offset before the change.
std::int64_t resolved(const QTimeZone& zone, std::int64_t wall) {
    const auto [before, after] = offsetsAround(zone, wall);
    std::optional<std::int64_t> first;
    for (const std::int64_t offset : {before, after}) {
        const std::int64_t instant = wall - offset;
        if (offsetAt(zone, instant) == offset && (!first || instant < *first)) {
            first = instant;
        }
    }
    return first.value_or(wall - before);
}

// The instant of a DTSTART or DTEND line: UTC with a "Z", else a local time of `zone`.
std::int64_t instantOf(const std::string& line, const QTimeZone& zone) {
    const std::string value = line.substr(line.rfind(':') + 1);
    return value.back() == 'Z' ? wallSeconds(value) : resolved(zone, wallSeconds(value));
}

struct ShownEvent {
    std::int64_t wall = 0;      ///< the date and clock time the day shows, as if UTC
    std::int64_t dayOffset = 0; ///< the day's own offset, seconds east
};

// Each timed event of the span by its UID's date and kind.
std::map<std::string, ShownEvent> shownEvents(const FishingCalendarRequest& r, const DateOffsets& offsets) {
    std::map<std::string, ShownEvent> events;
    const auto take = [&events](const DayRecord& day, std::string_view text, const std::string& kind) {
        const auto time = readEventClockText(text);
        if (!time) {
            return;
        }
        const std::int64_t wall = kSerialEpochUnix + static_cast<std::int64_t>(day.serial()) * 86400 +
                                  (time->hour * 60 + time->minute) * 60;
        std::string date = day.date;
        date.erase(std::remove(date.begin(), date.end(), '-'), date.end());
        events[date + "-" + kind] = {wall, std::llround(day.utcOffsetHours() * 3600)};
    };
    formatDaySpan(
        r.place, offsets, r.from, r.days, 1,
        [&](std::string&, const DayRecord& day) {
            take(day, day.fields.Text4, "upper-major");
            take(day, day.fields.Text8, "rise-minor");
            take(day, day.fields.Text5, "lower-major");
            take(day, day.fields.Text7, "set-minor");
            if (!day.phaseEvent().empty()) {
                take(day, day.phaseEventTime(), day.phaseEvent() == "New Moon" ? "new-moon" : "full-moon");
            }
        },
        [](std::string&) { return true; });
    return events;
}

struct Checked {
    int events = 0;
    int skippedHour = 0;  ///< shown at a clock time the zone's clocks skip that day
    int repeatedHour = 0; ///< shown at a clock time the zone's clocks show twice that day
    std::set<std::int64_t> gaps;

    void add(const Checked& other) {
        events += other.events;
        skippedHour += other.skippedHour;
        repeatedHour += other.repeatedHour;
        gaps.insert(other.gaps.begin(), other.gaps.end());
    }
};

// The DTSTART line an event shown at `shown` must have, and where the zone's clocks then show it.
std::string expectedStart(const QTimeZone& zone, const ShownEvent& shown, int shownAt, Checked& checked) {
    const std::string tzid = "DTSTART;TZID=" + zone.id().toStdString() + ":";
    if (shownAt == 1) {
        return tzid + dateTimeText(shown.wall); // the very clock time the day shows
    }
    if (shownAt == 0) {
        const auto [before, after] = offsetsAround(zone, shown.wall);
        checked.gaps.insert(after - before);
        return tzid + dateTimeText(shown.wall + after - before);
    }
    // The day's own offset is one of the two the clocks show that time in.
    EXPECT_EQ(offsetAt(zone, shown.wall - shown.dayOffset), shown.dayOffset) << dateTimeText(shown.wall);
    return "DTSTART:" + dateTimeText(shown.wall - shown.dayOffset) + "Z";
}

// Writes the periods and phases of `days` days from `from` and checks every start and end.
Checked checkSpan(const ZoneDateOffsets& zone, double lat, double lon, DateSerial from, int days) {
    FishingCalendarRequest r;
    r.place.observer = observerFromDegrees(lat, lon, 0);
    r.from = from;
    r.days = days;
    r.locationText = "Test Lake";
    r.kinds = CalendarEventKinds{true, false, true, false};
    r = withZoneOf(r, zone);
    const auto shown = shownEvents(r, zone);
    const QTimeZone& qzone = zone.zone();
    Checked checked;
    std::string key;
    std::string startLine;
    for (const std::string& line : testing::contentLines(fishingCalendarText(r, zone).text)) {
        const std::string name = testing::propertyName(line);
        if (name == "UID") {
            key = line.substr(4, line.rfind('-') - 4); // "20260308-upper-major"
            startLine.clear();
        } else if (line == "BEGIN:VEVENT" || line == "END:VEVENT") {
            key.clear();
        }
        if (key.empty() || (name != "DTSTART" && name != "DTEND")) {
            continue; // the zone's description has DTSTART lines of its own
        }
        const auto found = shown.find(key);
        if (found == shown.end()) {
            ADD_FAILURE() << "an event the day does not give: " << key;
            continue;
        }
        const int shownAt = readings(qzone, found->second.wall);
        if (name == "DTSTART") {
            EXPECT_EQ(line, expectedStart(qzone, found->second, shownAt, checked)) << key;
            startLine = line;
            ++checked.events;
            checked.skippedHour += shownAt == 0;
            checked.repeatedHour += shownAt == 2;
        } else if (shownAt == 1) {
            // As before: the clock time two hours on, with the zone's TZID.
            EXPECT_EQ(line, "DTEND;TZID=" + qzone.id().toStdString() + ":" +
                                dateTimeText(found->second.wall + kPeriodSeconds))
                << key;
        } else {
            EXPECT_FALSE(startLine.empty()) << key;
            EXPECT_EQ(line.find(';') == std::string::npos, startLine.find(';') == std::string::npos) << line;
            EXPECT_EQ(instantOf(line, qzone) - instantOf(startLine, qzone), kPeriodSeconds)
                << key << ": " << line;
        }
    }
    EXPECT_EQ(checked.events, static_cast<int>(shown.size()));
    return checked;
}

// The first day of each of the zone's offsets from `firstYear` to `lastYear`: the days the clocks change.
std::vector<DateSerial> changeDays(const ZoneDateOffsets& zone, int firstYear, int lastYear) {
    std::vector<DateSerial> days;
    for (DateSerial d = dateSerial(firstYear, 1, 1); d <= dateSerial(lastYear, 12, 31); ++d) {
        if (zone.offsetSeconds(d) != zone.offsetSeconds(d - 1)) {
            days.push_back(d);
        }
    }
    return days;
}

// Every change day of the zone from `firstYear` to `lastYear`, with the day before and after it
// (a late period of the day before, or a change at midnight, puts times on those days too).
Checked checkChangeDays(const char* name, double lat, double lon, int firstYear, int lastYear) {
    const auto zone = ZoneDateOffsets::named(name);
    EXPECT_TRUE(zone) << name;
    Checked total;
    if (zone) {
        for (const DateSerial day : changeDays(*zone, firstYear, lastYear)) {
            total.add(checkSpan(*zone, lat, lon, day - 1, 3));
        }
    }
    return total;
}

TEST(CalendarClockChange, NewYorksChangeDaysFrom1901To2200KeepTheClockTimeTheDayShows) {
    // 40°42'N 74°00'W: 47 events fall in the hour the clocks skip (now an hour later, where the
    // clocks then are), 38 in the hour they repeat (now in UTC at the second of the two, since the
    // day is computed in its noon offset, standard time); every other one as the clock time itself.
    const Checked total = checkChangeDays("America/New_York", 40.7, -74.0, kFirstYear, kLastYear);
    EXPECT_GT(total.events, 3000);
    EXPECT_EQ(total.skippedHour, 47);
    EXPECT_EQ(total.repeatedHour, 38);
    EXPECT_EQ(total.gaps, std::set<std::int64_t>{3600});
}

TEST(CalendarClockChange, ZonesThatChangeAtOtherHoursAndByHalfAnHour) {
    // Lord Howe Island moves its clocks by half an hour, from 2:00 to 2:30 in the spring.
    const Checked lordHowe = checkChangeDays("Australia/Lord_Howe", -31.55, 159.08, 1990, 2100);
    EXPECT_GT(lordHowe.skippedHour, 0);
    EXPECT_GT(lordHowe.repeatedHour, 0);
    EXPECT_EQ(lordHowe.gaps, std::set<std::int64_t>{1800});
    // Santiago at midnight: it skips the first hour of a day and repeats the last one of the day before.
    const Checked santiago = checkChangeDays("America/Santiago", -33.45, -70.67, 1990, 2100);
    EXPECT_GT(santiago.skippedHour, 0);
    EXPECT_GT(santiago.repeatedHour, 0);
    // London at 1 AM UTC.
    const Checked london = checkChangeDays("Europe/London", 51.5, -0.13, 1990, 2100);
    EXPECT_GT(london.skippedHour, 0);
    EXPECT_GT(london.repeatedHour, 0);
}

} // namespace
} // namespace biteclock
