// The location check: its messages, their order, the field each failure points at, and what it
// leaves in the fields.
#include "coordinate_check.h"

#include <cctype>
#include <gtest/gtest.h>
#include <string>

namespace {

// Messages that use the program title must carry this one back; the blank and negative messages
// have their own titles.
const QString kTitle = QStringLiteral("Biteclock");

// Fields that pass every check, in the order name, latitude degrees and minutes, longitude degrees
// and minutes, then offset.
CoordinateFields valid() {
    return {QStringLiteral("Home"), QStringLiteral("40"), QStringLiteral("42"),
            QStringLiteral("74"),   QStringLiteral("0"),  QStringLiteral("-5")};
}

/// The fields with one of the five numbers emptied, the hours when no number is named.
CoordinateFields emptied(CoordinateFields f, CoordinateField field) {
    switch (field) {
    case CoordinateField::LatitudeDegrees:
        f.latitudeDegrees.clear();
        break;
    case CoordinateField::LongitudeDegrees:
        f.longitudeDegrees.clear();
        break;
    case CoordinateField::LatitudeMinutes:
        f.latitudeMinutes.clear();
        break;
    case CoordinateField::LongitudeMinutes:
        f.longitudeMinutes.clear();
        break;
    // The default arm covers the offset, so the range cases can pass CoordinateField::Gmt here
    // too.
    default:
        f.gmt.clear();
        break;
    }
    return f;
}

/// The latitude's degrees and minutes, then the longitude's, as the check left them.
void expectCoordinates(const CoordinateFields& f, const char* latitudeDegrees, const char* latitudeMinutes,
                       const char* longitudeDegrees, const char* longitudeMinutes) {
    EXPECT_EQ(f.latitudeDegrees, QLatin1String(latitudeDegrees));
    EXPECT_EQ(f.latitudeMinutes, QLatin1String(latitudeMinutes));
    EXPECT_EQ(f.longitudeDegrees, QLatin1String(longitudeDegrees));
    EXPECT_EQ(f.longitudeMinutes, QLatin1String(longitudeMinutes));
}

/// The check of the valid fields with one of them typed anew.
CoordinateOutcome checkedWith(QString CoordinateFields::*field, const QString& text) {
    CoordinateFields f = valid();
    // Assigning through a pointer to member lets one helper retype any field of the valid set.
    f.*field = text;
    return checkCoordinates(f, kTitle);
}

TEST(CoordinateCheck, AnEmptyNameStopsBeforeAnyOtherTest) {
    // All fields are empty, the name included, and only the name's message comes back.
    const CoordinateOutcome out = checkCoordinates({}, kTitle);
    EXPECT_FALSE(out.passed);
    ASSERT_EQ(out.messages.size(), 1);
    EXPECT_EQ(out.messages[0].title, kTitle);
    EXPECT_EQ(out.messages[0].icon, MessageService::Icon::Critical);
    EXPECT_EQ(
        out.messages[0].text,
        QStringLiteral("No name has been entered for your location. Please enter a name.\r\nIf this is the "
                       "first time you are using this program, please enter your location coordinates by "
                       "selecting  | Settings | Program Settings | on the menu bar"));
    // The name failure names no field to focus.
    EXPECT_FALSE(out.focus.has_value());
}

// In every instance the emptied field and the focused field are the same.
struct EmptyCase {
    CoordinateField emptied;
    CoordinateField focus;
    // The name ends with its period, so "Time Zone." gives "No value was entered for Time Zone.
    // Please re-enter the Time Zone."
    const char* name;
};

class EmptyField : public ::testing::TestWithParam<EmptyCase> {};

TEST_P(EmptyField, NamesTheFieldTwiceAndFocusesItFirst) {
    const CoordinateOutcome out = checkCoordinates(emptied(valid(), GetParam().emptied), kTitle);
    const QString name = QLatin1String(GetParam().name);
    ASSERT_EQ(out.messages.size(), 1);
    EXPECT_EQ(out.messages[0].title, QStringLiteral(" Settings Entry Is Blank"));
    EXPECT_EQ(out.messages[0].text, QStringLiteral("No value was entered for ") + name +
                                        QStringLiteral(" Please re-enter the ") + name);
    EXPECT_EQ(out.focus, GetParam().focus);
    // A blank field is focused before its message is shown, unlike a range failure.
    EXPECT_TRUE(out.focusBeforeMessages);
    EXPECT_FALSE(out.passed);
}

INSTANTIATE_TEST_SUITE_P(
    EachField, EmptyField,
    ::testing::Values(
        EmptyCase{CoordinateField::Gmt, CoordinateField::Gmt, "Time Zone."},
        EmptyCase{CoordinateField::LatitudeDegrees, CoordinateField::LatitudeDegrees, "Latitude Degrees."},
        EmptyCase{CoordinateField::LongitudeDegrees, CoordinateField::LongitudeDegrees, "Longitude Degrees."},
        EmptyCase{CoordinateField::LongitudeMinutes, CoordinateField::LongitudeMinutes, "Longitude minutes."},
        EmptyCase{CoordinateField::LatitudeMinutes, CoordinateField::LatitudeMinutes, "Latitude minutes."}));

// With every number blank, the offset is reported first and alone, so the blank test stops at its
// first hit.
TEST(CoordinateCheck, EmptyFieldsAreReportedInTheirOrderOneAtATime) {
    CoordinateFields f;
    f.name = QStringLiteral("Home");
    const CoordinateOutcome out = checkCoordinates(f, kTitle);
    ASSERT_EQ(out.messages.size(), 1);
    EXPECT_EQ(out.focus, CoordinateField::Gmt);
}

// The case lists both degrees before both minutes, while the fields keep each coordinate's degrees
// and minutes together; the test body reorders them.
struct RangeCase {
    const char* latDeg;
    const char* lonDeg;
    const char* latMin;
    const char* lonMin;
    const char* gmt;
    bool passes;
    CoordinateField field;
    const char* message;
};

class RangeTest : public ::testing::TestWithParam<RangeCase> {};

// Besides the failing field being emptied, every field comes back as typed, so the range checks
// finish before any field is rewritten with a leading blank.
TEST_P(RangeTest, FirstFailureEmptiesItsFieldAndFocusesItAfterTheMessage) {
    const RangeCase& c = GetParam();
    const CoordinateFields f{QStringLiteral("Home"),  QLatin1String(c.latDeg), QLatin1String(c.latMin),
                             QLatin1String(c.lonDeg), QLatin1String(c.lonMin), QLatin1String(c.gmt)};
    const CoordinateOutcome out = checkCoordinates(f, kTitle);
    EXPECT_EQ(out.passed, c.passes);
    if (c.passes) {
        EXPECT_TRUE(out.messages.isEmpty());
        return;
    }
    ASSERT_EQ(out.messages.size(), 1);
    EXPECT_EQ(out.messages[0].title, kTitle);
    EXPECT_EQ(out.messages[0].text, QLatin1String(c.message));
    EXPECT_EQ(out.focus, c.field);
    // The range failure focuses its field after the message.
    EXPECT_FALSE(out.focusBeforeMessages);
    EXPECT_EQ(out.fields, emptied(f, c.field));
}

constexpr const char* kLat = "Latitude is greater than 89 degrees. Please re-enter latitude between 0-89";
constexpr const char* kLon = "Longitude is greater than 179 degrees. Please re-enter longitude between 0-179";
constexpr const char* kLatMin =
    "Latitude minutes is greater than 59. Please re-enter latitude minutes between 0 - 59";
constexpr const char* kLonMin =
    "Longitude minutes is greater than 59. Please re-enter longitude minutes between 0 - 59";
constexpr const char* kZone =
    "Time zone is not within GMT standard. Please re-enter time zone between -12 and +13";

// The checks run latitude degrees, longitude degrees, latitude minutes, longitude minutes, then
// offset, and only the first failure is reported; 89, 179, 59, -12 and +13 pass while 13.5 and
// -12.5 fail.
INSTANTIATE_TEST_SUITE_P(
    Ranges, RangeTest,
    ::testing::Values(
        RangeCase{"90", "0", "0", "0", "0", false, CoordinateField::LatitudeDegrees, kLat},
        RangeCase{"95", "200", "0", "0", "0", false, CoordinateField::LatitudeDegrees, kLat},
        RangeCase{"89", "180", "0", "0", "0", false, CoordinateField::LongitudeDegrees, kLon},
        RangeCase{"89", "179", "60", "60", "0", false, CoordinateField::LatitudeMinutes, kLatMin},
        RangeCase{"89", "179", "59", "60", "0", false, CoordinateField::LongitudeMinutes, kLonMin},
        RangeCase{"1", "1", "1", "1", "13.5", false, CoordinateField::Gmt, kZone},
        RangeCase{"1", "1", "1", "1", "-12.5", false, CoordinateField::Gmt, kZone},
        RangeCase{"1", "1", "1", "1", "13", true, CoordinateField::Gmt, ""},
        RangeCase{"1", "1", "1", "1", "-12", true, CoordinateField::Gmt, ""},
        // "95abc" reads 95 as its leading number.
        RangeCase{"95abc", "1", "1", "1", "1", false, CoordinateField::LatitudeDegrees, kLat}));

// Each negative field loses its sign but the check still fails, with one message for both fields.
TEST(CoordinateCheck, NegativeValuesAreReportedAndTurnedPositiveButNotAccepted) {
    CoordinateFields f = valid();
    f.latitudeMinutes = QStringLiteral("-5");
    f.longitudeDegrees = QStringLiteral("-74");
    const CoordinateOutcome out = checkCoordinates(f, kTitle);
    EXPECT_FALSE(out.passed);
    ASSERT_EQ(out.messages.size(), 1);
    EXPECT_EQ(out.messages[0].title, QStringLiteral(" Negative Values - Use (N or S) or (W or E)"));
    EXPECT_EQ(
        out.messages[0].text,
        QStringLiteral("Negative values for latitude and longitude are not valid.\rSome publications may "
                       "represent latitude & longitude as negative values. Usually the Southern Hemisphere "
                       "and longitudes West of Greenwich are represented this way.\rPlease use the (N or S) "
                       "or (W or E) settings to correct this problem."));
    // Every coordinate comes back with a leading blank, the ones left unchanged included.
    expectCoordinates(out.fields, " 40", " 5", " 74", " 0");
}

TEST(CoordinateCheck, ANegativeFieldWithLettersStopsAtTheInvalidCharacterMessage) {
    const CoordinateOutcome out = checkedWith(&CoordinateFields::latitudeDegrees, QStringLiteral("-4x"));
    // Only the second of the two messages is checked, the one with the invalid-character title.
    ASSERT_EQ(out.messages.size(), 2);
    EXPECT_EQ(out.messages[1].title, QStringLiteral(" Invalid Characters Used"));
    EXPECT_EQ(out.messages[1].text, QStringLiteral("Please use only Numeric characters in these boxes. "));
    // Longitude minutes, latitude minutes and longitude degrees were rewritten before the failure.
    expectCoordinates(out.fields, "-4x", " 42", " 74", " 0");
}

// Fractions are cut, not rounded: 39.7 becomes " 39" and " 7.99" becomes " 7", and the offset "-5"
// reads as -5.0.
TEST(CoordinateCheck, FractionsBecomeWholeNumbersWithTheLeadingBlank) {
    CoordinateFields f = valid();
    f.latitudeDegrees = QStringLiteral("39.7");
    f.longitudeMinutes = QStringLiteral(" 7.99");
    const CoordinateOutcome out = checkCoordinates(f, kTitle);
    EXPECT_TRUE(out.passed);
    EXPECT_EQ(out.fields.latitudeDegrees, QStringLiteral(" 39"));
    EXPECT_EQ(out.fields.longitudeMinutes, QStringLiteral(" 7"));
    EXPECT_EQ(out.fields.latitudeMinutes, QStringLiteral(" 42"));
    EXPECT_EQ(out.offsetHours, -5.0);
}

// "1a" reads as 1, within 0 to 59, so only the number test rejects it and the field is left as
// typed.
TEST(CoordinateCheck, LettersAfterADigitPassTheRangeButNotTheNumberTest) {
    const CoordinateOutcome out = checkedWith(&CoordinateFields::longitudeMinutes, QStringLiteral("1a"));
    EXPECT_FALSE(out.passed);
    ASSERT_EQ(out.messages.size(), 1);
    EXPECT_EQ(out.messages[0].title, QStringLiteral(" Invalid Characters Used"));
    EXPECT_EQ(out.fields.latitudeDegrees, QStringLiteral(" 40")); // rewritten before the failure
    EXPECT_EQ(out.fields.longitudeMinutes, QStringLiteral("1a"));
}

// The offset's leading 5 lies within -12 to +13, so only the number test, run after the
// coordinates, rejects "5h".
TEST(CoordinateCheck, AnOffsetThatIsNoNumberFailsLast) {
    const CoordinateOutcome out = checkedWith(&CoordinateFields::gmt, QStringLiteral("5h"));
    EXPECT_FALSE(out.passed);
    ASSERT_EQ(out.messages.size(), 1);
    EXPECT_EQ(out.messages[0].title, QStringLiteral(" Invalid Characters Used"));
}

} // namespace
