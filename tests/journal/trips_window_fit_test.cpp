// The trips window shows every text whole, on the list and on "Your trips", under Fusion (and Adwaita-Dark
// where installed) and with a larger font. The suite runs once more at twice the pixel density
// (QT_SCALE_FACTOR=2).
#include "text_fit.h"
#include "trips_window_fixture.h"
#include "window_look.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <string>

using trips_test::TripsWindowTest;

namespace {

class TripsFitTest : public TripsWindowTest {};

} // namespace

TEST_F(TripsFitTest, EveryTextFitsUnderFusionAndWithALargerFont) {
    writeYearOfTrips(12);
    writeTrip(13, {.catchRating = "no date on this one"});
    for (const WindowLook::Look& look : WindowLook::looks()) {
        const WindowLook applied(look);
        const std::string how =
            look.style.toStdString() + ", font " + std::to_string(look.fontScale) + " times";
        TripsWindow& w = open();
        QApplication::processEvents();
        EXPECT_EQ(clippedTexts(&w), QStringList()) << "the list, " << how;
        w.tabs()->setCurrentIndex(1);
        QApplication::processEvents();
        EXPECT_EQ(clippedTexts(&w), QStringList()) << "your trips, " << how;
        // The placeholder of a filter that matches nothing.
        w.tabs()->setCurrentIndex(0);
        w.filterBox()->setText(QStringLiteral("no such trip anywhere"));
        QApplication::processEvents();
        ASSERT_TRUE(w.showsPlaceholder());
        EXPECT_EQ(clippedTexts(&w), QStringList()) << "the placeholder, " << how;
        window.reset();
    }
}
