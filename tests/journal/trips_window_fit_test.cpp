// The trips window shows every text whole, on the list and on "Your trips", under Fusion and with a
// larger font. The suite runs once more at twice the pixel density (QT_SCALE_FACTOR=2).
#include "fusion_look.h"
#include "text_fit.h"
#include "trips_window_fixture.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>

using trips_test::TripsWindowTest;

namespace {

class TripsFitTest : public TripsWindowTest {};

} // namespace

TEST_F(TripsFitTest, EveryTextFitsUnderFusionAndWithALargerFont) {
    writeYearOfTrips(12);
    writeTrip(13, {.catchRating = "no date on this one"});
    for (const double fontScale : {1.0, 1.5}) {
        const FusionLook look(fontScale);
        TripsWindow& w = open();
        QApplication::processEvents();
        EXPECT_EQ(clippedTexts(&w), QStringList()) << "the list, font " << fontScale << " times";
        w.tabs()->setCurrentIndex(1);
        QApplication::processEvents();
        EXPECT_EQ(clippedTexts(&w), QStringList()) << "your trips, font " << fontScale << " times";
        // The placeholder of a filter that matches nothing.
        w.tabs()->setCurrentIndex(0);
        w.filterBox()->setText(QStringLiteral("no such trip anywhere"));
        QApplication::processEvents();
        ASSERT_TRUE(w.showsPlaceholder());
        EXPECT_EQ(clippedTexts(&w), QStringList()) << "the placeholder, font " << fontScale << " times";
        window.reset();
    }
}
