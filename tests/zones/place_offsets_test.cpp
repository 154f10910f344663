// Which offsets a place's dates take: its own zone, the computer's rules, or one fixed offset.
#include "new_york_computer.h"
#include "place_offsets.h"
#include "shared_settings.h"

#include <QSettings>
#include <gtest/gtest.h>

using biteclock::dateSerial;

namespace {

// Evaluates offsets on 15 January 2027; july uses 4 July 2027, one date either side of the
// northern changes.
double january(const biteclock::DateOffsets& o) {
    return o.offsetHours(dateSerial(2027, 1, 15));
}
double july(const biteclock::DateOffsets& o) {
    return o.offsetHours(dateSerial(2027, 7, 4));
}

} // namespace

// No zone id, Custom off and the daylight box ticked: the offsets follow the computer's New York
// rules, -5 in January and -4 in July.
TEST(PlaceOffsets, TheComputersRulesWithTheDaylightBoxTicked) {
    const auto o = placeDateOffsets({{}, false, true, -5}, newYorkComputer());
    EXPECT_TRUE(o->varies());
    EXPECT_EQ(january(*o), -5);
    EXPECT_EQ(july(*o), -4);
}

TEST(PlaceOffsets, CustomAnUntickedBoxOrAComputerWithoutRulesKeepOneOffset) {
    const biteclock::FixedTimeZoneSource noRules(std::nullopt);
    // Each case alone keeps the stored 9.5 on both dates: Custom on, the box unticked, or a source
    // built with std::nullopt.
    for (const auto& [zone, computer] :
         {std::pair<PlaceZone, const biteclock::TimeZoneSource*>{{{}, true, true, 9.5}, &newYorkComputer()},
          {{{}, false, false, 9.5}, &newYorkComputer()},
          {{{}, false, true, 9.5}, &noRules}}) {
        const auto o = placeDateOffsets(zone, *computer);
        EXPECT_FALSE(o->varies());
        EXPECT_EQ(january(*o), 9.5);
        EXPECT_EQ(july(*o), 9.5);
    }
}

TEST(PlaceOffsets, APlacesOwnZoneWinsWhereverTheComputerIs) {
    // Adelaide while the computer keeps New York, whatever "Custom" and the box say.
    for (const bool custom : {false, true}) {
        for (const bool ticked : {false, true}) {
            // The stored -5 is ignored: Adelaide's own rules give 10.5 in its January summer and
            // 9.5 in July.
            const auto o = placeDateOffsets({QStringLiteral("Australia/Adelaide"), custom, ticked, -5},
                                            newYorkComputer());
            EXPECT_EQ(january(*o), 10.5);
            EXPECT_EQ(july(*o), 9.5);
        }
    }
    // Quarter-hour zones keep their fraction: 5 h 45 min reads as 5.75.
    const auto kathmandu =
        placeDateOffsets({QStringLiteral("Asia/Kathmandu"), false, true, 0}, newYorkComputer());
    EXPECT_EQ(july(*kathmandu), 5.75);
}

TEST(PlaceOffsets, AnUnknownZoneFallsBackToTheStoredOffset) {
    // An unknown name, a path, a name with a space and blanks that trim to empty all fall back to
    // the stored 3, with no variation.
    for (const QString& bad : {QStringLiteral("Nowhere/Atlantis"), QStringLiteral("../../etc/passwd"),
                               QStringLiteral("America/New York"), QStringLiteral("  ")}) {
        const auto o =
            placeDateOffsets({bad.trimmed(), false, true, 3}, biteclock::FixedTimeZoneSource(std::nullopt));
        EXPECT_FALSE(o->varies()) << bad.toStdString();
        EXPECT_EQ(july(*o), 3);
    }
}

TEST(PlaceOffsets, TheStoreGivesTheZoneTheBoxesAndTheOffsetPassedIn) {
    SettingsStore store;
    // Clears the shared INI file first so values left by earlier runs cannot change the expected
    // zones.
    QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Biteclock"), SettingsStore::kShared)
        .clear();
    // No place stored: the default place keeps its one offset, whatever the computer's zone.
    EXPECT_EQ(storedPlaceZone(store, 13), (PlaceZone{{}, true, false, 13}));
    SharedSettings s(store);
    // Once a latitude is stored, the place follows the computer: Custom off, box ticked.
    s.setLatitudeDegrees(QStringLiteral(" 40"));
    EXPECT_EQ(storedPlaceZone(store, -5), (PlaceZone{{}, false, true, -5}));
    // The zone id and both boxes read back as set, while the offset still comes from the argument.
    s.setZoneId(QStringLiteral("Australia/Adelaide"));
    s.setCustomZone(true);
    s.setFollowDaylight(false);
    EXPECT_EQ(storedPlaceZone(store, 10.5),
              (PlaceZone{QStringLiteral("Australia/Adelaide"), true, false, 10.5}));
}

TEST(PlaceOffsets, TheCacheKeepsANamedZoneUntilThePlaceChanges) {
    PlaceOffsetsCache cache;
    const PlaceZone adelaide{QStringLiteral("Australia/Adelaide"), false, true, 10.5};
    const auto first = cache.offsetsFor(adelaide, newYorkComputer());
    // The same place asked again returns the same shared pointer.
    EXPECT_EQ(cache.offsetsFor(adelaide, newYorkComputer()), first);
    const auto other = cache.offsetsFor({QStringLiteral("Europe/Moscow"), false, true, 3}, newYorkComputer());
    EXPECT_NE(other, first);
    EXPECT_EQ(july(*other), 3);
    // The computer's own rules are the source's, worked out once for every window.
    EXPECT_EQ(cache.offsetsFor({{}, false, true, -5}, newYorkComputer()), newYorkComputer().dateOffsets());
}
