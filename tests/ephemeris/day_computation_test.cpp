// One day computed as a value and then written as text reads exactly as the routines write it when a
// window opens on that date: the main window, the tray's data window and a printed cell.
#include "daily_refresh.h"
#include "day_computation.h"
#include "day_texts.h"
#include "window_fields_print.h"

#include <gtest/gtest.h>

namespace biteclock {
namespace {

struct Place {
    double lat, lon, offset;
};

// Auckland, New York, Svalbard (the Moon and Sun up or down for days), the Ross Sea, Kathmandu's
// fractional offset, and the date line.
constexpr Place kPlaces[] = {{-36.85, 174.75, 12}, {40.7, -74.0, -5},  {78.2, 15.6, 1},
                             {-77.8, 166.7, 13},   {27.7, 85.3, 5.75}, {0.0, 179.9, -11}};

std::string isoDateText(DateSerial date) {
    const CalendarDate c = calendarDate(date);
    return std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day);
}

DayPlace placeOf(const Place& p, bool moonNorth = true) {
    return {observerFromDegrees(p.lat, p.lon, p.offset), nullptr, moonNorth, {}, std::nullopt};
}

// Every fourth day of two years around a turn of the year, and the range's first and last days.
std::vector<DateSerial> sampleDates() {
    std::vector<DateSerial> dates{dateSerial(1901, 1, 1), dateSerial(2200, 12, 31)};
    for (DateSerial d = dateSerial(1999, 7, 1); d < dateSerial(2001, 7, 1); d += 4) {
        dates.push_back(d);
    }
    return dates;
}

TEST(DayComputation, MainWindowFieldsAreTheRefreshOfANewWindow) {
    int captions = 0;
    for (const Place& p : kPlaces) {
        const DayPlace place = placeOf(p, p.lat > 0);
        DayCache cache;
        for (const DateSerial date : sampleDates()) {
            AlmanacDay window;
            window.observer = place.observer;
            window.moonorth = place.moonNorth;
            refreshDay(window, date, 0, false);

            const DayValue value = computeDay(place, date, cache);
            const MainWindowFields fields = mainWindowFields(value);
            ASSERT_EQ(fields, window.main) << p.lat << " " << isoDateText(date);
            ASSERT_EQ(ratingText(value), window.RatingText);
            ASSERT_EQ(value.ratingPoints(), window.DayRating);
            captions += fields.Label14.visible ? 1 : 0;
        }
    }
    EXPECT_GT(captions, 50); // new and full moon days were among them
}

TEST(DayComputation, TrayFieldsAreTheTraysOwnRoutines) {
    for (const Place& p : kPlaces) {
        const DayPlace place = placeOf(p);
        DayCache cache;
        for (const DateSerial date : sampleDates()) {
            AlmanacDay tray(AlmanacFlavour::Tray);
            tray.observer = place.observer;
            loadPhaseTableFor(tray, date);
            tray.calcmoon();
            tray.Sunriseset();
            tray.majorminor();
            ASSERT_EQ(trayWindowFields(computeDay(place, date, cache)), tray.tray)
                << p.lat << " " << isoDateText(date);
        }
    }
}

TEST(DayComputation, PrintedCellTextsAreTheContextsOwn) {
    for (const Place& p : kPlaces) {
        const DayPlace place = placeOf(p);
        DayCache cache;
        for (const DateSerial date : sampleDates()) {
            AlmanacDay cell;
            cell.observer = place.observer;
            cell.AlmanacDate = date;
            cell.Sunriseset();
            cell.moonriseset();
            const std::string moonrise = cell.moonriseText;
            const std::string moonset = cell.moonsetText;
            cell.majorminor();
            const ContextTexts t = contextTexts(computeDay(place, date, cache));
            ASSERT_EQ(t.sunrise, cell.sunriseText);
            ASSERT_EQ(t.sunset, cell.sunsetText);
            ASSERT_EQ(t.moonrise, moonrise);
            ASSERT_EQ(t.moonset, moonset);
            ASSERT_EQ(t.upperMajor, cell.UpperMajorText);
            ASSERT_EQ(t.lowerMajor, cell.LowerMajorText);
            ASSERT_EQ(t.riseMinor, cell.RiseMinorText);
            ASSERT_EQ(t.setMinor, cell.SetMinorText);
        }
    }
}

// A place that follows a zone computes each date, and its neighbours' moon events, in the date's own
// offset; the same date at that fixed offset reads the same.
TEST(DayComputation, EachDateInItsOwnOffset) {
    class Stepped final : public DateOffsets {
    public:
        double offsetHours(DateSerial date) const override { return calendarDate(date).month >= 4 ? -4 : -5; }
    };
    DayPlace zoned = placeOf(kPlaces[1]);
    zoned.offsets = std::make_shared<Stepped>();
    DayCache zonedCache;
    DayCache fixedCache;
    for (DateSerial d = dateSerial(2027, 3, 25); d < dateSerial(2027, 4, 8); ++d) {
        const DayValue value = computeDay(zoned, d, zonedCache);
        DayPlace fixed = placeOf(kPlaces[1]);
        fixed.observer = observerFromDegrees(40.7, -74.0, value.utcOffsetHours);
        EXPECT_EQ(value, computeDay(fixed, d, fixedCache)) << isoDateText(d);
        EXPECT_EQ(value.utcOffsetHours, d >= dateSerial(2027, 4, 1) ? -4 : -5);
    }
}

// Only the parts asked for are computed; the phase and rating always are.
TEST(DayComputation, PartsLeaveTheRestAtItsDefault) {
    DayCache cache;
    const DayPlace place = placeOf(kPlaces[0]);
    const DateSerial date = dateSerial(2024, 7, 15);
    const DayValue all = computeDay(place, date, cache);
    const DayValue rating = computeDay(place, date, cache, DayParts::ratingOnly());
    EXPECT_EQ(rating.phase, all.phase);
    EXPECT_EQ(rating.sun, SunDay{});
    EXPECT_FALSE(rating.periods.has_value());
    EXPECT_EQ(rating.distance, LunarDistance{});
    EXPECT_TRUE(all.periods.has_value());
    EXPECT_GT(all.distance.kilometres, 350000);
    EXPECT_EQ(all.grade(), static_cast<Grade>(all.ratingPoints()));
}

} // namespace
} // namespace biteclock
