// The main window shows the displayed day's tides at the stored place, the day timeline under the
// graph, and the settings panel's tide station choice pins a station.
#include "day_timeline.h"
#include "station_search.h"
#include "text_fit.h"
#include "tide_file.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Each test stores its place first and only then opens the window, so the window computes from
// that place. The helpers below read the open window and are valid only after open(), openActive()
// or openWithPanel().
class MainWindowTidesTest : public WindowTest {
protected:
    /// Stores Boston, 42 21' N, 71 3' W, five hours behind Greenwich.
    void storeBoston() {
        // Seven strings in the stored form: degrees and minutes with a leading space, the
        // hemisphere letters, then the signed offset in hours. " 42", " 21", "N" is 42°21' N, and
        // "-5" puts Boston five hours behind Greenwich.
        storeTypedPlace(store, QStringLiteral("Boston"),
                        {QStringLiteral(" 42"), QStringLiteral(" 21"), QStringLiteral("N"),
                         QStringLiteral(" 71"), QStringLiteral(" 3"), QStringLiteral("W"),
                         QStringLiteral("-5")});
    }
    /// Stores Denver, far from any sea.
    void storeDenver() {
        // No station lies within 50 km of Denver, so the window has no tide day here; that is the
        // case the inland test checks.
        storeTypedPlace(store, QStringLiteral("Denver"),
                        {QStringLiteral(" 39"), QStringLiteral(" 44"), QStringLiteral("N"),
                         QStringLiteral(" 104"), QStringLiteral(" 59"), QStringLiteral("W"),
                         QStringLiteral("-7")});
    }

    static std::shared_ptr<const biteclock::TideTables> tables() {
        // A null pointer means no tide tables were loaded. Most tests assert on it, while the
        // inland test checks the no-station wording only when tables exist.
        return biteclock::loadTideTables().tables;
    }

    const DayView& view() const { return window->dayView(); }
    /// The station's line as one line (the label breaks it after commas).
    QString stationLine() const {
        // Joined with spaces so that startsWith and endsWith can test the station name at the
        // front and the " km" distance at the end as one line.
        return view().tideStation->text().replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
};

TEST_F(MainWindowTidesTest, ACoastalPlaceShowsItsHighsAndLowsWithTheStation) {
    ASSERT_TRUE(tables()) << "the installed harmonics file is needed";
    storeBoston();
    open();
    const auto& day = window->almanac().tideDay;
    ASSERT_TRUE(day);
    const QStringList lines = view().tideTimes->text().split(QLatin1Char('\n'));
    // One text line for each tide event, so the label and the computed day must agree in count. At
    // least three events are expected for a coastal day.
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(day->events.size()));
    ASSERT_GE(lines.size(), 3);
    for (const QString& line : lines) {
        // The pattern accepts, for example, "High 07:42 AM 2.95 m" or "Low 01:10 PM -0.12 m". The
        // word, a two-digit 12-hour time and a signed height with two decimals are all required.
        EXPECT_TRUE(line.contains(
            QRegularExpression(QStringLiteral("^(High|Low) \\d\\d:\\d\\d (AM|PM) -?\\d+\\.\\d\\d m$"))))
            << line.toStdString();
    }
    EXPECT_TRUE(lines.join(QString()).contains(QStringLiteral("High")));
    EXPECT_TRUE(lines.join(QString()).contains(QStringLiteral("Low")));
    EXPECT_TRUE(view().tideStation->isVisible());
    EXPECT_TRUE(stationLine().startsWith(QString::fromStdString(day->station().name) + QStringLiteral(", ")));
    EXPECT_TRUE(stationLine().endsWith(QStringLiteral(" km")));
    EXPECT_TRUE(view().tideFootnote->isVisible());
    EXPECT_EQ(view().tideFootnote->text(), QStringLiteral("Not for navigation"));

    // The timeline under the graph draws the same tides, and the present minute on today only.
    const DayTimelineData& timeline = view().timeline->data();
    EXPECT_TRUE(view().timeline->isVisible());
    EXPECT_EQ(timeline.tideEvents.size(), day->events.size());
    EXPECT_FALSE(timeline.tideCurve.empty());
    EXPECT_TRUE(timeline.sunriseMinute && timeline.sunsetMinute);
    ASSERT_TRUE(timeline.nowMinute);
    // Worked number: noon UTC less Boston's five hours is 7 AM, and 7 × 60 = 420 minutes into the
    // local day.
    EXPECT_EQ(*timeline.nowMinute, (12 - 5) * 60); // noon UTC is 7 AM in Boston
    const biteclock::UtcSeconds todayStart = day->dayStartUtc;
    enterDate(16, 3, 2000);
    EXPECT_FALSE(view().timeline->data().nowMinute);
    ASSERT_TRUE(window->almanac().tideDay);
    // Entering the next day clears the present minute, because it is shown on today only. It also
    // moves the tide day's start forward by exactly one day of 86400 seconds.
    EXPECT_EQ(window->almanac().tideDay->dayStartUtc, todayStart + 86400);
}

TEST_F(MainWindowTidesTest, AnInlandPlaceSaysItHasNoStation) {
    storeDenver();
    open();
    EXPECT_FALSE(window->almanac().tideDay);
    // The "No tide station within 50 km" text is checked only when tables loaded. The hidden
    // station line, the hidden footnote and the empty curve are checked either way.
    if (tables()) {
        EXPECT_EQ(view().tideTimes->text(), QStringLiteral("No tide station within 50 km"));
        EXPECT_EQ(view().timeline->data().noCurveText, QStringLiteral("No tide station within 50 km"));
    }
    EXPECT_FALSE(view().tideStation->isVisible());
    EXPECT_FALSE(view().tideFootnote->isVisible());
    EXPECT_TRUE(view().timeline->data().tideCurve.empty());
}

TEST_F(MainWindowTidesTest, ThePanelListsTheNearestStationsAndPinsTheChosenOne) {
    const auto t = tables();
    ASSERT_TRUE(t);
    storeBoston();
    MainWindow& w = openWithPanel();
    QComboBox* list = panel().tideStationList;
    ASSERT_GE(list->count(), 3);
    EXPECT_EQ(list->itemText(0), QStringLiteral("Nearest (automatic)"));
    EXPECT_EQ(list->currentIndex(), 0);
    // Boston in decimal degrees: 42 + 21/60 = 42.35 north, and west longitude is negative, so -(71
    // + 3/60) = -71.05.
    const auto near = biteclock::nearestStations(*t, 42 + 21 / 60.0, -(71 + 3 / 60.0), 10, 100);
    std::vector<biteclock::NearStation> numbered;
    for (const auto& n : near) {
        // Only stations with an id are kept, because the list's entries carry the id as item data.
        // The expected list is filtered the same way.
        if (!n.station->id.empty()) {
            numbered.push_back(n);
        }
    }
    // The count is one less than the list's because of the leading "Nearest (automatic)" entry.
    ASSERT_EQ(static_cast<std::size_t>(list->count() - 1), numbered.size());
    for (int i = 1; i < list->count(); ++i) {
        const auto& n = numbered[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(list->itemData(i).toString(), QString::fromStdString(n.station->id));
        EXPECT_TRUE(
            list->itemText(i).startsWith(QString::fromStdString(n.station->name) + QStringLiteral(", ")));
        EXPECT_EQ(list->itemText(i).contains(QStringLiteral(" (offsets from ")), n.station->isSubordinate());
        if (i > 1) {
            // Entries after the automatic one run from nearest to farthest; equal distances are
            // allowed.
            EXPECT_LE(numbered[static_cast<std::size_t>(i - 2)].distanceKm, n.distanceKm);
        }
    }

    // The third nearest, chosen with the keys and stored with Ok.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    // Three Down presses from index 0 land on index 3, which is numbered[2], the third nearest
    // station.
    QTest::keyClick(list, Qt::Key_Down);
    const QString chosen = list->currentData().toString();
    EXPECT_EQ(chosen, QString::fromStdString(numbered[2].station->id));
    QTest::mouseClick(panel().Command4, Qt::LeftButton);
    EXPECT_EQ(shared("tidestation"), chosen);
    ASSERT_TRUE(w.almanac().tideDay);
    // After Command4 the pin is both stored and used: the window's tide day now comes from the
    // chosen station.
    EXPECT_EQ(QString::fromStdString(w.almanac().tideDay->station().id), chosen);
    EXPECT_TRUE(stationLine().startsWith(QString::fromStdString(numbered[2].station->name)));

    // Reopened, the panel shows the pin; "Nearest (automatic)" clears it.
    w.mnualarm->trigger();
    settle();
    EXPECT_EQ(list->currentData().toString(), chosen);
    list->setFocus();
    // Home returns to "Nearest (automatic)". Storing that clears the pin to an empty string, and
    // the window falls back to the nearest station, numbered[0].
    QTest::keyClick(list, Qt::Key_Home);
    EXPECT_EQ(list->currentIndex(), 0);
    QTest::mouseClick(panel().Command4, Qt::LeftButton);
    EXPECT_EQ(shared("tidestation"), QString());
    EXPECT_EQ(w.almanac().tideDay->station().id, numbered[0].station->id);
}

// A pin far outside the nearby search still appears as the current choice. Showing it does not
// count as an unstored change in the panel.
TEST_F(MainWindowTidesTest, APinnedStationFarAwayIsStillTheShownChoice) {
    const auto t = tables();
    ASSERT_TRUE(t);
    storeBoston();
    const auto sanFrancisco = biteclock::stationsNamed(*t, "San Francisco, San Francisco Bay", 1);
    ASSERT_FALSE(sanFrancisco.empty());
    SharedSettings(store).setTideStation(QString::fromStdString(sanFrancisco.front()->id));
    openWithPanel();
    QComboBox* list = panel().tideStationList;
    EXPECT_EQ(list->currentData().toString(), QString::fromStdString(sanFrancisco.front()->id));
    EXPECT_TRUE(list->currentText().startsWith(QString::fromStdString(sanFrancisco.front()->name)));
    EXPECT_FALSE(panel().hasUnstoredChanges());

    // Other coordinates typed in: the list follows them and keeps the pin.
    type(panel().Text30, QStringLiteral("37"));
    // New coordinates refill the list around them, yet the pinned entry stays current and is the
    // first entry carrying that id.
    type(panel().Text15, QStringLiteral("122"));
    EXPECT_EQ(list->currentData().toString(), QString::fromStdString(sanFrancisco.front()->id));
    EXPECT_EQ(list->findData(QString::fromStdString(sanFrancisco.front()->id)), list->currentIndex());
    EXPECT_GT(list->count(), 2);
}

TEST_F(MainWindowTidesTest, TheTideTextsAreShownWhole) {
    storeBoston();
    openActive();
    // Shrunk to the minimum size hint, the tightest layout, before texts are checked for clipping,
    // both with the panel closed and with it open.
    window->resize(window->minimumSizeHint());
    QApplication::processEvents();
    EXPECT_EQ(clippedTexts(window.get()), QStringList());
    window->mnualarm->trigger();
    settle();
    EXPECT_EQ(clippedTexts(window.get()), QStringList());
}

} // namespace
