// The almanac context itself: back to a new context, keeping only its caches.
#include "almanac_contexts.h"
#include "almanac_day.h"
#include "daily_refresh.h"

#include <gtest/gtest.h>

namespace biteclock {
namespace {

TEST(StartFresh, BackToANewContext) {
    AlmanacDay day = london();
    refreshDay(day, dateSerial(2000, 1, 14), 5, false);
    day.startFresh();
    EXPECT_EQ(day.AlmanacDate, 0);
    EXPECT_EQ(day.rise, "");
    EXPECT_EQ(day.seti, "");
    EXPECT_EQ(day.main.Text21, "");
    EXPECT_EQ(day.phases.year, 0);
    EXPECT_EQ(day.DayRating, 0);
    EXPECT_EQ(day.flavour(), Main);
    EXPECT_EQ(day.observer, Observer{});
}

} // namespace
} // namespace biteclock
