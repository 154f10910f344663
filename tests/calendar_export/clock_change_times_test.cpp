// A calendar in a zone on the days its clocks change: each event at the instant the almanac computed
// it (the day's clock text in the day's own offset), as a calendar program resolves what is written.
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

namespace biteclock {
namespace {

// Unix seconds of the almanac's day 0, 30 December 1899.
constexpr std::int64_t kSerialEpochUnix = -2209161600;

std::int64_t offsetAt(const QTimeZone& zone, std::int64_t unix) {
    return zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(unix, Qt::UTC));
}

// "YYYYMMDDTHHMMSS" as seconds, the date-time read as if it were UTC.
std::int64_t wallSeconds(const std::string& text) {
    const QDateTime t = QDateTime::fromString(QString::fromStdString(text.substr(0, 15)),
                                              QStringLiteral("yyyyMMdd'T'HHmmss"));
    EXPECT_TRUE(t.isValid()) << text;
    return QDateTime(t.date(), t.time(), Qt::UTC).toSecsSinceEpoch();
}

// A local date-time of the zone as RFC 5545 resolves it: the first instant the zone's clocks show it;
// a time the clocks skip is taken in the offset before the change.
std::int64_t resolved(const QTimeZone& zone, std::int64_t wall) {
    const std::int64_t before = offsetAt(zone, wall - 86400);
    const std::int64_t after = offsetAt(zone, wall + 86400);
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
    if (value.back() == 'Z') {
        return wallSeconds(value);
    }
    const auto tzid = testing::parameterValues(line, "TZID");
    EXPECT_EQ(tzid, std::vector<std::string>{zone.id().toStdString()}) << line;
    return resolved(zone, wallSeconds(value));
}

struct ExpectedEvent {
    std::int64_t start = 0; ///< the almanac's instant, Unix seconds
    std::int64_t shown = 0; ///< the date and clock time the day shows, as if UTC
};

// Each timed event of the span by its UID's date and kind, at the day's clock time less its offset.
std::map<std::string, ExpectedEvent> almanacEvents(const FishingCalendarRequest& r,
                                                   const DateOffsets& offsets) {
    std::map<std::string, ExpectedEvent> events;
    const auto take = [&events](const DayRecord& day, std::string_view text, const std::string& kind) {
        const auto time = readEventClockText(text);
        if (!time) {
            return;
        }
        const std::int64_t shown = kSerialEpochUnix + static_cast<std::int64_t>(day.serial) * 86400 +
                                   (time->hour * 60 + time->minute) * 60;
        const auto offset = static_cast<std::int64_t>(std::llround(day.utcOffsetHours * 3600));
        std::string date = day.date;
        date.erase(std::remove(date.begin(), date.end(), '-'), date.end());
        events[date + "-" + kind] = {shown - offset, shown};
    };
    formatDaySpan(
        r.place, offsets, r.from, r.days, 1,
        [&](std::string&, const DayRecord& day) {
            take(day, day.upperMajor, "upper-major");
            take(day, day.riseMinor, "rise-minor");
            take(day, day.lowerMajor, "lower-major");
            take(day, day.setMinor, "set-minor");
            if (!day.phaseEvent.empty()) {
                take(day, day.phaseEventTime, day.phaseEvent == "New Moon" ? "new-moon" : "full-moon");
            }
        },
        [](std::string&) { return true; });
    return events;
}

// How many instants the zone's clocks show a local date-time at: 0 in an hour they skip, 2 in an
// hour they repeat.
int readings(const QTimeZone& zone, std::int64_t wall) {
    const std::int64_t before = offsetAt(zone, wall - 86400);
    const std::int64_t after = offsetAt(zone, wall + 86400);
    if (before == after) {
        return 1;
    }
    return (offsetAt(zone, wall - before) == before) + (offsetAt(zone, wall - after) == after);
}

struct Checked {
    int events = 0;
    int skippedHour = 0;  ///< shown at a clock time the zone's clocks skip that day
    int repeatedHour = 0; ///< shown at a clock time the zone's clocks show twice that day
};

// Writes the periods and phases of `days` days from `from` and checks every start and end.
Checked checkSpan(const ZoneDateOffsets& zone, double lat, double lon, DateSerial from, int days) {
    FishingCalendarRequest r;
    r.place.observer = observerFromDegrees(lat, lon, 0);
    r.from = from;
    r.days = days;
    r.locationText = "Test Lake";
    r.kinds = CalendarEventKinds{true, false, true};
    r = withZoneOf(r, zone);
    const auto expected = almanacEvents(r, zone);
    const std::string text = fishingCalendarText(r, zone).text;
    Checked checked;
    std::string key;
    std::int64_t start = 0;
    bool started = false; // the event's DTSTART is read
    for (const std::string& line : testing::contentLines(text)) {
        const std::string name = testing::propertyName(line);
        if (name == "UID") {
            key = line.substr(4, line.rfind('-') - 4); // "20260308-upper-major"
            started = false;
            continue;
        }
        if (line == "BEGIN:VEVENT" || line == "END:VEVENT") {
            key.clear();
        }
        if (key.empty() || (name != "DTSTART" && name != "DTEND")) {
            continue; // the zone's description has DTSTART lines of its own
        }
        const auto found = expected.find(key);
        if (found == expected.end()) {
            ADD_FAILURE() << "an event the day does not give: " << key;
            continue;
        }
        const std::int64_t instant = instantOf(line, zone.zone());
        if (name == "DTEND") {
            EXPECT_TRUE(started) << key;
            EXPECT_EQ(instant - start, 2 * 3600) << key << ": " << line;
            continue;
        }
        EXPECT_EQ(instant, found->second.start) << key << ": " << line;
        start = instant;
        started = true;
        ++checked.events;
        const int shownAt = readings(zone.zone(), found->second.shown);
        checked.skippedHour += shownAt == 0;
        checked.repeatedHour += shownAt == 2;
    }
    EXPECT_EQ(checked.events, static_cast<int>(expected.size()));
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

TEST(CalendarClockChange, EveryEventOnNewYorksChangeDaysFrom1901To2200IsAtTheAlmanacsInstant) {
    const auto newYork = ZoneDateOffsets::named("America/New_York");
    ASSERT_TRUE(newYork);
    const std::vector<DateSerial> days = changeDays(*newYork, kFirstYear, kLastYear);
    ASSERT_GT(days.size(), 450U);
    Checked total;
    for (const DateSerial day : days) {
        // The day before too: its late periods end after the change.
        const Checked c = checkSpan(*newYork, 40.7128, -74.006, day - 1, 2);
        total.events += c.events;
        total.skippedHour += c.skippedHour;
        total.repeatedHour += c.repeatedHour;
    }
    // Enough of them fall in the hour the clocks skip and in the hour they repeat to show both ways.
    EXPECT_GT(total.skippedHour, 20) << total.events;
    EXPECT_GT(total.repeatedHour, 20) << total.events;
}

TEST(CalendarClockChange, ZonesThatChangeAtOtherHoursAndByHalfAnHour) {
    // Lord Howe Island moves its clocks by half an hour, Santiago at midnight, London at 1 AM UTC.
    for (const char* name : {"Australia/Lord_Howe", "America/Santiago", "Europe/London"}) {
        const auto zone = ZoneDateOffsets::named(name);
        ASSERT_TRUE(zone) << name;
        for (const DateSerial day : changeDays(*zone, 2024, 2027)) {
            checkSpan(*zone, -31.55, 159.08, day - 1, 3);
        }
    }
}

} // namespace
} // namespace biteclock
