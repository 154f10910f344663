// The print window's stored choices, the paper layouts and the legend's location line.
#include "calendar_boxes.h"
#include "calendar_layout.h"
#include "calendar_location.h"
#include "emptied_settings.h"
#include "number_print.h"
#include "print_settings.h"
#include "settings_store.h"

#include <array>
#include <gtest/gtest.h>
#include <utility>

namespace {

// Fixture for the settings tests: each test gets its own store, emptied before it runs, and a
// helper to read back what was written.
class PrintSettingsTest : public ::testing::Test {
protected:
    // Clears the store before every test, so that the empty-store test below sees no value left by
    // a test that saved one.
    void SetUp() override { removeBothSettings(store); }
    // Reads a key from the main settings section and returns "<missing>" when the key is absent,
    // so a test can tell a key that was never written from one written as an empty text.
    QString stored(const char* key) const {
        return store.read(SettingsStore::kMain, SettingsStore::kSettings, QString::fromLatin1(key),
                          QStringLiteral("<missing>"));
    }
    SettingsStore store;
};

} // namespace

// With nothing stored, load gives the defaults: prediction and major/minor ticked, the other three
// boxes clear, and the A4 text. That text has two spaces after A4 and must match exactly, because
// the layout test below shows that only exact texts are recognised.
TEST_F(PrintSettingsTest, AnEmptyStoreGivesPredictionAndPeriodsOnA4) {
    const CalendarOptions o = PrintSettings(store).load();
    EXPECT_EQ(o.prediction, true);
    EXPECT_EQ(o.sunrise, false);
    EXPECT_EQ(o.moonrise, false);
    EXPECT_EQ(o.majorMinor, true);
    EXPECT_EQ(o.newFull, false);
    EXPECT_EQ(o.paperText, QStringLiteral("A4  (210 mm x 297 mm )"));
}

// The five onlyBoxes arguments map, in order, to prediction, sunrise, moonrise, majorMinor and
// newFull. So (false, true, true, false, true) is stored as 0, 1, 1, 0, 1.
TEST_F(PrintSettingsTest, SavingWritesTheBoxesAsOneAndZeroAndThePaperText) {
    CalendarOptions o = onlyBoxes(false, true, true, false, true);
    o.paperText = kLetterPaperText;
    PrintSettings(store).save(o);
    EXPECT_EQ(stored("Prediction"), QStringLiteral("0"));
    EXPECT_EQ(stored("Sunrise"), QStringLiteral("1"));
    EXPECT_EQ(stored("Moonrise"), QStringLiteral("1"));
    EXPECT_EQ(stored("Majorminor"), QStringLiteral("0"));
    EXPECT_EQ(stored("Newfull"), QStringLiteral("1"));
    EXPECT_EQ(stored("Paper"), QStringLiteral("US Letter ( 8 1/2 in x 11 in )"));
    // A round trip: loading what was just saved gives options equal to those saved, paper text
    // included.
    EXPECT_EQ(PrintSettings(store).load(), o);
}

// Neither "yes" nor "2" counts as a box value, so each key falls back to its own default.
// Prediction reads as true and Sunrise as false, not as ticked.
TEST_F(PrintSettingsTest, ABoxValueOtherThanZeroOrOneGivesTheDefault) {
    store.write(SettingsStore::kMain, SettingsStore::kSettings, QStringLiteral("Prediction"),
                QStringLiteral("yes"));
    store.write(SettingsStore::kMain, SettingsStore::kSettings, QStringLiteral("Sunrise"),
                QStringLiteral("2"));
    const CalendarOptions o = PrintSettings(store).load();
    EXPECT_EQ(o.prediction, true);
    EXPECT_EQ(o.sunrise, false);
}

// Only the Letter text with its exact spacing selects Letter. The same words without the inner
// spaces, another paper name and an empty text all give the A4 layout.
TEST(CalendarLayout, OnlyTheExactLetterTextGivesTheLetterLayout) {
    // Paper, weekday stops, then title, legend symbol, legend explanation, location, custom location
    // and program line.
    struct Expected {
        PaperSize paper;
        std::array<int, 6> weekdayStops;
        std::array<int, 6> lines;
    };
    // Each array lists its six values in the order the comment above gives.
    const Expected letter{PaperSize::Letter, {12, 23, 34, 45, 56, 67}, {24, 124, 135, 54, 62, 53}};
    const Expected a4{PaperSize::A4, {13, 25, 37, 49, 61, 73}, {27, 134, 145, 64, 72, 63}};
    const std::pair<QString, Expected> cases[] = {
        {QStringLiteral("US Letter ( 8 1/2 in x 11 in )"), letter},
        {kA4PaperText, a4},
        {QStringLiteral("US Letter (8 1/2 in x 11 in)"), a4},
        {QStringLiteral("Legal"), a4},
        {QString(), a4},
    };
    // Each expectation streams the paper text, so a failure names the case that broke.
    for (const auto& [text, expected] : cases) {
        const CalendarLayout l = calendarLayoutFor(text);
        EXPECT_EQ(l.paper, expected.paper) << text.toStdString();
        EXPECT_EQ(l.weekdayStops, expected.weekdayStops) << text.toStdString();
        // Packs the six line fields in the listed order, so that one comparison covers them all.
        EXPECT_EQ((std::array<int, 6>{l.title, l.legendSymbol, l.legendExplanation, l.location,
                                      l.customLocation, l.programLine}),
                  expected.lines)
            << text.toStdString();
    }
}

// The location fields are written to the shared section with leading spaces, and the line keeps
// them. For example, " 39" gives "Lat:  39." with two spaces: one from the format and one that was
// stored.
TEST_F(PrintSettingsTest, TheLocationLineTakesTheStoredTextsAsTheyStand) {
    const auto write = [this](const char* key, const char* value) {
        store.write(SettingsStore::kShared, SettingsStore::kSettings, QString::fromLatin1(key),
                    QString::fromLatin1(value));
    };
    write("latdeg", " 39");
    write("latmin", " 57");
    write("NorS", "N");
    write("londeg", " 75");
    write("lonmin", " 10");
    write("WorE", "W");
    // The offset text and the zone name are passed in as they are, and they appear unchanged after
    // "Gmt:" and "hrs".
    const CalendarLocation l = storedCalendarLocation(store, QStringLiteral("-5"), QStringLiteral("Eastern"));
    EXPECT_EQ(l.line(),
              QStringLiteral("Location: Lat:  39.  57' N   Lon:  75.  10' W  Gmt: -5 hrs  Eastern"));
    // A zone named "Eastern" is not the custom zone.
    EXPECT_EQ(l.customZone(), false);
}

// With nothing stored, the line reads 0 degrees 0 minutes north and west. The offset text " 0"
// makes two spaces after "Gmt:".
TEST_F(PrintSettingsTest, AnEmptyStoreNamesZeroNorthZeroWest) {
    const CalendarLocation l = storedCalendarLocation(store, QStringLiteral(" 0"), QStringLiteral("Custom"));
    EXPECT_EQ(l.line(), QStringLiteral("Location: Lat: 0. 0' N   Lon: 0. 0' W  Gmt:  0 hrs  Custom"));
    // Only the zone name "Custom" sets customZone.
    EXPECT_EQ(l.customZone(), true);
}

// The numbers go through printNumber. A non-negative value gets a leading space and a negative one
// its minus sign, and fractions such as 12.5 and 9.5 keep their decimals. Negative zero prints as
// " 0", the same as zero.
TEST(CalendarLocation, NumbersArePrintedAsTheFieldsPrintThem) {
    const biteclock::ObserverLocation place{{}, 33, 52, "S", 151, 12.5, "E", 9.5};
    EXPECT_EQ(calendarLocationOf(place, QStringLiteral("Custom")).line(),
              QStringLiteral("Location: Lat:  33.  52' S   Lon:  151.  12.5' E  Gmt:  9.5 hrs  Custom"));
    EXPECT_EQ(printNumber(-5), QStringLiteral("-5"));
    EXPECT_EQ(printNumber(0), QStringLiteral(" 0"));
    EXPECT_EQ(printNumber(-0.0), QStringLiteral(" 0"));
}
