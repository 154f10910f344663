/*
 * Writes an iCalendar text of fishing times for a span of days at one place. writeFishingCalendar
 * builds one CalendarWriter, passes its header to `take`, lets formatDaySpan compute the days in
 * date-ordered blocks and format each through appendDay, then passes the footer. appendDay may run
 * on several of formatDaySpan's threads at once; it only reads the writer and adds each day's
 * event count to one atomic counter, which the footer reads. With a zone, clock times carry its
 * TZID and a VTIMEZONE built from its transitions; without one, they are moved to UTC by each
 * day's offset.
 */
#include "fishing_calendar.h"

#include "clock_text.h"
#include "day_fields.h"
#include "ical_text.h"
#include "iso_date.h"
#include "tide_record.h"
#include "version.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace biteclock {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr int kPeriodSeconds = 2 * 3600;
// The date serial of 1970-01-01, where UTC seconds count from.
constexpr DateSerial kUnixEpochSerial = 25569;

// Local or UTC date-time as seconds from the start of date serial 0.
std::int64_t secondsAt(DateSerial date, int secondsOfDay) {
    // Adding or taking away secondsAt(kUnixEpochSerial, 0), 25569 × 86400 = 2209161600, moves
    // between Unix seconds and these.
    return static_cast<std::int64_t>(date) * kSecondsPerDay + secondsOfDay;
}

// "YYYYMMDDTHHMMSS".
std::string dateTimeText(std::int64_t seconds) {
    // Floor division, so a time before serial 0 still lands on the day that holds it: -1 gives
    // date -1 and 86399 seconds into it, 23:59:59.
    const auto date = static_cast<DateSerial>(
        seconds >= 0 ? seconds / kSecondsPerDay : -((-seconds + kSecondsPerDay - 1) / kSecondsPerDay));
    const auto inDay = static_cast<int>(seconds - static_cast<std::int64_t>(date) * kSecondsPerDay);
    const CalendarDate c = calendarDate(date);
    char text[24];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d", c.year, c.month, c.day, inDay / 3600,
                  inDay / 60 % 60, inDay % 60);
    return text;
}

std::string dateText(DateSerial date) {
    const CalendarDate c = calendarDate(date);
    char text[12];
    std::snprintf(text, sizeof text, "%04d%02d%02d", c.year, c.month, c.day);
    return text;
}

// "-0500", "+0545", or with seconds "+023017".
std::string offsetText(int seconds) {
    const char sign = seconds < 0 ? '-' : '+';
    const int magnitude = std::abs(seconds);
    char text[12];
    // Seconds are written only when the offset is not whole minutes: -18000 gives "-0500", 8430
    // gives "+022030", 0 gives "+0000".
    if (magnitude % 60 != 0) {
        std::snprintf(text, sizeof text, "%c%02d%02d%02d", sign, magnitude / 3600, magnitude / 60 % 60,
                      magnitude % 60);
    } else {
        std::snprintf(text, sizeof text, "%c%02d%02d", sign, magnitude / 3600, magnitude / 60 % 60);
    }
    return text;
}

// The seconds of the day of an "hh:mm AM" clock text; none for a blank or "Can't Calc".
std::optional<int> clockSeconds(std::string_view text) {
    const auto time = readEventClockText(text);
    // Whole minutes only, built from hour and minute; a text that does not read as a clock time
    // gives none, which callers take as no event.
    return time ? std::optional<int>((time->hour * 60 + time->minute) * 60) : std::nullopt;
}

// The zone's offset at an instant (Unix seconds): the last change at or before it, else the initial one.
int zoneOffsetAt(const CalendarZone& zone, std::int64_t unix) {
    // Needs the transitions sorted by utcSeconds. upper_bound finds the first change strictly
    // after the instant, so an instant exactly at a change already has the new offset; before
    // every change, or with none, the initial offset holds.
    const auto after =
        std::upper_bound(zone.transitions.begin(), zone.transitions.end(), unix,
                         [](std::int64_t at, const ZoneTransition& t) { return at < t.utcSeconds; });
    return after == zone.transitions.begin() ? zone.initial.offsetSeconds : std::prev(after)->offsetSeconds;
}

// One of a day's four periods: `time` picks its optional time out of FishingPeriods, `uidPart`
// goes into the UID, and the texts give its summary, category and description.
struct PeriodKind {
    std::optional<DateTimeSeconds> FishingPeriods::*time;
    const char* uidPart;
    const char* summary;
    const char* category;
    const char* centre;
};

constexpr PeriodKind kPeriods[] = {
    {&FishingPeriods::upperMajor, "upper-major", "Major fishing period (Moon above)", "Major period",
     "the Moon's estimated passage overhead"},
    {&FishingPeriods::riseMinor, "rise-minor", "Minor fishing period (moonrise)", "Minor period", "moonrise"},
    {&FishingPeriods::lowerMajor, "lower-major", "Major fishing period (Moon below)", "Major period",
     "the Moon's estimated passage underfoot"},
    {&FishingPeriods::setMinor, "set-minor", "Minor fishing period (moonset)", "Minor period", "moonset"},
};

class CalendarWriter {
public:
    // Everything fixed for the whole calendar is formatted once, before any day. The place key
    // rounds the coordinates to four decimals with hemisphere letters: -33.86, 151.2 gives
    // "33.8600S151.2000E".
    explicit CalendarWriter(const FishingCalendarRequest& request)
        : request_(request) {
        const double lat = request.place.observer.latitudeDeg;
        const double lon = request.place.observer.longitudeDeg;
        char key[64];
        std::snprintf(key, sizeof key, "%.4f%c%.4f%c", std::fabs(lat), lat < 0 ? 'S' : 'N', std::fabs(lon),
                      lon < 0 ? 'W' : 'E');
        placeKey_ = key;
        char geo[64];
        std::snprintf(geo, sizeof geo, "GEO:%.6f;%.6f", lat, lon);
        geo_ = geo;
        location_ = "LOCATION:" + icalText(request.locationText);
        // The stamp arrives in Unix seconds and is shifted to serial seconds for dateTimeText;
        // every event repeats this one DTSTAMP line.
        stamp_ = "DTSTAMP:" + dateTimeText(request.stampUtcSeconds + secondsAt(kUnixEpochSerial, 0)) + "Z";
        // The zone's distinct offsets, the initial one first, are the candidates instantsShowing
        // tries for a clock time.
        if (request.zone) {
            tzid_ = icalZoneId(request.zone->id);
            zoneOffsets_.push_back(request.zone->initial.offsetSeconds);
            for (const ZoneTransition& t : request.zone->transitions) {
                if (std::find(zoneOffsets_.begin(), zoneOffsets_.end(), t.offsetSeconds) ==
                    zoneOffsets_.end()) {
                    zoneOffsets_.push_back(t.offsetSeconds);
                }
            }
        }
    }

    std::string header() const;
    // The end of the calendar, after `events` events: with none, a note saying so, since a calendar
    // must hold at least one component and a program that imports it should show why it is empty.
    std::string footer(long events) const;
    // The events of one day; their number added to `events`.
    void appendDay(std::string& out, const DayRecord& day, std::atomic<long>& events) const;

private:
    // DTSTART and, with `endSeconds`, DTEND of clock times of the day: "DTSTART;TZID=...:
    // 20260315T050000" or "DTSTART:20260315T100000Z". In a zone, the clock time the day shows, moved
    // past the gap when the clocks skip it, or in UTC when the clocks show it twice.
    void appendTimes(std::string& out, const DayRecord& day, DateSerial date, int startSeconds,
                     std::optional<int> endSeconds) const;
    // At how many instants the zone's clocks show a local time (Unix seconds as if UTC): 0 in an
    // hour they skip, 2 in an hour they repeat.
    int instantsShowing(std::int64_t wall) const;
    // How far the clocks jumped over a local time they skip (Unix seconds as if UTC).
    int skippedGapSeconds(std::int64_t wall) const;
    // Each event is bracketed by beginEvent and endEvent; the caller writes the times, summary and
    // description between them.
    void beginEvent(std::string& out, DateSerial date, const char* kind) const;
    void endEvent(std::string& out, const char* category) const;
    std::string dayFacts(const DayRecord& day) const;
    void appendZone(std::string& out) const;
    // The day's high and low waters as events at their instants; how many.
    long appendTideEvents(std::string& out, const DayRecord& day, DateSerial date) const;
    void appendNote(std::string& out) const;

    const FishingCalendarRequest& request_;
    std::string placeKey_;
    std::string geo_;
    std::string location_;
    std::string stamp_;
    std::string tzid_;             ///< the zone's TZID, when times are local
    std::vector<int> zoneOffsets_; ///< each offset the zone takes in the span, once
};

std::string CalendarWriter::header() const {
    std::string out;
    appendContentLine(out, "BEGIN:VCALENDAR");
    appendContentLine(out, "VERSION:2.0");
    appendContentLine(out, std::string("PRODID:-//Biteclock//Biteclock ") + kVersion + "//EN");
    appendContentLine(out, "CALSCALE:GREGORIAN");
    appendContentLine(out, "METHOD:PUBLISH");
    appendContentLine(out, "X-WR-CALNAME:" + icalText("Fishing times: " + request_.locationText));
    if (request_.zone) {
        appendContentLine(out, "X-WR-TIMEZONE:" + tzid_);
        appendZone(out);
    }
    return out;
}

std::string CalendarWriter::footer(long events) const {
    std::string out;
    if (events == 0) {
        appendNote(out);
    }
    appendContentLine(out, "END:VCALENDAR");
    return out;
}

// An all-day event over the whole span naming each chosen kind; its DTEND is the day after the
// last, since VALUE=DATE ends are exclusive, so three days from a date cover three dates.
void CalendarWriter::appendNote(std::string& out) const {
    const DateSerial last = request_.from + request_.days - 1;
    std::string kinds;
    const auto add = [&kinds](bool chosen, const std::string& what) {
        if (chosen) {
            kinds += (kinds.empty() ? "" : ", ") + what;
        }
    };
    // The minimum is named by the band it reaches: 100 and above "excellent", 66 to 99 "good or
    // better", lower "fair or better"; a minimum of 70 reads "good or better fishing days".
    const int rating = request_.minimumRating;
    add(request_.kinds.periods, "major and minor periods");
    add(request_.kinds.days, std::string(rating >= 100  ? "excellent"
                                         : rating >= 66 ? "good or better"
                                                        : "fair or better") +
                                 " fishing days");
    add(request_.kinds.phases, "new and full moons");
    // Tides are named only when chosen and the place has a tide station, since without one no day
    // has tides.
    add(request_.kinds.tides && request_.place.tide, "high and low waters");
    const std::string when = last == request_.from
                                 ? "on " + isoDate(last)
                                 : "from " + isoDate(request_.from) + " to " + isoDate(last);
    beginEvent(out, request_.from, "none");
    appendContentLine(out, "DTSTART;VALUE=DATE:" + dateText(request_.from));
    appendContentLine(out, "DTEND;VALUE=DATE:" + dateText(last + 1));
    appendContentLine(out, "SUMMARY:No fishing times");
    appendContentLine(out, "DESCRIPTION:" + icalText("None of the chosen events (" + kinds + ") falls " +
                                                     when + " at " + request_.locationText + "."));
    appendContentLine(out, location_);
    appendContentLine(out, geo_);
    appendContentLine(out, "CATEGORIES:Fishing");
    appendContentLine(out, "TRANSP:TRANSPARENT");
    appendContentLine(out, "END:VEVENT");
}

// Lists the zone's offsets as explicit components with no recurrence rules: one for the initial
// offset, starting at local midnight of the day before the span, then one per transition in the
// request.
void CalendarWriter::appendZone(std::string& out) const {
    const CalendarZone& zone = *request_.zone;
    appendContentLine(out, "BEGIN:VTIMEZONE");
    appendContentLine(out, "TZID:" + tzid_);
    const auto component = [&out](const ZoneTransition& t, int offsetBefore, std::int64_t localStart) {
        const char* kind = t.daylight ? "DAYLIGHT" : "STANDARD";
        appendContentLine(out, std::string("BEGIN:") + kind);
        appendContentLine(out, "DTSTART:" + dateTimeText(localStart));
        appendContentLine(out, "TZOFFSETFROM:" + offsetText(offsetBefore));
        appendContentLine(out, "TZOFFSETTO:" + offsetText(t.offsetSeconds));
        if (!t.abbreviation.empty()) {
            appendContentLine(out, "TZNAME:" + icalText(t.abbreviation));
        }
        appendContentLine(out, std::string("END:") + kind);
    };
    // The offset the span begins in, from the day before its first day.
    component(zone.initial, zone.initial.offsetSeconds, secondsAt(request_.from - 1, 0));
    // The offset in force before each change is carried along, as both the change's local start
    // and its TZOFFSETFROM need it.
    int before = zone.initial.offsetSeconds;
    // Example: a change at 07:00 UTC out of -18000 into -14400 gives DTSTART 02:00, TZOFFSETFROM
    // "-0500" and TZOFFSETTO "-0400"; `before` then becomes -14400 for the next change.
    for (const ZoneTransition& t : zone.transitions) {
        // Each change at its local time in the offset before it, as the clocks showed it.
        component(t, before, t.utcSeconds + secondsAt(kUnixEpochSerial, 0) + before);
        before = t.offsetSeconds;
    }
    appendContentLine(out, "END:VTIMEZONE");
}

void CalendarWriter::appendTimes(std::string& out, const DayRecord& day, DateSerial date, int startSeconds,
                                 std::optional<int> endSeconds) const {
    // `wall` is the clock time in seconds from serial 0; the end is that plus the length, so a
    // period starting at 23:10 ends at 01:10 on the next date.
    const std::int64_t wall = secondsAt(date, startSeconds);
    const bool hasEnd = endSeconds.has_value();
    const std::int64_t length = endSeconds.value_or(startSeconds) - startSeconds;
    const auto local = [&out, this, hasEnd](std::int64_t startWall, std::int64_t endWall) {
        appendContentLine(out, "DTSTART;TZID=" + tzid_ + ":" + dateTimeText(startWall));
        if (hasEnd) {
            appendContentLine(out, "DTEND;TZID=" + tzid_ + ":" + dateTimeText(endWall));
        }
    };
    const auto utc = [&out, hasEnd](std::int64_t startUtc, std::int64_t endUtc) {
        appendContentLine(out, "DTSTART:" + dateTimeText(startUtc) + "Z");
        if (hasEnd) {
            appendContentLine(out, "DTEND:" + dateTimeText(endUtc) + "Z");
        }
    };
    // The day's own offset in whole seconds: -5.0 hours gives -18000, so a 05:00 start that day is
    // written 10:00Z.
    const auto offset = static_cast<std::int64_t>(std::llround(day.utcOffsetHours() * 3600));
    if (!request_.zone) {
        utc(wall - offset, wall + length - offset);
        return;
    }
    const std::int64_t unixWall = wall - secondsAt(kUnixEpochSerial, 0);
    const int readings = instantsShowing(unixWall);
    if (readings == 1) {
        // The clock time the day shows, as the zone's clocks show it.
        local(wall, wall + length);
    } else if (readings == 0) {
        // The clocks skip this time: it is read in the offset before the change, as RFC 5545
        // resolves it, and written at the later clock time that instant has, so that every
        // calendar program shows it there.
        const std::int64_t moved = wall + skippedGapSeconds(unixWall);
        local(moved, moved + length);
    } else {
        // The clocks show this time twice: the day's own offset says which, in UTC since a local
        // time there would be read as the first.
        utc(wall - offset, wall + length - offset);
    }
}

// Each offset the zone takes gives a candidate instant, wall minus that offset, counted when the
// zone is at that offset then. With -18000 and -14400 and a change at 07:00 UTC, 02:30 gives 07:30
// UTC at -14400 and 06:30 UTC at -18000, so 0; where the clocks fall back, 01:30 matches both, so
// 2.
int CalendarWriter::instantsShowing(std::int64_t wall) const {
    int instants = 0;
    for (const int offset : zoneOffsets_) {
        instants += zoneOffsetAt(*request_.zone, wall - offset) == offset;
    }
    return instants;
}

// A change to a larger offset leaves local times from its UTC instant plus `before` up to, but not
// including, its instant plus the new offset unshown; the result is the jump, 3600 for -18000 to
// -14400, moving 02:30 to 03:30. A time in no such gap gives 0.
int CalendarWriter::skippedGapSeconds(std::int64_t wall) const {
    int before = request_.zone->initial.offsetSeconds;
    for (const ZoneTransition& t : request_.zone->transitions) {
        if (t.offsetSeconds > before && wall >= t.utcSeconds + before &&
            wall < t.utcSeconds + t.offsetSeconds) {
            return t.offsetSeconds - before;
        }
        before = t.offsetSeconds;
    }
    return 0;
}

void CalendarWriter::beginEvent(std::string& out, DateSerial date, const char* kind) const {
    appendContentLine(out, "BEGIN:VEVENT");
    // The UID joins the date, the kind and the place key, so events of one day and place are told
    // apart by their kind alone.
    appendContentLine(out, "UID:" + dateText(date) + "-" + kind + "-" + placeKey_ + "@biteclock");
    appendContentLine(out, stamp_);
}

void CalendarWriter::endEvent(std::string& out, const char* category) const {
    appendContentLine(out, location_);
    appendContentLine(out, geo_);
    appendContentLine(out, std::string("CATEGORIES:Fishing,") + category);
    appendContentLine(out, "TRANSP:TRANSPARENT");
    appendContentLine(out, "END:VEVENT");
}

std::string CalendarWriter::dayFacts(const DayRecord& day) const {
    // The moon age comes through the same "moon_age" field the other outputs use; 1 reads "1 day",
    // any other number "days".
    const long age = dayField("moon_age")->number(day);
    std::string facts = "Prediction: " + std::string(day.ratingText) + "\nMoon age: " + std::to_string(age) +
                        (age == 1 ? " day" : " days");
    facts += "\nSunrise: " + std::string(day.fields.Text2) + "\nSunset: " + std::string(day.fields.Text32);
    return facts;
}

// The day's twilight times, a line each, from the fields that have them.
std::string twilightFacts(const DayRecord& day) {
    std::string facts;
    // Follows dayFields' order, taking only fields named with _dawn or _dusk; an empty time adds
    // no line, and each line uses the field's text-output label.
    for (const DayField& field : dayFields()) {
        if (field.name.ends_with("_dawn") || field.name.ends_with("_dusk")) {
            if (const std::string_view time = field.text(day); !time.empty()) {
                facts += "\n" + std::string(field.label) + ": " + std::string(time);
            }
        }
    }
    return facts;
}

void CalendarWriter::appendDay(std::string& out, const DayRecord& day, std::atomic<long>& events) const {
    const DateSerial date = day.serial();
    long made = 0;
    // A day event needs the kind chosen, the points at or above the minimum and a grade; points
    // with no grade leave the rating text empty, so no event.
    if (request_.kinds.days && day.value.ratingPoints() >= request_.minimumRating &&
        !day.ratingText.empty()) {
        beginEvent(out, date, "day");
        appendContentLine(out, "DTSTART;VALUE=DATE:" + dateText(date));
        appendContentLine(out, "DTEND;VALUE=DATE:" + dateText(date + 1));
        appendContentLine(out, "SUMMARY:" + icalText(std::string(day.ratingText) + " fishing day"));
        // Lists only texts that read as clock times, so a blank or "Can't Calc" drops out; with
        // neither, the list reads " none".
        const auto listed = [](std::string_view first, std::string_view second) {
            std::string list;
            for (const std::string_view t : {first, second}) {
                if (clockSeconds(t)) {
                    list += (list.empty() ? " " : ", ") + std::string(t);
                }
            }
            return list.empty() ? std::string(" none") : list;
        };
        // Major periods come from Text4 then Text5, minor ones from Text8 then Text7.
        const std::string periods = "\nMajor periods:" + listed(day.fields.Text4, day.fields.Text5) +
                                    "\nMinor periods:" + listed(day.fields.Text8, day.fields.Text7);
        appendContentLine(out, "DESCRIPTION:" + icalText(dayFacts(day) + periods + twilightFacts(day)));
        endEvent(out, "Fishing day");
        ++made;
    }
    if (request_.kinds.periods) {
        for (const PeriodKind& kind : kPeriods) {
            if (!day.value.periods || !(*day.value.periods.*kind.time)) {
                continue;
            }
            // The period's clock time, whole minutes, as the day shows it.
            const auto start = static_cast<int>(timeOf(*(*day.value.periods.*kind.time)) / 60 * 60);
            // timeOf giving 18659 seconds is cut to 18600, so the event runs 05:10 to 07:10.
            beginEvent(out, date, kind.uidPart);
            appendTimes(out, day, date, start, start + kPeriodSeconds);
            appendContentLine(out, std::string("SUMMARY:") + icalText(kind.summary));
            appendContentLine(out, "DESCRIPTION:" + icalText(std::string("Two hours centred on ") +
                                                             kind.centre + ".\n" + dayFacts(day)));
            endEvent(out, kind.category);
            ++made;
        }
    }
    // A phase event needs both the label and a time that reads as a clock time; the day's phase
    // picks the new or full UID kind, and the event has a start only.
    if (request_.kinds.phases && !day.phaseEvent().empty()) {
        if (const auto at = clockSeconds(day.phaseEventTime())) {
            const bool isNew = day.value.phase.isNewMoonDay();
            beginEvent(out, date, isNew ? "new-moon" : "full-moon");
            appendTimes(out, day, date, *at, std::nullopt);
            appendContentLine(out, "SUMMARY:" + icalText(day.phaseEvent()));
            appendContentLine(out, "DESCRIPTION:" + icalText(std::string(day.phaseEvent()) + " at " +
                                                             std::string(day.phaseEventTime()) + "."));
            endEvent(out, "Moon phase");
            ++made;
        }
    }
    if (request_.kinds.tides && day.value.tides) {
        made += appendTideEvents(out, day, date);
    }
    // One atomic add per day, whatever its number of events; the footer reads the total after
    // formatDaySpan returns.
    events += made;
}

// The UID kind joins "tide-", the kind's text and eight characters from index 11 of the event's
// UTC time text, so tides of one date differ in their UIDs. Heights are in metres in the summary,
// in metres and feet in the description.
long CalendarWriter::appendTideEvents(std::string& out, const DayRecord& day, DateSerial date) const {
    const TideDay& tides = *day.value.tides;
    long made = 0;
    for (const TideEvent& e : tides.events) {
        const std::string kind = std::string("tide-") + std::string(tideKindText(e.kind)) + "-" +
                                 isoUtcTime(e.utcSeconds).substr(11, 8);
        const std::string what = e.kind == TideKind::High ? "High water" : "Low water";
        beginEvent(out, date, kind.c_str());
        // An instant: given in UTC, which every calendar shows in its own zone.
        appendContentLine(out,
                          "DTSTART:" + dateTimeText(e.utcSeconds + secondsAt(kUnixEpochSerial, 0)) + "Z");
        appendContentLine(out,
                          "SUMMARY:" + icalText(what + " " + heightText(e.heightM, HeightUnits::Metres)));
        appendContentLine(out,
                          "DESCRIPTION:" + icalText(what + " at " + tideStationText(tides.place) + ": " +
                                                    heightText(e.heightM, HeightUnits::Metres) + " (" +
                                                    heightText(e.heightM, HeightUnits::Feet) + ") above " +
                                                    tides.station().datum + ".\nNot for navigation."));
        endEvent(out, "Tide");
        ++made;
    }
    return made;
}

} // namespace

std::string coordinatesText(const Observer& observer) {
    const auto part = [](double value, char positive, char negative) {
        // Rounds to whole minutes before splitting, so a carry lands in the degrees: -33.8688
        // gives 2032 minutes, 33°52'S, and 33.9999 gives 2040, 34°00'N.
        const long minutes = std::lround(std::fabs(value) * 60);
        char text[32];
        std::snprintf(text, sizeof text, "%ld\u00B0%02ld'%c", minutes / 60, minutes % 60,
                      value < 0 ? negative : positive);
        return std::string(text);
    };
    return part(observer.latitudeDeg, 'N', 'S') + " " + part(observer.longitudeDeg, 'E', 'W');
}

bool writeFishingCalendar(const FishingCalendarRequest& request, const DateOffsets& offsets,
                          const BlockTaker& take, long& events) {
    const CalendarWriter writer(request);
    std::atomic<long> count = 0;
    std::string header = writer.header();
    // Header, days, footer, in that order, since the footer needs the final count. The first
    // `take` that returns false stops the rest, and `events` still gets the count of the events
    // formatted so far.
    bool ok = take(header);
    if (ok) {
        ok = formatDaySpan(
            request.place, offsets, request.from, request.days, request.jobs,
            [&](std::string& out, const DayRecord& day) { writer.appendDay(out, day, count); }, take);
    }
    if (ok) {
        std::string footer = writer.footer(count);
        ok = take(footer);
    }
    events = count;
    return ok;
}

FishingCalendarText fishingCalendarText(const FishingCalendarRequest& request, const DateOffsets& offsets) {
    FishingCalendarText out;
    // Every block is appended and accepted, so writeFishingCalendar's result is always true here
    // and the whole calendar is built.
    writeFishingCalendar(
        request, offsets,
        [&out](std::string& block) {
            out.text += block;
            return true;
        },
        out.events);
    return out;
}

} // namespace biteclock
