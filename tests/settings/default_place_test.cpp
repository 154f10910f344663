// The place every program computes with before the user stores one, and what counts as stored.
#include "default_place.h"
#include "settings_fixture.h"
#include "shared_settings.h"
#include "stored_location.h"

namespace {

using DefaultPlaceTest = EmptyStoreTest;

// The default place is 0 N, 0 W at 13 hours, and an empty store reads back equal to it.
TEST_F(DefaultPlaceTest, AnEmptyStoreHasNoPlaceAndReadsAsTheDefaultPlace) {
    EXPECT_FALSE(placeIsSet(store));
    const biteclock::ObserverLocation d = defaultPlace();
    EXPECT_EQ(d.latitudeDegrees, 0);
    EXPECT_EQ(d.northOrSouth, "N");
    EXPECT_EQ(d.longitudeDegrees, 0);
    EXPECT_EQ(d.westOrEast, "W");
    EXPECT_EQ(d.gmtHours, 13);
    const biteclock::ObserverLocation stored = storedCurrentLocation(store);
    EXPECT_TRUE(storedCurrentLocation(store) == d);
    // Keys that say nothing about the place leave it unset.
    SharedSettings s(store);
    // One setter of each kind: a flag cleared, a text, and a flag set.
    s.setTipsShown(false);
    s.setProgramFolder(QStringLiteral("/opt/biteclock"));
    s.setShowMoonIcon(true);
    EXPECT_FALSE(placeIsSet(store));
}

TEST_F(DefaultPlaceTest, ANameOrAnyOneKeyOfThePlaceIsAStoredPlace) {
    SharedSettings s(store);
    s.setCurrentLocation(QStringLiteral("Home"));
    EXPECT_TRUE(placeIsSet(store));
    s.setCurrentLocation(QString());
    // Setting the name to an empty string counts the same as never setting it.
    EXPECT_FALSE(placeIsSet(store)) << "an empty name is no name";
    for (const char* key : {"latdeg", "latmin", "NorS", "londeg", "lonmin", "WorE", "gmt", "tz"}) {
        // Runs the fixture's SetUp again before each key, so each assertion concerns one key
        // written on top of that starting store.
        SetUp();
        store.write(SettingsStore::kShared, SettingsStore::kSettings, QLatin1String(key),
                    QStringLiteral("1"));
        EXPECT_TRUE(placeIsSet(store)) << key;
    }
}

} // namespace
