/*
 * Runs the displayed day's and the graph's computations on one shared AlmanacDay context. Each
 * routine points AlmanacDate at a date, calls the context's calculators in a fixed order, and sets
 * the date back wherever a calculator may leave it elsewhere. graphRows leaves the context on its
 * last row, so every caller ends with returnToDate before computing the displayed day.
 */
#include "daily_refresh.h"

namespace biteclock {

void loadPhaseTableFor(AlmanacDay& day, DateSerial date) {
    const CalendarDate c = calendarDate(date);
    day.AlmanacDate = dateSerial(tableYearFor(c), c.month, c.day);
    day.calcmoontime();
    day.AlmanacDate = date;
}

void loadTableOfDateYear(AlmanacDay& day) {
    day.calcmoontime();
}

void refreshLunarDistance(AlmanacDay& day) {
    day.lundist();
}

bool followsZone(const AlmanacDay& day) {
    return day.dateOffsets && day.dateOffsets->varies();
}

void moveToDate(AlmanacDay& day, DateSerial date) {
    day.AlmanacDate = date;
    if (!followsZone(day)) {
        return;
    }
    const double hours = day.dateOffsets->offsetHours(date);
    // The observer is rebuilt only when the offset changes, and it keeps its latitude and
    // longitude.
    if (hours != day.observer.zoneOffsetHours) {
        day.observer = observerFromDegrees(day.observer.latitudeDeg, day.observer.longitudeDeg, hours);
    }
    // The table's own offset is compared, not the observer's, so a table already loaded at this
    // offset is kept.
    if (day.phases.zoneOffsetHours != hours) {
        loadPhaseTableFor(day, date);
    }
}

void returnToDate(AlmanacDay& day, DateSerial date) {
    moveToDate(day, date);
    if (followsZone(day)) {
        loadPhaseTableFor(day, date);
    }
}

std::string graphRowLabel(DateSerial date, bool monthFirst) {
    const CalendarDate c = calendarDate(date);
    const std::string day = std::to_string(c.day);
    const std::string month = std::to_string(c.month);
    return monthFirst ? month + "/" + day : day + "/" + month;
}

std::vector<GraphRow> graphRows(AlmanacDay& day, DateSerial first, int days, bool monthFirst) {
    std::vector<GraphRow> rows;
    // Zero or negative days reserve nothing, and the loop below never runs, so the result is an
    // empty vector.
    rows.reserve(days > 0 ? static_cast<std::size_t>(days) : 0);
    for (int i = 1; i <= days; ++i) {
        // Row i rates first + (i - 1); for first = 45000, the three rows are 45000, 45001 and
        // 45002.
        moveToDate(day, first + (i - 1));
        day.calcmoon();
        rows.push_back({day.AlmanacDate, graphRowLabel(day.AlmanacDate, monthFirst), day.DayRating});
    }
    return rows;
}

std::vector<GraphRow> graphFill(AlmanacDay& day, DateSerial displayed, int days, bool monthFirst) {
    // Captions stay off while the loop rates other dates, and come back on only once the displayed
    // day is restored.
    day.ShowPhaseLabels = false;
    std::vector<GraphRow> rows = graphRows(day, displayed, days, monthFirst);
    // The loop leaves the last day's phase and rating in the context: put the displayed day's back, so
    // that whatever reads the context next reads the day the window shows.
    returnToDate(day, displayed);
    day.calcmoon();
    day.ShowPhaseLabels = true;
    return rows;
}

void refreshTides(AlmanacDay& day, DateSerial displayed) {
    // Cleared first, so a context without a station shows no tides rather than the previous day's.
    day.tideDay.reset();
    if (day.tidePlace) {
        day.tideDay = computeTideDay(day.place(), *day.tidePlace, displayed, day.cache().tideEvents());
    }
}

std::vector<GraphRow> refreshDay(AlmanacDay& day, DateSerial displayed, int graphDays, bool monthFirst) {
    day.ShowPhaseLabels = true;
    moveToDate(day, displayed);
    // Unlike moveToDate, this reloads the table even with one fixed offset.
    loadPhaseTableFor(day, displayed);
    std::vector<GraphRow> rows = graphRows(day, displayed, graphDays, monthFirst);

    returnToDate(day, displayed);
    day.calcmoon();
    day.Sunriseset();
    // Reset before lundist so the distance is the displayed day's, and reset again after
    // majorminor for whatever reads the context next.
    day.AlmanacDate = displayed;
    day.lundist();
    day.majorminor();
    day.AlmanacDate = displayed;
    refreshTides(day, displayed);
    return rows;
}

std::vector<GraphRow> recomputeEnteredDay(AlmanacDay& day, DateSerial entered, int graphDays,
                                          bool monthFirst) {
    moveToDate(day, entered);
    std::vector<GraphRow> rows = graphRows(day, entered, graphDays, monthFirst);
    returnToDate(day, entered);
    const CalendarDate c = calendarDate(entered);
    // The year-before table is loaded only when tableYearFor differs from the date's year.
    if (tableYearFor(c) != c.year) {
        loadPhaseTableFor(day, entered);
    }
    day.AlmanacDate = entered;
    day.calcmoon();
    day.AlmanacDate = entered;
    day.Sunriseset();
    day.AlmanacDate = entered;
    day.majorminor();
    // The periods leave the context on the next day.
    day.AlmanacDate = entered;
    refreshTides(day, entered);
    return rows;
}

} // namespace biteclock
