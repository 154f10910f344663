/*
 * Checks that journalMoon, given the main window's place and a trip date, reports the same Moon
 * picture, age, rating and caption as a fresh refreshDay of an AlmanacDay for that date.
 * mainWindowContext builds a main window that shows a different day, 15 July 2024 at a fixed
 * observer, so a match cannot come from the day already shown. Each parameterised row then
 * refreshes a second AlmanacDay for the trip date with the same observer and compares the two
 * field by field. Further tests pin the exact captions and pictures for the January 2000 new and
 * full moons, an uncaptioned ordinary day, and the mirroring that moonorth controls.
 */
#include "daily_refresh.h"
#include "date_serial.h"
#include "journal_moon.h"
#include "moon_phase.h"

#include <gtest/gtest.h>

using namespace biteclock;

namespace {

// Only the zone offset varies between rows; 15 and false are passed to refreshDay here and in the
// fresh comparison alike, so both days are refreshed with the same arguments apart from the date.
AlmanacDay mainWindowContext(double zoneOffsetHours) {
    AlmanacDay day;
    day.observer = observerFromDegrees(-36.85, 174.75, zoneOffsetHours);
    // The main window shows some other day, with its table and captions.
    refreshDay(day, dateSerial(2024, 7, 15), 15, false);
    return day;
}

struct TripCase {
    int year;
    int month;
    int dayOfMonth;
    double zoneOffsetHours;
};

class JournalMoonMatchesAlmanac : public ::testing::TestWithParam<TripCase> {};

} // namespace

// The journal's Moon for a trip date is what the almanac shows for that date.
TEST_P(JournalMoonMatchesAlmanac, SameMoonAgeAndRatingAsTheDailyDisplay) {
    const TripCase c = GetParam();
    const DateSerial trip = dateSerial(c.year, c.month, c.dayOfMonth);
    AlmanacDay main = mainWindowContext(c.zoneOffsetHours);

    // main was refreshed for another date, so a match shows that journalMoon uses only the place
    // and the trip date, not whatever main currently shows.
    const auto moon = journalMoon(main.place(), trip);
    ASSERT_TRUE(moon.has_value());

    AlmanacDay fresh;
    fresh.observer = main.observer;
    refreshDay(fresh, trip, 15, false);
    EXPECT_EQ(moon->moonPictureId, fresh.MoonPictureId);
    EXPECT_EQ(moon->moonAge, fresh.MoonAge);
    EXPECT_EQ(moon->ratingText, fresh.RatingText);
    EXPECT_EQ(moon->dayRating, fresh.DayRating);
    // The caption text is compared only when Label14 is visible, and then as Label14's and
    // Label18's texts joined by a single space.
    EXPECT_EQ(moon->caption.visible, fresh.main.Label14.visible);
    if (fresh.main.Label14.visible) {
        EXPECT_EQ(moon->caption.text, fresh.main.Label14.text + " " + fresh.main.Label18.text);
    }
}

// Rows: January dates (rated from the previous year's table) including the new moon of 6 January 2000 and
// the full moon of 21 January 2000 and the days after them, ordinary days, year ends, the range's ends, and
// zone offsets with fractions.
INSTANTIATE_TEST_SUITE_P(TripDates, JournalMoonMatchesAlmanac,
                         ::testing::Values(TripCase{2000, 1, 6, 0}, TripCase{2000, 1, 7, 0},
                                           TripCase{2000, 1, 21, 0}, TripCase{2000, 1, 22, 0},
                                           TripCase{1999, 3, 12, 12}, TripCase{2026, 1, 1, 13},
                                           TripCase{2025, 12, 31, -5}, TripCase{2024, 2, 10, 9.5},
                                           TripCase{1901, 2, 1, 0}, TripCase{2200, 12, 31, 0},
                                           TripCase{1950, 6, 15, -12}));

// Both cases use zone offset 0 and dates in January 2000; each gives the exact caption, picture
// id, rating text and icon id expected, and the new moon's own day must also have age 0.
TEST(JournalMoon, NewAndFullMoonCaptionsAndPicturesGoToTheJournal) {
    struct Case {
        int day;
        const char* caption;
        int picture;
        const char* rating;
        int fish;
    };
    AlmanacDay main = mainWindowContext(0);
    for (const Case& c : {Case{6, "New Moon 06:12 PM", 100, "Good", 202},
                          Case{21, "Full Moon 04:40 AM", 106, "Excellent", 201}}) {
        const auto moon = journalMoon(main.place(), dateSerial(2000, 1, c.day));
        ASSERT_TRUE(moon.has_value()) << c.caption;
        EXPECT_EQ(moon->caption.text, c.caption);
        EXPECT_TRUE(moon->caption.visible) << c.caption;
        EXPECT_EQ(moon->moonPictureId, c.picture) << c.caption;
        EXPECT_EQ(moon->ratingText, c.rating);
        EXPECT_EQ(moon->ratingIconId, c.fish) << c.caption;
    }
    EXPECT_EQ(journalMoon(main.place(), dateSerial(2000, 1, 6))->moonAge, 0);
}

TEST(JournalMoon, OrdinaryDayHasNoCaption) {
    AlmanacDay main = mainWindowContext(0);
    const auto moon = journalMoon(main.place(), dateSerial(2000, 1, 14));
    ASSERT_TRUE(moon.has_value());
    EXPECT_FALSE(moon->caption.visible);
}

// moonorth is set to false on one context only, so the picture for 9 January from it must be
// mirroredPicture of the picture from an unchanged context; this shows that place() carries the
// flag into journalMoon.
TEST(JournalMoon, MirroredPicturesFollowTheMainWindow) {
    AlmanacDay main = mainWindowContext(0);
    main.moonorth = false;
    const auto moon = journalMoon(main.place(), dateSerial(2000, 1, 9));
    ASSERT_TRUE(moon.has_value());
    AlmanacDay north = mainWindowContext(0);
    const auto seenFromNorth = journalMoon(north.place(), dateSerial(2000, 1, 9));
    ASSERT_TRUE(seenFromNorth.has_value());
    EXPECT_EQ(moon->moonPictureId, mirroredPicture(seenFromNorth->moonPictureId));
}
