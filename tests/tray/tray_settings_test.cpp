// The companion's reads of the shared settings, with its own defaults, and what it writes back.
#include "main_program_path.h"
#include "settings_store.h"
#include "tray_settings.h"
#include "tray_window_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <ostream>

namespace biteclock {
// A place as a failing check shows it.
static void PrintTo(const ObserverLocation& p, std::ostream* out) {
    *out << p.latitudeDegrees << " " << p.latitudeMinutes << " " << p.northOrSouth << ", "
         << p.longitudeDegrees << " " << p.longitudeMinutes << " " << p.westOrEast << ", GMT " << p.gmtHours;
}
} // namespace biteclock

namespace {

// The program folder's default is the running program's folder, which needs the application.
class TraySettingsTest : public ::testing::Test, protected TrayStoreFixture {
protected:
    // The settings are built over the fixture's store before anything is stored. The later tests
    // change the store and read through the same object, so values are read at call time, not
    // cached.
    TraySettings settings{store};
};

TEST_F(TraySettingsTest, AnEmptyStoreGivesTheCompanionsOwnDefaultsAndTheSharedDefaultPlace) {
    EXPECT_EQ(settings.tipsShown(), true);
    EXPECT_EQ(settings.moonNorth(), true);
    EXPECT_EQ(settings.showMoon(), true);
    EXPECT_EQ(settings.showFish(), true);
    EXPECT_EQ(settings.alarmOn(), false);
    EXPECT_EQ(settings.displayForm(), true);
    EXPECT_EQ(settings.dayType(), QStringLiteral("0"));
    EXPECT_EQ(settings.daysInAdvance(), 0);
    // With nothing stored, the program folder is the running program's folder.
    EXPECT_EQ(settings.fishPath(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(settings.noTrayNoticeGiven(), false);

    // The place every program computes with while none is stored, at its one offset.
    EXPECT_FALSE(settings.placeSet());
    // The name is copied from the result, so only the numbers and letters are compared.
    const biteclock::ObserverLocation place = settings.location();
    // Degrees and minutes of latitude, north or south, of longitude, west or east, and the offset.
    EXPECT_EQ(place, (biteclock::ObserverLocation{place.name, 0, 0, "N", 0, 0, "W", 13}));
    const PlaceZone zone = settings.zone();
    EXPECT_TRUE(zone.zoneId.isEmpty());
    EXPECT_TRUE(zone.customZone) << "not the computer's zone";
    EXPECT_EQ(zone.gmtHours, 13);
}

TEST_F(TraySettingsTest, StoredValuesAreReadAsTheMainProgramWroteThem) {
    // The offset is given as text with a leading space and is read back as 9.5.
    storePlace(sydney(" 9.5"));
    set(QStringLiteral("runalarm"), QStringLiteral("True"));
    set(QStringLiteral("showmoon"), QStringLiteral("0"));
    set(QStringLiteral("moonorth"), QStringLiteral("False"));
    set(QStringLiteral("daytype"), QStringLiteral("Good & Excellent Days"));
    set(QStringLiteral("daysinadvance"), QStringLiteral(" 5"));
    set(QStringLiteral("displayform"), QStringLiteral("0"));

    const biteclock::ObserverLocation place = settings.location();
    EXPECT_EQ(place, (biteclock::ObserverLocation{place.name, 33, 52, "S", 151, 12, "E", 9.5}));
    // Both "True"/"False" and "0" read as booleans; showfish was not stored, so it keeps its
    // default of true.
    EXPECT_EQ(settings.alarmOn(), true);
    EXPECT_EQ(settings.showMoon(), false);
    EXPECT_EQ(settings.showFish(), true);
    EXPECT_EQ(settings.moonNorth(), false);
    // The day type is kept verbatim, ampersand included.
    EXPECT_EQ(settings.dayType(), QStringLiteral("Good & Excellent Days"));
    EXPECT_EQ(settings.daysInAdvance(), 5);
    EXPECT_EQ(settings.displayForm(), false);
}

TEST_F(TraySettingsTest, AHandEditedLookAheadStaysWithinAYear) {
    set(QStringLiteral("daysinadvance"), QStringLiteral("-4"));
    // A negative look-ahead reads as 0, a huge one is capped at 366, and non-numeric text reads as
    // 0.
    EXPECT_EQ(settings.daysInAdvance(), 0);
    set(QStringLiteral("daysinadvance"), QStringLiteral("99999999"));
    EXPECT_EQ(settings.daysInAdvance(), 366);
    set(QStringLiteral("daysinadvance"), QStringLiteral("three"));
    EXPECT_EQ(settings.daysInAdvance(), 0);
}

TEST_F(TraySettingsTest, TheProgramFolderDefaultsToTheRunningCompanionsFolderAndAStoredOneWins) {
    // The test program's own folder stands for the companion's: the build folder here.
    const QString own = TraySettings::defaultFishPath();
    ASSERT_FALSE(own.isEmpty());
    EXPECT_TRUE(QDir::isAbsolutePath(own));
    EXPECT_EQ(QDir(own), QDir(QFileInfo(QCoreApplication::applicationFilePath()).absolutePath()));
    EXPECT_EQ(settings.fishPath(), own);
    // In both cases mainProgramFolder returns its first argument, cleaned, rather than the second.
    // The stored folder is created with mkpath before it is stored.
    EXPECT_EQ(mainProgramFolder(settings.fishPath(), env.path(QStringLiteral("elsewhere"))),
              QDir::cleanPath(own));

    ASSERT_EQ(QDir().mkpath(env.path(QStringLiteral("opt/biteclock"))), true);
    set(QStringLiteral("fishpath"), env.path(QStringLiteral("opt/biteclock")));
    EXPECT_EQ(settings.fishPath(), env.path(QStringLiteral("opt/biteclock")));
    EXPECT_EQ(mainProgramFolder(settings.fishPath(), own), env.path(QStringLiteral("opt/biteclock")));
}

TEST_F(TraySettingsTest, WritesUseTheStoredForms) {
    settings.setShowMoon(false);
    settings.setShowFish(true);
    settings.setDisplayForm(false);
    settings.setNoTrayNoticeGiven();
    // Booleans are written as "0" and "1", not "True" and "False", and the notice flag reads back
    // as set.
    EXPECT_EQ(stored(QStringLiteral("showmoon")), QStringLiteral("0"));
    EXPECT_EQ(stored(QStringLiteral("showfish")), QStringLiteral("1"));
    EXPECT_EQ(stored(QStringLiteral("displayform")), QStringLiteral("0"));
    EXPECT_EQ(settings.noTrayNoticeGiven(), true);
}

} // namespace
