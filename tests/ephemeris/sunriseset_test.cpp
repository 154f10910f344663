// Sunrise, sunset and day length as each program's window shows them.
#include "almanac_contexts.h"
#include "almanac_day.h"

#include <gtest/gtest.h>

namespace biteclock {
namespace {

// At 0 N 0 E on 21 March 2000 in the main window's context, Sunriseset puts the same strings in
// the shared texts and in the main window's Text2, Text32 and Text6, and leaves the tray's sunrise
// empty.
TEST(Sunriseset, MainWindowFieldsAndSharedTexts) {
    AlmanacDay day = contextAt(Main, 0, 0, 0);
    day.AlmanacDate = dateSerial(2000, 3, 21);
    day.Sunriseset();
    EXPECT_EQ(day.sunriseText, "06:04 AM");
    EXPECT_EQ(day.sunsetText, "06:10 PM");
    EXPECT_EQ(day.dayLengthText, "12 : 06");
    EXPECT_EQ(day.main.Text2, "06:04 AM");
    EXPECT_EQ(day.main.Text32, "06:10 PM");
    EXPECT_EQ(day.main.Text6, "12 : 06");
    EXPECT_EQ(day.tray.sunrise, "");
}

// The tray's context fills its own three fields and leaves the main window's sunrise field empty.
TEST(Sunriseset, TrayWindowFields) {
    AlmanacDay day = contextAt(Tray, 40.7, -74, -4);
    day.AlmanacDate = dateSerial(2000, 6, 21);
    day.Sunriseset();
    EXPECT_EQ(day.tray.sunrise, "05:25 AM");
    EXPECT_EQ(day.tray.sunset, "08:31 PM");
    EXPECT_EQ(day.tray.dayLength, "15 : 06");
    EXPECT_EQ(day.main.Text2, "");
}

} // namespace
} // namespace biteclock
