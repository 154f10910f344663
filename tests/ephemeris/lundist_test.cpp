// The Moon's distance and the gauge that shows it.
#include "almanac_contexts.h"
#include "almanac_day.h"

#include <gtest/gtest.h>

namespace biteclock {
namespace {

TEST(Lundist, CaptionAndGauge) {
    AlmanacDay day = contextAt(Main, 0, 0, 0);
    day.AlmanacDate = dateSerial(2000, 1, 1);
    day.lundist();
    EXPECT_EQ(day.main.Label13, "402684");
    EXPECT_NEAR(day.lunarDistanceEarthRadii, 63.135, 0.0005);
    EXPECT_DOUBLE_EQ(day.main.Image2Left, 100 * (day.lunarDistanceEarthRadii - 39));
    EXPECT_DOUBLE_EQ(day.main.Line1X2, day.main.Image2Left - 15);

    // Elsewhere, in another zone, with a scaled gauge: the same distance.
    AlmanacDay other = contextAt(Main, -33.87, 151.2, 11);
    other.gaugeScale = 1.5;
    other.AlmanacDate = dateSerial(2000, 1, 1);
    other.lundist();
    EXPECT_EQ(other.main.Label13, "402684");
    EXPECT_DOUBLE_EQ(other.main.Image2Left, 1.5 * day.main.Image2Left);
    EXPECT_DOUBLE_EQ(other.main.Line1X2, other.main.Image2Left - 15);
}

} // namespace
} // namespace biteclock
