// The new and full moon table, and the phase, age, picture, rating and captions read from it.
#include "almanac_contexts.h"
#include "almanac_day.h"
#include "daily_refresh.h"
#include "lunation_reference.h"
#include "moon_phase.h"
#include "phase_table.h"

#include <gtest/gtest.h>
#include <string>

namespace biteclock {
namespace {

/// A context at 0 N 0 E on Universal Time whose phase table was computed on `date`.
AlmanacDay withTableFrom(AlmanacFlavour flavour, DateSerial date) {
    AlmanacDay day = contextAt(flavour, 0, 0, 0);
    day.AlmanacDate = date;
    // calcmoontime builds the phase table from AlmanacDate, so the date has to be set before the
    // call.
    day.calcmoontime();
    return day;
}

// The table follows whichever date the latest calcmoontime call saw: with a 10-hour offset the
// 2000 table opens on the new moon of 8 December 1999 at 08:33 AM, and a second call for a 1999
// date replaces every slot with what computePhaseTable gives for 1999 at the same offset.
TEST(Calcmoontime, TheLastCallDecidesTheTable) {
    AlmanacDay day = contextAt(Main, 0, 0, 10);
    day.AlmanacDate = dateSerial(2000, 7, 1);
    day.calcmoontime();
    EXPECT_EQ(day.phases.year, 2000);
    EXPECT_EQ(calendarDate(*day.phases.NewMoonDate[0]), (CalendarDate{1999, 12, 8}));
    EXPECT_EQ(day.phases.NewMoonText[0], "08:33 AM");
    day.AlmanacDate = dateSerial(1999, 7, 1);
    day.calcmoontime();
    EXPECT_EQ(day.phases.year, 1999);
    const PhaseTable expected = computePhaseTable(1999, 10);
    EXPECT_EQ(day.phases.NewMoonDate, expected.NewMoonDate);
    EXPECT_EQ(day.phases.FullMoonDate, expected.FullMoonDate);
    EXPECT_EQ(day.phases.NewMoonText, expected.NewMoonText);
}

// A snapshot of the fields calcmoon writes, so that ratings from two contexts can be compared
// field by field.
struct Rated {
    std::int16_t daysToNew, daysToFull, age, picture, rating;
    std::string text, colour;
};

// Rates the date against whatever table the context already holds; calcmoontime is not called, so
// the table is left as it was.
Rated ratedOn(AlmanacDay& day, DateSerial date) {
    day.AlmanacDate = date;
    day.calcmoon();
    return {day.DaysToNewMoon, day.DaysToFullMoon, day.MoonAge,     day.MoonPictureId,
            day.DayRating,     day.RatingText,     day.RatingColour};
}

// Builds a fresh context whose table comes from the year tableYearFor picks for the date, then
// rates the date from that table alone.
Rated ratedFromItsOwnTable(AlmanacFlavour flavour, const Observer& observer, DateSerial date) {
    AlmanacDay fresh(flavour);
    fresh.observer = observer;
    const CalendarDate c = calendarDate(date);
    // 29 February becomes 28 so the built date stays valid whatever year tableYearFor returns.
    fresh.AlmanacDate = dateSerial(tableYearFor(c), c.month, c.month == 2 && c.day == 29 ? 28 : c.day);
    fresh.calcmoontime();
    return ratedOn(fresh, date);
}

// OnlyEventDays compares only whether each count is zero, that is, whether the date is itself a
// new or full moon day, for tables that count to different events.
enum class Counts { Exact, OnlyEventDays };

void expectSameRating(const Rated& a, const Rated& b, DateSerial date, Counts counts = Counts::Exact) {
    if (counts == Counts::Exact) {
        EXPECT_EQ(a.daysToNew, b.daysToNew) << date;
        EXPECT_EQ(a.daysToFull, b.daysToFull) << date;
    } else {
        EXPECT_EQ(a.daysToNew == 0, b.daysToNew == 0) << date;
        EXPECT_EQ(a.daysToFull == 0, b.daysToFull == 0) << date;
    }
    EXPECT_EQ(a.age, b.age) << date;
    EXPECT_EQ(a.picture, b.picture) << date;
    EXPECT_EQ(a.rating, b.rating) << date;
    EXPECT_EQ(a.text, b.text) << date;
    EXPECT_EQ(a.colour, b.colour) << date;
}

TEST(Calcmoon, DatesBeyondTheTableAreRatedFromTheirOwnYearsTable) {
    const Observer observer = observerFromDegrees(0, 0, 0);
    for (AlmanacFlavour flavour : {Main, Tray}) {
        AlmanacDay day(flavour);
        day.observer = observer;
        day.AlmanacDate = dateSerial(2000, 12, 28);
        day.calcmoontime();
        // Slot 29 is the last full moon the test reads from the table; 28 December 2000 plus 60
        // days is 26 February 2001, which lies past it.
        const DateSerial lastFull = *day.phases.FullMoonDate[29];
        // Sixty days on from late December, and every date past the table's last full moon.
        const DateSerial sixtyDaysOn = dateSerial(2000, 12, 28) + 60;
        ASSERT_GT(sixtyDaysOn, lastFull);
        expectSameRating(ratedOn(day, sixtyDaysOn), ratedFromItsOwnTable(flavour, observer, sixtyDaysOn),
                         sixtyDaysOn);
        // From three days before that full moon to seventy after it, each date must rate as its
        // own year's table rates it.
        for (DateSerial d = lastFull - 3; d <= lastFull + 70; ++d) {
            expectSameRating(ratedOn(day, d), ratedFromItsOwnTable(flavour, observer, d), d);
        }
        // The context's table stays the one computed.
        EXPECT_EQ(day.phases.year, 2000);
        EXPECT_EQ(day.phases.FullMoonDate[29], lastFull);
    }
}

TEST(Calcmoon, JanuaryDateWithItsOwnYearsTableIsRatedFromThePreviousYear) {
    const Observer observer = observerFromDegrees(40.7, -74, -4);
    AlmanacDay day(Main);
    day.observer = observer;
    // The context's table is computed once for 2001 and then used for every January date below.
    day.AlmanacDate = dateSerial(2001, 6, 1);
    day.calcmoontime();
    // The last week of January lies after the year's second new moon, so its own table places it too:
    // both tables give the same day, counted to different full moons.
    for (DateSerial d = dateSerial(2001, 1, 1); d <= dateSerial(2001, 1, 31); ++d) {
        expectSameRating(ratedOn(day, d), ratedFromItsOwnTable(Main, observer, d), d, Counts::OnlyEventDays);
    }
    EXPECT_EQ(day.phases.year, 2001);
}

TEST(Calcmoon, FirstDaysOf1901AreRatedLikeAnyOther) {
    // 1 to 24 January 1901 lie within 390 days of the table's unwritten slots' old zero date.
    const PhaseTable table1900 = computePhaseTable(1900, 0);
    AlmanacDay day = contextAt(Main, 0, 0, 0);
    int previousAge = -1;
    for (int dom = 1; dom <= 24; ++dom) {
        const DateSerial date = dateSerial(1901, 1, dom);
        refreshDay(day, date, 1, false);
        const auto place = testing::lunationPlace(table1900, date);
        ASSERT_TRUE(place.has_value());
        const auto expected =
            ratePhase(place->daysToNewMoon, place->daysToFullMoon, place->daysSinceNewMoon, true);
        ASSERT_TRUE(expected.has_value());
        EXPECT_EQ(day.MoonAge, place->daysSinceNewMoon) << dom;
        EXPECT_EQ(day.MoonAge, expected->moonAge) << dom;
        EXPECT_EQ(day.MoonPictureId, expected->moonPictureId) << dom;
        EXPECT_EQ(day.DayRating, expected->dayRating) << dom;
        EXPECT_EQ(day.RatingText, ratingGrade(day.DayRating)->text) << dom;
        // The age climbs by one a day or drops back to 0 on a new moon day; previousAge starts at
        // -1 so the first day is not checked.
        if (previousAge >= 0) {
            EXPECT_TRUE(day.MoonAge == previousAge + 1 || day.MoonAge == 0) << dom;
        }
        previousAge = day.MoonAge;
    }
}

// 2000 in Greenwich: new moon 6 January at 06:12 PM, full moon 21 January at 04:40 AM.
TEST(Calcmoon, NewMoonDay) {
    AlmanacDay day = contextAt(Main, 0, 0, 0);
    refreshDay(day, dateSerial(2000, 1, 6), 1, false);
    EXPECT_EQ(day.DaysToNewMoon, 0);
    EXPECT_EQ(day.MoonAge, 0);
    // Picture 100 is the new moon and 106 the full moon, as the next test shows.
    EXPECT_EQ(day.MoonPictureId, 100);
    EXPECT_EQ(day.DayRating, 66);
    EXPECT_EQ(day.RatingText, "Good");
    EXPECT_EQ(day.RatingColour, "65280");
    EXPECT_EQ(day.main.Label14, (Caption{"New Moon", true}));
    EXPECT_EQ(day.main.Label18, (Caption{"06:12 PM", true}));
    EXPECT_EQ(day.RatingIconId, 0); // the main program has no fish icons
}

TEST(Calcmoon, FullMoonDayAndTheDayAfter) {
    AlmanacDay day = contextAt(Main, 0, 0, 0);
    refreshDay(day, dateSerial(2000, 1, 21), 1, false);
    EXPECT_EQ(day.DaysToFullMoon, 0);
    EXPECT_EQ(day.MoonPictureId, 106);
    EXPECT_EQ(day.RatingText, "Excellent");
    EXPECT_EQ(day.RatingColour, "12582912");
    EXPECT_EQ(day.main.Label14, (Caption{"Full Moon", true}));
    EXPECT_EQ(day.main.Label18, (Caption{"04:40 AM", true}));

    // The day after the full moon keeps the full moon picture, yet its rating falls to Fair and
    // both captions are hidden.
    refreshDay(day, dateSerial(2000, 1, 22), 1, false);
    EXPECT_EQ(day.MoonPictureId, 106);
    EXPECT_EQ(day.RatingText, "Fair");
    EXPECT_FALSE(day.main.Label14.visible);
    EXPECT_FALSE(day.main.Label18.visible);
}

TEST(Calcmoon, CaptionsLeftAloneWithoutShowPhaseLabels) {
    // A table computed from a mid-1999 date covers the January 2000 moons that the test rates.
    AlmanacDay day = withTableFrom(Main, dateSerial(1999, 6, 1));
    day.main.Label14 = {"before", false};
    day.main.Label18 = {"before", true};
    // With ShowPhaseLabels off, calcmoon still counts and rates the day but leaves both captions
    // untouched, visible flag included.
    day.ShowPhaseLabels = false;
    day.AlmanacDate = dateSerial(2000, 1, 6);
    day.calcmoon();
    EXPECT_EQ(day.main.Label14, (Caption{"before", false}));
    EXPECT_EQ(day.main.Label18, (Caption{"before", true}));
    EXPECT_EQ(day.DaysToNewMoon, 0);
    EXPECT_EQ(day.RatingText, "Good");
}

TEST(Calcmoon, JournalCaptionIsUsedOnce) {
    AlmanacDay day = withTableFrom(Main, dateSerial(1999, 6, 1));
    day.ShowPhaseLabels = true;
    day.main.Label14 = {"main", true};
    // While JournalPhaseLabel is set, one call writes the journal caption as name and time
    // together, clears the flag and leaves the main window's caption alone.
    day.JournalPhaseLabel = true;
    day.AlmanacDate = dateSerial(2000, 1, 6);
    day.calcmoon();
    EXPECT_EQ(day.journal.Label14, (Caption{"New Moon 06:12 PM", true}));
    EXPECT_FALSE(day.JournalPhaseLabel);
    EXPECT_EQ(day.main.Label14, (Caption{"main", true}));

    // The next call writes the main window again.
    day.AlmanacDate = dateSerial(2000, 1, 21);
    day.calcmoon();
    EXPECT_EQ(day.main.Label14, (Caption{"Full Moon", true}));
    EXPECT_EQ(day.journal.Label14, (Caption{"New Moon 06:12 PM", true}));

    // Raising the flag again writes the journal once more; on a day with no event the journal
    // caption is hidden.
    day.JournalPhaseLabel = true;
    day.calcmoon();
    EXPECT_EQ(day.journal.Label14, (Caption{"Full Moon 04:40 AM", true}));
    day.JournalPhaseLabel = true;
    day.AlmanacDate = dateSerial(2000, 1, 22);
    day.calcmoon();
    EXPECT_FALSE(day.journal.Label14.visible);
}

TEST(Calcmoon, TrayCaptionAndFishIcon) {
    AlmanacDay day = withTableFrom(Tray, dateSerial(1999, 6, 1));
    day.AlmanacDate = dateSerial(2000, 1, 6);
    day.calcmoon();
    // The tray caption puts a colon and two blanks between the event name and its time; the fish
    // icon is 202 on the Good new moon day and 201 on the Excellent full moon day.
    EXPECT_EQ(day.tray.Label14, (Caption{"New Moon:  06:12 PM", true}));
    EXPECT_EQ(day.RatingIconId, 202);
    day.AlmanacDate = dateSerial(2000, 1, 21);
    day.calcmoon();
    EXPECT_EQ(day.tray.Label14, (Caption{"Full Moon:  04:40 AM", true}));
    EXPECT_EQ(day.RatingIconId, 201);

    // Looking ahead leaves the caption alone.
    day.lookAhead = true;
    day.AlmanacDate = dateSerial(2000, 1, 22);
    day.calcmoon();
    EXPECT_EQ(day.tray.Label14, (Caption{"Full Moon:  04:40 AM", true}));
    EXPECT_EQ(day.RatingText, "Fair");
    EXPECT_EQ(day.RatingIconId, 203);
    // Clearing lookAhead and rating the same date again hides the caption.
    day.lookAhead = false;
    day.calcmoon();
    EXPECT_FALSE(day.tray.Label14.visible);
}

TEST(Calcmoon, TrayFishIconFollowsEveryGrade) {
    AlmanacDay day = withTableFrom(Tray, dateSerial(2000, 6, 1));
    day.lookAhead = true;
    int seen = 0;
    for (DateSerial d = dateSerial(2000, 2, 1); d <= dateSerial(2000, 12, 31); ++d) {
        day.AlmanacDate = d;
        day.calcmoon();
        const auto grade = ratingGrade(day.DayRating);
        ASSERT_TRUE(grade.has_value());
        EXPECT_EQ(day.RatingIconId, grade->fishIconId) << d;
        // Icons 201 to 204 set bits 0 to 3, for example 203 sets bit 2, so 0xF shows all four
        // icons appeared over the year.
        seen |= 1 << (grade->fishIconId - 201);
    }
    EXPECT_EQ(seen, 0xF);
}

TEST(Calcmoon, SouthernPicturesAreMirrored) {
    AlmanacDay north = contextAt(Main, -33.87, 151.2, 11);
    AlmanacDay south = contextAt(Main, -33.87, 151.2, 11);
    // Both contexts stand at the same southern place; only moonorth differs, so it alone decides
    // the mirroring, while rating and age stay equal.
    south.moonorth = false;
    north.AlmanacDate = south.AlmanacDate = dateSerial(2000, 6, 1);
    north.calcmoontime();
    south.calcmoontime();
    for (DateSerial d = dateSerial(2000, 3, 1); d <= dateSerial(2000, 4, 30); ++d) {
        north.AlmanacDate = south.AlmanacDate = d;
        north.calcmoon();
        south.calcmoon();
        EXPECT_EQ(south.MoonPictureId, mirroredPicture(north.MoonPictureId)) << d;
        EXPECT_EQ(south.DayRating, north.DayRating) << d;
        EXPECT_EQ(south.MoonAge, north.MoonAge) << d;
    }
}

} // namespace
} // namespace biteclock
