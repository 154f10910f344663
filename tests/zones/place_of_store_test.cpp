// The current place as the programs take it from the store: where it is and each date's offset.
#include "default_place.h"
#include "lake_and_pond.h"
#include "new_york_computer.h"
#include "new_york_home.h"
#include "place_of_store.h"
#include "refresh_place.h"
#include "shared_settings.h"

#include <gtest/gtest.h>

using biteclock::dateSerial;

namespace {

// Mid-January and early July 2027 fall on opposite sides of daylight saving. A zone that follows
// daylight saving gives different offsets for these two dates, while a typed offset gives the same
// value for both.
double january(const PlaceOfStore& p) {
    return p.offsets->offsetHours(dateSerial(2027, 1, 15));
}
double july(const PlaceOfStore& p) {
    return p.offsets->offsetHours(dateSerial(2027, 7, 4));
}

class PlaceOfStoreTest : public testing::Test {
protected:
    // Each test starts from empty settings files, so nothing stored by an earlier test leaks in.
    void SetUp() override { clearSettingsFiles(); }

    // A named place at 40 42' N 74 0' W.
    void storeNewYork(const QString& gmt, bool custom) {
        // 40 degrees 42 minutes is 40.7, and W makes the longitude negative. The blanks in the
        // fields must be trimmed, but the stored name keeps them; only the label is trimmed.
        storeTypedPlace(store, QStringLiteral("  Harbour "),
                        {QStringLiteral(" 40"), QStringLiteral(" 42"), QStringLiteral("N"),
                         QStringLiteral(" 74"), QStringLiteral(" 0"), QStringLiteral("W"), gmt});
        s.setCustomZone(custom);
        s.setFollowDaylight(true);
    }

    SettingsStore store;
    SharedSettings s{store};
};

// With an empty store the default place is used at its fixed 13 hours, not the New York computer's
// zone.
TEST_F(PlaceOfStoreTest, AnEmptyStoreIsTheDefaultPlaceAtItsOneOffset) {
    const PlaceOfStore p = placeOfStore(store, newYorkComputer());
    EXPECT_EQ(p.location, defaultPlace());
    EXPECT_EQ(p.observer, biteclock::observerFrom(defaultPlace()));
    EXPECT_FALSE(p.offsets->varies()) << "not the computer's zone";
    EXPECT_EQ(july(p), 13);
    EXPECT_TRUE(p.zoneId.isEmpty());
    EXPECT_TRUE(p.label.isEmpty());
}

TEST_F(PlaceOfStoreTest, APlaceWithItsOwnZoneTakesThatZonesOffsetOnEachDate) {
    storeNewYork(QStringLiteral("9.5"), true);
    s.setZoneId(QStringLiteral("Australia/Adelaide"));
    PlaceOffsetsCache cache;
    // Passing the cache makes a second call for the same place return the same offsets object. A
    // call without the cache builds a new one.
    const PlaceOfStore p = placeOfStore(store, newYorkComputer(), &cache);
    EXPECT_EQ(p.label, QStringLiteral("Harbour"));
    EXPECT_EQ(p.location.name, "  Harbour ");
    EXPECT_DOUBLE_EQ(p.observer.latitudeDeg, 40.7);
    EXPECT_DOUBLE_EQ(p.observer.longitudeDeg, -74);
    // Adelaide keeps 9.5 in July and 10.5 in its summer, January, while the observer carries the
    // stored offset.
    EXPECT_EQ(p.observer.zoneOffsetHours, 9.5) << "today's offset is the stored one";
    EXPECT_EQ(p.zoneId, QStringLiteral("Australia/Adelaide"));
    EXPECT_EQ(january(p), 10.5);
    EXPECT_EQ(july(p), 9.5);
    // A window asking again for the same place is given the offsets it already has.
    EXPECT_EQ(placeOfStore(store, newYorkComputer(), &cache).offsets, p.offsets);
    EXPECT_NE(placeOfStore(store, newYorkComputer()).offsets, p.offsets);
}

TEST_F(PlaceOfStoreTest, ATypedOffsetThatIsTheComputersFollowsTheComputerOnceRefreshed) {
    storeNewYork(QStringLiteral("-5"), true);
    // As stored the offset is typed: one offset for every date.
    const PlaceOfStore stored = placeOfStore(store, newYorkComputer());
    EXPECT_FALSE(stored.offsets->varies());
    EXPECT_EQ(july(stored), -5);
    EXPECT_TRUE(stored.zoneId.isEmpty());

    // The window's refresh takes an offset equal to the computer's as the computer's own.
    const RefreshPlace refreshed = refreshPlace(store, newYorkComputer());
    ASSERT_FALSE(refreshed.fault);
    // The refresh finds that -5 is the computer's offset and hands over the computer's zone, so
    // July becomes -4. The position is unchanged.
    const PlaceOfStore p = placeOfStore(store, refreshed, newYorkComputer());
    EXPECT_EQ(p.zoneId, QStringLiteral("America/New_York"));
    EXPECT_EQ(july(p), -4);
    EXPECT_EQ(january(p), -5);
    EXPECT_EQ(p.observer, stored.observer);

    // Another typed offset stays one offset for every date.
    s.setGmt(QStringLiteral("-6"));
    // -6 is not the computer's offset, so the refresh leaves it typed.
    const PlaceOfStore typed = placeOfStore(store, refreshPlace(store, newYorkComputer()), newYorkComputer());
    EXPECT_FALSE(typed.offsets->varies());
    EXPECT_EQ(july(typed), -6);
}

TEST_F(PlaceOfStoreTest, ASavedLocationTakesItsOwnZoneElseItsSavedOffset) {
    saveLakeAndPond(store);
    const auto lake = savedPlace(store, QStringLiteral("Lake"));
    ASSERT_TRUE(lake);
    // Lake is saved with its own zone, so July follows Chicago's daylight time at -5.
    const PlaceOfStore l = placeOfSavedLocation(store, QStringLiteral("Lake"), *lake, newYorkComputer());
    EXPECT_EQ(l.zoneId, QStringLiteral("America/Chicago"));
    EXPECT_EQ(july(l), -5);
    EXPECT_EQ(l.label, QStringLiteral("Lake"));

    const auto pond = savedPlace(store, QStringLiteral("Pond"));
    ASSERT_TRUE(pond);
    // Pond has no zone of its own, so its saved -6 holds for every date.
    const PlaceOfStore p = placeOfSavedLocation(store, QStringLiteral("Pond"), *pond, newYorkComputer());
    EXPECT_TRUE(p.zoneId.isEmpty()) << "not the computer's zone, whatever its daylight box says";
    EXPECT_EQ(july(p), -6);
}

} // namespace
