// The data window's next high and low water after the companion's now, or why there are none.
#include "station_search.h"
#include "tide_file.h"
#include "tide_record.h"
#include "tray_window_fixture.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

class TrayTidesTest : public ::testing::Test, protected TrayWindowFixture {
protected:
    TrayTidesTest()
        : TrayWindowFixture(QDate(2024, 1, 15)) {}

    void startAt(const StoredPlace& place) {
        storePlace(place);
        set("showmoon", QStringLiteral("1"));
        set("showfish", QStringLiteral("1"));
        start();
    }

    /// The line as written here from the station's own high and low waters after the clock's now.
    static std::string expectedLine(biteclock::TideKind kind, std::int64_t now) {
        const biteclock::TideFileResult file = biteclock::loadTideTables();
        const auto near = biteclock::stationForPlace(*file.tables, 42.35, -71.05);
        biteclock::TideEventCache cache;
        const auto events = biteclock::tideEvents(*file.tables, *near->station, now, now + 3 * 86400, cache);
        for (const biteclock::TideEvent& e : events.events) {
            if (e.kind == kind && e.utcSeconds >= now) {
                // Boston in January is 5 hours behind: a tide after local midnight is tomorrow's.
                const bool tomorrow = (e.utcSeconds - 5 * 3600) / 86400 > (now - 5 * 3600) / 86400;
                return std::string(kind == biteclock::TideKind::High ? "Next high " : "Next low ") +
                       biteclock::tideClockText(e.utcSeconds, -5) + (tomorrow ? " tomorrow " : " ") +
                       biteclock::heightText(e.heightM, biteclock::HeightUnits::Metres);
            }
        }
        return {};
    }
};

TEST_F(TrayTidesTest, ACoastalPlaceShowsTheNextHighAndLowWater) {
    ASSERT_TRUE(biteclock::loadTideTables().tables) << "the tests need the installed tide file";
    startAt({.name = "Boston",
             .latDeg = " 42",
             .latMin = " 21",
             .northOrSouth = "N",
             .lonDeg = " 71",
             .lonMin = " 3",
             .westOrEast = "W",
             .gmt = "-5"});
    const TrayDataWindow& w = companion->dataWindow();
    const qint64 now = clock.nowUtcSeconds();
    EXPECT_EQ(w.nextHighLabel()->text().toStdString(), expectedLine(biteclock::TideKind::High, now));
    EXPECT_EQ(w.nextLowLabel()->text().toStdString(), expectedLine(biteclock::TideKind::Low, now));
    EXPECT_TRUE(w.nextHighLabel()->text().startsWith(QStringLiteral("Next high ")));
    EXPECT_FALSE(w.nextHighLabel()->isHidden());
    EXPECT_FALSE(w.nextLowLabel()->isHidden());
    EXPECT_TRUE(w.tideNoteLabel()->isHidden());

    // The companion runs on into the next day: showing the window again gives the tides after the
    // new now, not those of the start.
    const QString first = w.nextHighLabel()->text();
    clock.set(QDate(2024, 1, 16));
    companion->showData();
    EXPECT_EQ(companion->dataWindow().nextHighLabel()->text().toStdString(),
              expectedLine(biteclock::TideKind::High, clock.nowUtcSeconds()));
    EXPECT_NE(companion->dataWindow().nextHighLabel()->text(), first);
}

TEST_F(TrayTidesTest, AnInlandPlaceSaysItHasNoTideStation) {
    startAt({.name = "Denver",
             .latDeg = " 39",
             .latMin = " 44",
             .northOrSouth = "N",
             .lonDeg = " 104",
             .lonMin = " 59",
             .westOrEast = "W",
             .gmt = "-7"});
    const TrayDataWindow& w = companion->dataWindow();
    EXPECT_TRUE(w.nextHighLabel()->isHidden());
    EXPECT_TRUE(w.nextLowLabel()->isHidden());
    EXPECT_FALSE(w.tideNoteLabel()->isHidden());
    EXPECT_FALSE(w.tideNoteLabel()->text().isEmpty());
    if (biteclock::loadTideTables().tables) {
        EXPECT_EQ(w.tideNoteLabel()->text(), QStringLiteral("No tide station within 50 km"));
    }
}

} // namespace
