// The "Your trips" charts and their footnote under a dark desktop palette, and the windows of the
// journal carrying the application's icon.
#include "almanac_day.h"
#include "colour_contrast.h"
#include "daily_refresh.h"
#include "dark_palette.h"
#include "date_serial.h"
#include "desktop_identity.h"
#include "journal_window.h"
#include "recording_file_chooser.h"
#include "recording_services.h"
#include "trip_group_chart.h"
#include "trip_stats_view.h"
#include "trips_fixture.h"
#include "trips_window.h"

#include <QAbstractAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QStyle>
#include <QTabWidget>
#include <memory>

namespace {

using colour_contrast::kText;
using colour_contrast::ratio;

// Builds on the trips folder of TripsFolderTest. The window is held by a unique_ptr, so a test can
// destroy it and open a fresh one under a new palette.
class TripChartsPaletteTest : public trips_test::TripsFolderTest {
protected:
    /// Enough trips for some groups to have bars and others too few for one.
    TripStatsView& openStats() {
        // 24 trips, enough that some groups get a bar and others are left with too few trips for
        // one.
        writeYearOfTrips(24);
        window = std::make_unique<TripsWindow>(
            folder, [this] { return place; }, messages, files);
        // Events are processed after the stats tab is chosen, so the view and its charts exist and
        // are set out before they are read. The returned reference is only good while window
        // lives.
        window->show();
        window->tabs()->setCurrentWidget(window->statsView());
        QCoreApplication::processEvents();
        return *window->statsView();
    }

    /// Every colour a chart draws words or bars in, against the background they are drawn on.
    static void expectReadable(TripGroupChart* chart, const QColor& window) {
        SCOPED_TRACE(chart->objectName().toStdString());
        const QColor background = chart->chart()->backgroundBrush().color();
        // The chart's background must equal the window colour passed in. Every check below
        // measures its contrast against that background.
        EXPECT_EQ(background, window) << "the window's colour, not a light theme's";
        EXPECT_GE(ratio(chart->chart()->titleBrush().color(), background), kText);
        for (QAbstractAxis* axis : chart->chart()->axes()) {
            EXPECT_GE(ratio(axis->labelsBrush().color(), background), kText);
            EXPECT_GE(ratio(axis->titleBrush().color(), background), kText);
        }
        // The visible plain text items in the scene are counted and must match noteTexts. This way
        // every note drawn was checked, and there is none that the chart does not know of.
        int notes = 0;
        for (QGraphicsItem* item : chart->scene()->items()) {
            if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item);
                text != nullptr && text->isVisible()) {
                ++notes;
                EXPECT_GE(ratio(text->brush().color(), background), kText) << text->text().toStdString();
            }
        }
        EXPECT_EQ(notes, chart->noteTexts().size());
        // In a void helper, ASSERT_NE returns from the helper only, and the calling test goes on.
        auto* bars = qobject_cast<QBarSeries*>(chart->chart()->series().constFirst());
        ASSERT_NE(bars, nullptr);
        // Bars are held to the graphics contrast threshold, not to the text one.
        EXPECT_GE(ratio(bars->barSets().constFirst()->color(), background), colour_contrast::kGraphics);
        // As drawn: the corner is the window's colour.
        const QImage image = chart->grab().toImage();
        // The grabbed pixel at (1,1) shows that the colour actually drawn in the corner matches
        // the brush.
        EXPECT_EQ(image.pixelColor(1, 1), background);
    }

    static QLabel* footnote(TripStatsView& view) {
        return view.findChild<QLabel*>(QStringLiteral("statsFootnote"));
    }

    RecordingMessageService messages;
    RecordingFileChooser files;
    std::unique_ptr<TripsWindow> window;
};

TEST_F(TripChartsPaletteTest, UnderADarkPaletteTheChartsAndTheFootnoteRead) {
    // Breeze Dark, and a dark scheme whose hint colour is too faint to read as it is.
    for (const QPalette& palette : {test_palette::breezeDark(), test_palette::darkWithFaintHints()}) {
        // The palette is set up inside the loop, so each palette is set for one pass only.
        const test_palette::ApplicationPalette dark(palette);
        TripStatsView& view = openStats();
        bool someGroupWithoutBar = false;
        // Across all three groupings, at least one group must lack a bar, so that the words drawn
        // in place of a bar have been checked too.
        for (const auto grouping : {TripStatsView::Grouping::Prediction, TripStatsView::Grouping::MoonPhase,
                                    TripStatsView::Grouping::FishingPeriod}) {
            view.setGrouping(grouping);
            // Both dark palettes are expected to give this same window colour.
            expectReadable(view.shareChart(), QColor(0x2a, 0x2e, 0x32));
            expectReadable(view.quantityChart(), QColor(0x2a, 0x2e, 0x32));
            const auto& values = view.shareChart()->barValues();
            someGroupWithoutBar = someGroupWithoutBar || std::any_of(values.begin(), values.end(),
                                                                     [](const std::optional<double>& value) {
                                                                         return !value.has_value();
                                                                     });
        }
        // Some group has too few trips for a bar: its words were checked too.
        EXPECT_TRUE(someGroupWithoutBar);
        EXPECT_TRUE(std::any_of(view.shareChart()->barValues().begin(), view.shareChart()->barValues().end(),
                                [](const std::optional<double>& value) { return value.has_value(); }));
        QLabel* note = footnote(view);
        ASSERT_NE(note, nullptr);
        EXPECT_FALSE(note->text().isEmpty());
        EXPECT_GE(ratio(note->palette().color(QPalette::WindowText), note->palette().color(QPalette::Window)),
                  kText);
        // The window is destroyed before the next palette, so openStats builds a new window under
        // it. After this, view refers to nothing.
        window.reset();
    }
}

TEST_F(TripChartsPaletteTest, OpenChartsFollowASwitchFromALightToADarkPalette) {
    const test_palette::ApplicationPalette light(QApplication::style()->standardPalette());
    TripStatsView& view = openStats();
    // A lightness above 200 confirms the chart started out light, so the dark checks below do test
    // a switch.
    EXPECT_GT(view.shareChart()->chart()->backgroundBrush().color().lightness(), 200);
    const QColor lightBar =
        qobject_cast<QBarSeries*>(view.shareChart()->chart()->series().constFirst())->barSets()[0]->color();

    // The palette changes while the window is open. The same charts and footnote must follow it
    // without being rebuilt.
    test_palette::setApplicationPalette(test_palette::darkWithFaintHints());
    expectReadable(view.shareChart(), QColor(0x2a, 0x2e, 0x32));
    expectReadable(view.quantityChart(), QColor(0x2a, 0x2e, 0x32));
    QLabel* note = footnote(view);
    EXPECT_EQ(note->palette().color(QPalette::Window), QColor(0x2a, 0x2e, 0x32));
    EXPECT_GE(ratio(note->palette().color(QPalette::WindowText), note->palette().color(QPalette::Window)),
              kText);
    // The bars keep their blue, only as light as the dark window needs.
    const QColor darkBar =
        qobject_cast<QBarSeries*>(view.shareChart()->chart()->series().constFirst())->barSets()[0]->color();
    // Blue must still be stronger than red, and the bar may only grow lighter than it was under
    // the light palette.
    EXPECT_GT(darkBar.blue(), darkBar.red());
    EXPECT_GE(darkBar.lightness(), lightBar.lightness());
}

TEST_F(TripChartsPaletteTest, TheTripsAndJournalWindowsCarryTheApplicationsIcon) {
    setDesktopIdentity(QStringLiteral("biteclock"));
    const QIcon application = QGuiApplication::windowIcon();
    // setDesktopIdentity must have given the application an icon. Otherwise the comparison below
    // would prove nothing.
    ASSERT_FALSE(application.isNull());
    openStats();
    biteclock::AlmanacDay almanac;
    // The journal is built from an almanac refreshed for a set day and a fixed clock, so the
    // window it shows does not depend on today's date.
    biteclock::refreshDay(almanac, biteclock::dateSerial(2024, 7, 15), 15, false);
    const FixedClock clock{QDate(2026, 5, 10)};
    JournalWindow journal([&almanac] { return almanac.place(); }, messages, nullptr, folder, clock, false,
                          false, [](int) { return QPixmap(); });
    journal.show();
    for (QWidget* shown : {static_cast<QWidget*>(window.get()), static_cast<QWidget*>(&journal)}) {
        EXPECT_FALSE(shown->windowIcon().isNull()) << shown->windowTitle().toStdString();
        // The cache key is compared, so each window must hold the application's own icon and not
        // merely some icon.
        EXPECT_EQ(shown->windowIcon().cacheKey(), application.cacheKey())
            << shown->windowTitle().toStdString();
    }
}

} // namespace
