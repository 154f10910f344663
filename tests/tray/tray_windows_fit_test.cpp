// Every text of the companion's data window and alarm window shown whole under Fusion, at the usual
// font and at one and a half times its size.
#include "recording_services.h"
#include "recording_tray_backend.h"
#include "settings_store.h"
#include "text_fit.h"
#include "tray_alarm_window.h"
#include "tray_companion.h"
#include "tray_data_window.h"
#include "tray_test_environment.h"
#include "tray_window_fixture.h"
#include "window_look.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class TrayFitTest : public ::testing::TestWithParam<double>, protected TrayWindowFixture {
protected:
    // A day with a new moon caption in the data window.
    TrayFitTest()
        : TrayWindowFixture(QDate(2024, 3, 10)) {}

    static QStringList clippedWhenShown(QWidget& window) {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::processEvents();
        return clippedTexts(&window);
    }
};

TEST_P(TrayFitTest, TheDataWindowAndTheAlarmWindowShowEveryTextWhole) {
    const WindowLook look({QStringLiteral("Fusion"), GetParam()});
    // Polar night: the widest sun texts.
    storePlace({.name = "Tromso", .latDeg = " 69", .latMin = " 39", .lonDeg = " 18", .gmt = " 1"});
    storeAlarm(QStringLiteral("Fair To Excellent Days"), QStringLiteral("15"));
    TrayCompanion& c = start();
    EXPECT_EQ(clippedWhenShown(c.dataWindow()), QStringList());
    EXPECT_EQ(clippedWhenShown(c.alarmWindow()), QStringList());
}

TEST_P(TrayFitTest, TheNoPlaceNoticeIsShownWhole) {
    const WindowLook look({QStringLiteral("Fusion"), GetParam()});
    TrayCompanion& c = start();
    ASSERT_TRUE(c.dataWindow().noticeLabel()->isVisible());
    EXPECT_EQ(clippedWhenShown(c.dataWindow()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Fonts, TrayFitTest, ::testing::Values(1.0, 1.5));

} // namespace
