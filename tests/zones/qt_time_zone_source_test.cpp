// The computer's zone as QTimeZone reads it, in both daylight states and in zones without daylight rules.
#include "qt_time_zone_source.h"

#include <QDate>
#include <QTime>
#include <gtest/gtest.h>

namespace {

TEST(QtTimeZoneSource, ReadsAZoneWithDaylightRulesInBothStates) {
    const QTimeZone newYork("America/New_York");
    ASSERT_TRUE(newYork.isValid());
    // The UTC instant passed in is the moment read, so the state is that of 1 July 2000, not of
    // the test machine's clock.
    const auto summer =
        QtTimeZoneSource(newYork, QDateTime(QDate(2000, 7, 1), QTime(12, 0), Qt::UTC)).current();
    ASSERT_TRUE(summer.has_value());
    EXPECT_EQ(summer->biasMinutes, 300);
    EXPECT_EQ(summer->daylightBiasMinutes, -60);
    EXPECT_EQ(summer->state, biteclock::TimeZoneInfo::State::Daylight);
    const auto winter =
        QtTimeZoneSource(newYork, QDateTime(QDate(2000, 1, 15), QTime(12, 0), Qt::UTC)).current();
    ASSERT_TRUE(winter.has_value());
    EXPECT_EQ(winter->state, biteclock::TimeZoneInfo::State::Standard);
    EXPECT_EQ(winter->daylightBiasMinutes, -60);
    // The standard and daylight names stay distinct even when read in winter.
    EXPECT_NE(winter->standardName, winter->daylightName);

    // With the daylight box ticked the summer offset includes the shift; unticked it does not.
    const QtTimeZoneSource source(newYork, QDateTime(QDate(2000, 7, 1), QTime(12, 0), Qt::UTC));
    // The offset is the negated bias sum. Ticked gives -(300 + -60) = -240; unticked drops the
    // daylight part and gives -300.
    EXPECT_EQ(biteclock::queryTimeZone(source, true).offsetMinutes, -240);
    EXPECT_EQ(biteclock::queryTimeZone(source, false).offsetMinutes, -300);
    // Unticked, a summer instant reports the standard name too.
    EXPECT_EQ(biteclock::queryTimeZone(source, false).name, summer->standardName);
}

TEST(QtTimeZoneSource, ZonesWithoutDaylightRulesAndHalfHourZones) {
    const auto utc =
        QtTimeZoneSource(QTimeZone("UTC"), QDateTime(QDate(2000, 7, 1), QTime(0, 0), Qt::UTC)).current();
    ASSERT_TRUE(utc.has_value());
    EXPECT_EQ(utc->biasMinutes, 0);
    // A zone without daylight rules reports NoDaylightRules rather than Standard.
    EXPECT_EQ(utc->state, biteclock::TimeZoneInfo::State::NoDaylightRules);
    const QtTimeZoneSource kolkata(QTimeZone("Asia/Kolkata"),
                                   QDateTime(QDate(2000, 7, 1), QTime(0, 0), Qt::UTC));
    // Kolkata's 330 minutes come back as 5.5 hours.
    EXPECT_EQ(biteclock::queryTimeZone(kolkata, true).hours, 5.5);
    // A default-constructed QTimeZone is invalid and yields no info.
    EXPECT_FALSE(QtTimeZoneSource(QTimeZone()).current().has_value());
}

} // namespace
