// The month page on the recording printer: where every heading, cell and legend item goes, and
// that every cell shows what the almanac computes for its day. The recording font is 10 twips wide
// and 23 twips high per point, so a 20-point tab column is 200 twips and the grid starts at 2438
// twips: title (460) + empty line (460) + month (460) + 14-point gap (322) + weekdays (460) +
// 12-point rule (276). Each week row is 1288 twips: a 24-point line end (552), three empty 8-point
// lines (552) and the 8-point rule (184).
#include "almanac_day.h"
#include "calendar_boxes.h"
#include "calendar_page.h"
#include "daily_refresh.h"
#include "number_print.h"
#include "recording_page_writer.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <tuple>

using biteclock::AlmanacDay;
using biteclock::dateSerial;
using Item = RecordingPageWriter::Item;

namespace {

// The grid top and row pitch are derived in the header. Row r's day numbers sit at y = kGridTop +
// r × kRowPitch.
constexpr double kGridTop = 2438;
constexpr double kRowPitch = 1288;
// One tab column in the 20-point font: 20 points × 10 twips per point.
constexpr double kColumn20 = 200;

biteclock::Observer newYork() {
    return biteclock::observerFromDegrees(40.7128, -74.006, -5);
}

// The tests below turn on the first flag alone for the stars and the last flag alone for the moon
// phases.
CalendarOptions allBoxes() {
    return onlyBoxes(true, true, true, true, true);
}

struct Page {
    RecordingPageWriter writer;
    bool written = false;
};

// Renders one month with a fresh AlmanacDay given this observer and records every item. The return
// value of write is kept so tests can check it.
Page writePage(int year, int month, const CalendarOptions& options,
               const biteclock::Observer& where = newYork(), const CalendarLocation& location = {}) {
    AlmanacDay day;
    day.observer = where;
    CalendarRequest request;
    request.year = year;
    request.month = month;
    request.options = options;
    request.location = location;
    Page page;
    page.written = CalendarPage(day.place(), page.writer).write(request);
    return page;
}

// The index of day d's number in the grid (20 points, " d").
std::optional<qsizetype> dayItem(const RecordingPageWriter& w, int d) {
    // The whole recording is scanned without stopping at the first match, so a day number printed
    // twice is reported. The y bound skips everything above the grid.
    const QString wanted = printNumber(d);
    std::optional<qsizetype> found;
    for (qsizetype i = 0; i < w.items.size(); ++i) {
        const Item& item = w.items[i];
        if (item.kind == Item::Kind::Text && item.points == 20 && item.text == wanted &&
            item.at.y() >= kGridTop) {
            EXPECT_FALSE(found) << "day " << d << " printed twice";
            found = i;
        }
    }
    return found;
}

// The print position after day d's number, from which the rest of its cell is placed.
QPointF cellOrigin(const RecordingPageWriter& w, int d) {
    const auto i = dayItem(w, d);
    if (!i) {
        ADD_FAILURE() << "day " << d << " missing";
        // Returns (0,0) after recording the failure, so callers can go on comparing.
        return {};
    }
    const Item& item = w.items[*i];
    return item.at + QPointF(static_cast<double>(item.text.size()) * item.points *
                                 RecordingPageWriter::kCharTwipsPerPoint,
                             0);
}

// The items of day d's cell after its number, up to the next day's number or the legend.
QList<Item> cellItems(const RecordingPageWriter& w, int d) {
    QList<Item> items;
    const auto first = dayItem(w, d);
    if (!first) {
        return items;
    }
    // A blank then digits: the form dayItem looks for.
    static const QRegularExpression dayNumber(QStringLiteral("^ \\d+$"));
    for (qsizetype i = *first + 1; i < w.items.size(); ++i) {
        const Item& item = w.items[i];
        if (item.kind == Item::Kind::Text &&
            ((item.points == 20 && dayNumber.match(item.text).hasMatch()) || item.points == 10 ||
             item.text.startsWith(QStringLiteral("     ___")))) {
            break;
        }
        items.append(item);
    }
    return items;
}

// Returns the first text item in the cell that starts with the prefix. Detail lines are found by
// their first five characters.
std::optional<Item> cellText(const RecordingPageWriter& w, int d, const QString& prefix) {
    for (const Item& item : cellItems(w, d)) {
        if (item.kind == Item::Kind::Text && item.text.startsWith(prefix)) {
            return item;
        }
    }
    return std::nullopt;
}

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// Counts every grid number at once. A day missing, or one printed twice, shows up as a wrong total
// for the month.
int dayNumbersPrinted(const RecordingPageWriter& w) {
    static const QRegularExpression dayNumber(QStringLiteral("^ \\d+$"));
    int n = 0;
    for (const Item& item : w.items) {
        n += item.kind == Item::Kind::Text && item.points == 20 && item.at.y() >= kGridTop &&
             dayNumber.match(item.text).hasMatch();
    }
    return n;
}

} // namespace

// --- The heading and the legend ---

TEST(CalendarPageHeading, TitleMonthWeekdaysAndRuleOnA4) {
    // Default options give the A4 layout.
    const Page page = writePage(2000, 3, CalendarOptions{});
    const RecordingPageWriter& w = page.writer;
    ASSERT_GE(w.items.size(), 10);
    EXPECT_EQ(w.landscapePages, 1);
    EXPECT_EQ(w.startedAfterDrawing, false);
    const QStringList texts = w.texts();
    EXPECT_EQ(
        texts.mid(0, 10),
        (QStringList{QStringLiteral("Biteclock Solunar Fishing Calendar"), QStringLiteral("  March 2000"),
                     QStringLiteral("  Sun"), QStringLiteral(" Mon"), QStringLiteral(" Tue"),
                     QStringLiteral(" Wed"), QStringLiteral(" Thu"), QStringLiteral(" Fri"),
                     QStringLiteral(" Sat"), QStringLiteral("  ") + QString(135, QLatin1Char('_'))}));
    // Title at column 26: 26 × 200 = 5200 twips, on the first line.
    EXPECT_EQ(w.items[0].at, QPointF(26 * kColumn20, 0));
    EXPECT_EQ(w.items[0].points, 20);
    // The month line follows the title (460) and the empty line (460): y = 920.
    EXPECT_EQ(w.items[1].at, QPointF(0, 920));
    // 920 + the month's 460 + the 14-point gap's 322 = 1702.
    const double weekdays = 920 + 460 + 322;
    const double stops[] = {0, 12, 24, 36, 48, 60, 72};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(w.items[2 + i].at, QPointF(stops[i] * kColumn20, weekdays)) << i;
    }
    // The rule at 1702 + 460 = 2162, plus its own 276 twips, gives 2438 = kGridTop.
    EXPECT_EQ(w.items[9].at, QPointF(0, weekdays + 460));
    EXPECT_EQ(w.items[9].points, 12);
}

// Letter paper spaces the weekday stops 11 columns apart instead of 12 and puts the title at
// column 23.
TEST(CalendarPageHeading, LetterTabStops) {
    CalendarOptions o;
    o.paperText = kLetterPaperText;
    const Page page = writePage(2000, 3, o);
    const RecordingPageWriter& w = page.writer;
    EXPECT_EQ(w.items[0].at.x(), 23 * kColumn20);
    const double stops[] = {0, 11, 22, 33, 44, 55, 66};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(w.items[2 + i].at.x(), stops[i] * kColumn20) << i;
    }
    // 1 March 2000 is a Wednesday: stop 33 × 200 + 400 for " 1" = 7000.
    EXPECT_EQ(cellOrigin(w, 1).x(), 33 * kColumn20 + 400) << "Wednesday column";
}

TEST(CalendarPageHeading, DecemberKeepsTheBlankOfItsName) {
    const Page page = writePage(2200, 12, CalendarOptions{});
    // The month text keeps its leading blanks: three here against two for March.
    EXPECT_EQ(page.writer.texts().value(1), QStringLiteral("   December 2200"));
}

TEST(CalendarPageLegend, RowsInOrderWithTheLocationAndProgramLines) {
    CalendarLocation place;
    place.gmtText = QStringLiteral("-5");
    place.zoneName = QStringLiteral("Eastern Standard Time");
    const Page page = writePage(2000, 3, CalendarOptions{}, newYork(), place);
    const QStringList texts = page.writer.texts();
    const qsizetype start = texts.indexOf(QStringLiteral("     Fishing Prediction Legend:"));
    ASSERT_GE(start, 0);
    // The expected list fixes the order in which legend items are written, so a change of order
    // fails here even when every text is right.
    EXPECT_EQ(texts.mid(start), (QStringList{QStringLiteral("     Fishing Prediction Legend:"),
                                             QStringLiteral("Data Legend:"),
                                             QStringLiteral("  "),
                                             QStringLiteral("=   Poor"),
                                             QStringLiteral("Maj"),
                                             QStringLiteral("=   Major Fishing Time"),
                                             QStringLiteral("  *"),
                                             QStringLiteral("=   Fair"),
                                             place.line(),
                                             QStringLiteral("Min"),
                                             QStringLiteral("=   Minor Fishing Time"),
                                             QStringLiteral("  **"),
                                             QStringLiteral("=   Good"),
                                             CalendarPage::kProgramLine,
                                             QStringLiteral("S Rise/Set"),
                                             QStringLiteral("=   Sunrise & Sunset"),
                                             QStringLiteral("  ***"),
                                             QStringLiteral("=   Excellent"),
                                             QStringLiteral("M Rise/Set"),
                                             QStringLiteral("=   Moonrise & Moonset")}));
    EXPECT_TRUE(CalendarPage::kProgramLine.contains(QStringLiteral("Biteclock")));
}

TEST(CalendarPageLegend, ColumnsAndTheCustomShift) {
    for (const bool letter : {false, true}) {
        for (const bool custom : {false, true}) {
            CalendarOptions o;
            o.paperText = letter ? kLetterPaperText : kA4PaperText;
            CalendarLocation place;
            place.zoneName = custom ? QStringLiteral("Custom") : QStringLiteral("Eastern Standard Time");
            const Page page = writePage(2000, 3, o, newYork(), place);
            const RecordingPageWriter& w = page.writer;
            const CalendarLayout layout = calendarLayoutFor(o.paperText);
            for (const Item& item : w.items) {
                if (item.text == place.line()) {
                    EXPECT_EQ(item.points, 8);
                    // The location line sits in 8-point columns of 80 twips, counted from 1.
                    // Example: A4 with a custom zone gives (64 + 8 − 1) × 80 = 5680.
                    EXPECT_EQ(item.at.x(), ((letter ? 54 : 64) + (custom ? 8 : 0) - 1) * 80.0);
                } else if (item.text == CalendarPage::kProgramLine) {
                    EXPECT_EQ(item.points, 8);
                    EXPECT_EQ(item.at.x(), (layout.programLine - 1) * 80.0);
                } else if (item.text == QStringLiteral("Data Legend:") ||
                           item.text == QStringLiteral("Maj")) {
                    // Symbols and explanations use 10-point columns of 100 twips, counted from 1.
                    EXPECT_EQ(item.at.x(), (layout.legendSymbol - 1) * 100.0);
                } else if (item.text.startsWith(QStringLiteral("=   M"))) {
                    EXPECT_EQ(item.at.x(), (layout.legendExplanation - 1) * 100.0);
                } else if (item.text == QStringLiteral("=   Fair")) {
                    EXPECT_EQ(item.at.x(), 11 * 100.0) << "the rating column is 12 in the 10-point font";
                }
            }
        }
    }
}

// --- The grid ---

TEST(CalendarPageGrid, MarchTwoThousandStartsOnWednesday) {
    const Page page = writePage(2000, 3, CalendarOptions{});
    const RecordingPageWriter& w = page.writer;
    // In this numbering 1 is Sunday, so 4 is Wednesday.
    ASSERT_EQ(biteclock::weekdayNumber(dateSerial(2000, 3, 1)), 4);
    // Wednesday is stop 36: 36 × 200 + 400 = 7600.
    EXPECT_EQ(cellOrigin(w, 1), QPointF(36 * kColumn20 + 400, kGridTop));
    // Saturday is stop 72, still in the first row.
    EXPECT_EQ(cellOrigin(w, 4), QPointF(72 * kColumn20 + 400, kGridTop));
    // Sunday cells begin with one blank.
    EXPECT_EQ(cellOrigin(w, 5), QPointF(kColumn20 + 400, kGridTop + kRowPitch));
    EXPECT_EQ(cellOrigin(w, 12), QPointF(kColumn20 + 600, kGridTop + 2 * kRowPitch));
    // 31 March is a Friday (stop 60) in the fifth row (index 4). A two-digit number is 600 twips
    // wide.
    EXPECT_EQ(cellOrigin(w, 31), QPointF(60 * kColumn20 + 600, kGridTop + 4 * kRowPitch));
    EXPECT_EQ(dayNumbersPrinted(w), 31);
    EXPECT_EQ(page.written, true);
    EXPECT_EQ(w.endedDocuments, 1);
}

TEST(CalendarPageGrid, ThirtyOneDaysFromAFridayPutTheLastInTheFirstRowsSundayCell) {
    ASSERT_EQ(biteclock::weekdayNumber(dateSerial(2002, 3, 1)), 6);
    const Page page = writePage(2002, 3, CalendarOptions{});
    const RecordingPageWriter& w = page.writer;
    // A Friday start puts days 24–30 in the fifth row, so 31 would need a sixth row. It is printed
    // in the first row's empty Sunday cell instead.
    EXPECT_EQ(cellOrigin(w, 31), QPointF(kColumn20 + 600, kGridTop));
    EXPECT_EQ(cellOrigin(w, 30), QPointF(72 * kColumn20 + 600, kGridTop + 4 * kRowPitch));
    EXPECT_EQ(cellOrigin(w, 1), QPointF(60 * kColumn20 + 400, kGridTop));
    EXPECT_EQ(dayNumbersPrinted(w), 31);
}

// A Saturday start fills rows two to five with 2–29, so 30 and 31 wrap into the first row's Sunday
// and Monday cells.
TEST(CalendarPageGrid, ThirtyOneDaysFromASaturdayPutTheLastTwoInTheFirstRow) {
    ASSERT_EQ(biteclock::weekdayNumber(dateSerial(2000, 1, 1)), 7);
    const Page page = writePage(2000, 1, CalendarOptions{});
    const RecordingPageWriter& w = page.writer;
    EXPECT_EQ(cellOrigin(w, 30), QPointF(kColumn20 + 600, kGridTop));
    EXPECT_EQ(cellOrigin(w, 31), QPointF(12 * kColumn20 + 600, kGridTop));
    EXPECT_EQ(cellOrigin(w, 29), QPointF(72 * kColumn20 + 600, kGridTop + 4 * kRowPitch));
    EXPECT_EQ(dayNumbersPrinted(w), 31);
}

TEST(CalendarPageGrid, ThirtyDaysFromASaturdayPutTheLastInTheFirstRow) {
    ASSERT_EQ(biteclock::weekdayNumber(dateSerial(2000, 9, 1)), 6);
    ASSERT_EQ(biteclock::weekdayNumber(dateSerial(2001, 9, 1)), 7);
    const Page page = writePage(2001, 9, CalendarOptions{});
    // 1 September 2001 is a Saturday, so the 30th alone wraps into the first row's Sunday cell.
    EXPECT_EQ(cellOrigin(page.writer, 30), QPointF(kColumn20 + 600, kGridTop));
    EXPECT_EQ(dayNumbersPrinted(page.writer), 30);
}

TEST(CalendarPageGrid, TheLegendStartsBelowTheSixthRowWhetherOrNotItIsUsed) {
    for (const auto& [year, month] :
         {std::pair{2000, 3}, std::pair{2002, 3}, std::pair{2000, 1}, std::pair{2000, 10}}) {
        const Page page = writePage(year, month, CalendarOptions{});
        const RecordingPageWriter& w = page.writer;
        const qsizetype legend = w.texts().indexOf(QStringLiteral("     Fishing Prediction Legend:"));
        ASSERT_GE(legend, 0);
        for (const Item& item : w.items) {
            if (item.text == QStringLiteral("     Fishing Prediction Legend:")) {
                // y = 2438 + 5 × 1288 + 230 = 9108, whatever the month. No month uses a sixth row
                // because of the wrapping.
                EXPECT_EQ(item.at, QPointF(0, kGridTop + 5 * kRowPitch + 230)) << year << "-" << month;
            }
        }
    }
}

// Starting on Sunday, days 29–31 fill the fifth row, so nothing wraps.
TEST(CalendarPageGrid, AThirtyOneDayMonthFromASundayNeedsNoSixthRow) {
    ASSERT_EQ(biteclock::weekdayNumber(dateSerial(2000, 10, 1)), 1);
    const Page page = writePage(2000, 10, CalendarOptions{});
    const RecordingPageWriter& w = page.writer;
    EXPECT_EQ(cellOrigin(w, 1), QPointF(kColumn20 + 400, kGridTop));
    EXPECT_EQ(cellOrigin(w, 29), QPointF(kColumn20 + 600, kGridTop + 4 * kRowPitch));
    EXPECT_EQ(cellOrigin(w, 31), QPointF(24 * kColumn20 + 600, kGridTop + 4 * kRowPitch));
}

TEST(CalendarPageGrid, FebruaryHasTwentyNineDaysInLeapYearsOnly) {
    EXPECT_EQ(dayNumbersPrinted(writePage(2000, 2, CalendarOptions{}).writer), 29);
    EXPECT_EQ(dayNumbersPrinted(writePage(2004, 2, CalendarOptions{}).writer), 29);
    EXPECT_EQ(dayNumbersPrinted(writePage(2001, 2, CalendarOptions{}).writer), 28);
    // 2100 is divisible by 100 but not by 400.
    EXPECT_EQ(dayNumbersPrinted(writePage(2100, 2, CalendarOptions{}).writer), 28) << "2100 is no leap year";
}

TEST(CalendarPageGrid, WithNoBoxACellShowsOnlyItsNumber) {
    const Page page = writePage(2000, 3, onlyBoxes(false, false, false, false, false));
    for (int d = 1; d <= 31; ++d) {
        const QList<Item> items = cellItems(page.writer, d);
        EXPECT_TRUE(items.isEmpty()) << "day " << d << " shows " << items.size() << " items";
    }
    // The last item is the last legend explanation, so the legend is still printed when no box is
    // on.
    EXPECT_TRUE(page.writer.items.constLast().text.startsWith(QStringLiteral("=   Moonrise")));
}

TEST(CalendarPageGrid, WithOnlyThePredictionTheNextColumnIsMeasuredInTheStarsFont) {
    const Page page = writePage(2000, 3, onlyBoxes(true, false, false, false, false));
    const RecordingPageWriter& w = page.writer;
    // 5 March is a Sunday; the tabs after its stars are counted in 22-point columns.
    EXPECT_EQ(cellOrigin(w, 6).x(), 12 * 220.0 + 400);
    EXPECT_EQ(cellOrigin(w, 7).x(), 24 * 220.0 + 400);
    // The first row's empty cells are tabbed in the 20-point font.
    EXPECT_EQ(cellOrigin(w, 1).x(), 36 * kColumn20 + 400);
}

TEST(CalendarPageGrid, TheContextsDateIsPutBack) {
    AlmanacDay day;
    day.observer = newYork();
    // A date that differs from the month being printed shows whether write puts it back.
    day.AlmanacDate = dateSerial(2010, 7, 4);
    RecordingPageWriter w;
    CalendarRequest request;
    request.year = 2000;
    request.month = 3;
    request.options = allBoxes();
    // The page works on day through place(). After write, day's date must again be 4 July 2010.
    EXPECT_EQ(CalendarPage(day.place(), w).write(request), true);
    EXPECT_EQ(day.AlmanacDate, dateSerial(2010, 7, 4));
}

TEST(CalendarPageGrid, AnUnfinishedDocumentIsReported) {
    AlmanacDay day;
    RecordingPageWriter w;
    w.endSucceeds = false;
    // With endSucceeds false, write reports failure, and the document is still ended exactly once.
    EXPECT_EQ(CalendarPage(day.place(), w).write(CalendarRequest{}), false);
    EXPECT_EQ(w.endedDocuments, 1);
}

// --- What the cells say ---

TEST(CalendarPageCells, StarsFollowTheDailyRatingIncludingJanuary) {
    // Besides March 2000, these cover January, whose rating the title calls out, and the early and
    // late years 1901 and 2200.
    for (const auto& [year, month] :
         {std::pair{2000, 3}, std::pair{2001, 1}, std::pair{1901, 1}, std::pair{2200, 12}}) {
        const Page page = writePage(year, month, onlyBoxes(true, false, false, false, false));
        AlmanacDay oracle;
        oracle.observer = newYork();
        for (int d = 1; d <= biteclock::daysInMonth(year, month); ++d) {
            // A separate AlmanacDay, refreshed day by day, gives the rating each cell must show.
            biteclock::refreshDay(oracle, dateSerial(year, month, d), 0, false);
            const QList<Item> items = cellItems(page.writer, d);
            ASSERT_FALSE(items.isEmpty()) << year << "-" << month << "-" << d;
            // The stars are the last item in a cell and use the 22-point font.
            EXPECT_EQ(items.constLast().text, CalendarPage::stars(oracle.DayRating))
                << year << "-" << month << "-" << d;
            EXPECT_EQ(items.constLast().points, 22);
        }
    }
}

TEST(CalendarPageCells, StarTexts) {
    EXPECT_EQ(CalendarPage::stars(0), QStringLiteral("  "));
    EXPECT_EQ(CalendarPage::stars(33), QStringLiteral(" *"));
    EXPECT_EQ(CalendarPage::stars(66), QStringLiteral(" **"));
    EXPECT_EQ(CalendarPage::stars(100), QStringLiteral(" ***"));
    // A rating of 50 gives an empty text, so only 0, 33, 66 and 100 print stars.
    EXPECT_EQ(CalendarPage::stars(50), QString());
}

TEST(CalendarPageCells, NewMoonsAreBlackFullMoonsWhiteWithLabelAndTime) {
    for (const auto& [year, month] : {std::pair{2000, 3}, std::pair{2001, 1}, std::pair{2000, 12}}) {
        const Page page = writePage(year, month, onlyBoxes(false, false, false, false, true));
        const RecordingPageWriter& w = page.writer;
        AlmanacDay oracle;
        oracle.observer = newYork();
        int events = 0;
        for (int d = 1; d <= biteclock::daysInMonth(year, month); ++d) {
            biteclock::refreshDay(oracle, dateSerial(year, month, d), 0, false);
            const QList<Item> items = cellItems(w, d);
            const QPointF origin = cellOrigin(w, d);
            // The oracle's Label14 marks a new or full moon on that day. Without one, the cell
            // must stay empty.
            if (!oracle.main.Label14.visible) {
                EXPECT_TRUE(items.isEmpty()) << d;
                continue;
            }
            ++events;
            const bool isNew = oracle.main.Label14.text == "New Moon";
            const qsizetype first = 0;
            ASSERT_EQ(items.size(), 3) << d;
            EXPECT_EQ(items[first].kind, Item::Kind::Circle);
            // Circle centre 780 right and 200 down from the cell origin, radius 150. It is filled
            // black for a new moon and white for a full moon.
            EXPECT_EQ(items[first].at, origin + QPointF(780, 200));
            EXPECT_EQ(items[first].radius, 150);
            EXPECT_EQ(items[first].fill, isNew ? QColor(Qt::black) : QColor(Qt::white));
            EXPECT_EQ(items[first + 1].text,
                      isNew ? QStringLiteral("New Moon") : QStringLiteral("Full Moon"));
            // The 7-point label at (980, 80) and the oracle's time at (980, 230) follow the
            // circle.
            EXPECT_EQ(items[first + 1].at, origin + QPointF(980, 80));
            EXPECT_EQ(items[first + 1].points, 7);
            EXPECT_EQ(items[first + 2].text, q(oracle.main.Label18.text)) << d;
            EXPECT_EQ(items[first + 2].at, origin + QPointF(980, 230));
        }
        EXPECT_GE(events, 1) << year << "-" << month;
    }
}

TEST(CalendarPageCells, MarchTwoThousandNewAndFullMoonTimesInNewYork) {
    const Page page = writePage(2000, 3, onlyBoxes(false, false, false, false, true));
    const auto newMoon = cellText(page.writer, 6, QStringLiteral("12:"));
    ASSERT_TRUE(newMoon);
    // The new moon is in the cell of the 6th and the full moon in the cell of the 19th, with times
    // in New York's zone.
    EXPECT_EQ(newMoon->text, QStringLiteral("12:18 AM"));
    const auto fullMoon = cellText(page.writer, 19, QStringLiteral("11:"));
    ASSERT_TRUE(fullMoon);
    EXPECT_EQ(fullMoon->text, QStringLiteral("11:44 PM"));
}

TEST(CalendarPageCells, DetailLinesAtTheirOffsetsWithEachDaysOwnTimes) {
    struct Place {
        const char* name;
        biteclock::Observer where;
        int year;
        int month;
    };
    // New York, a high northern latitude in June, and a southern one in January. Each place's own
    // observer is used for both the page and the oracles.
    const Place places[] = {
        {"New York", newYork(), 2000, 3},
        {"Svalbard", biteclock::observerFromDegrees(78.22, 15.65, 1), 2000, 6},
        {"Sydney", biteclock::observerFromDegrees(-33.87, 151.21, 10), 2001, 1},
    };
    for (const Place& p : places) {
        const Page page = writePage(p.year, p.month, allBoxes(), p.where);
        for (int d = 1; d <= biteclock::daysInMonth(p.year, p.month); ++d) {
            const biteclock::DateSerial date = dateSerial(p.year, p.month, d);
            // Separate AlmanacDays compute the sun, the moon and the fishing periods for the same
            // date, giving the exact texts the cell must contain.
            AlmanacDay sun;
            sun.observer = p.where;
            sun.AlmanacDate = date;
            sun.Sunriseset();
            AlmanacDay moon;
            moon.observer = p.where;
            moon.AlmanacDate = date;
            moon.moonriseset();
            AlmanacDay periods;
            periods.observer = p.where;
            periods.AlmanacDate = date;
            periods.majorminor();

            const QPointF origin = cellOrigin(page.writer, d);
            const auto expectLine = [&](const QString& text, QPointF offset) {
                // Each line is found by its first five characters, "Maj: ", "Min: ", "S  Ri" or "M
                // Ri", and is then compared whole.
                const auto item = cellText(page.writer, d, text.left(5));
                ASSERT_TRUE(item) << p.name << " day " << d << ": " << text.toStdString();
                EXPECT_EQ(item->text, text) << p.name << " day " << d;
                EXPECT_EQ(item->at, origin + offset) << p.name << " day " << d;
                EXPECT_EQ(item->points, 7);
            };
            // Each line: its two labels and times, and how far down the cell it starts.
            const std::tuple<const char*, std::string, const char*, std::string, int> lines[] = {
                {"Maj: ", periods.UpperMajorText, " Maj: ", periods.LowerMajorText, 520},
                {"Min: ", periods.SetMinorText, " Min: ", periods.RiseMinorText, 660},
                {"S  Rise: ", sun.sunriseText, "  Set: ", sun.sunsetText, 800},
                {"M  Rise: ", moon.moonriseText, "  Set: ", moon.moonsetText, 940},
            };
            for (const auto& [first, firstTime, second, secondTime, down] : lines) {
                expectLine(QLatin1String(first) + q(firstTime) + QLatin1String(second) + q(secondTime),
                           QPointF(140, down));
            }
        }
    }
}

TEST(CalendarPageCells, ADayTheMoonStaysUpOrDownPrintsCantCalc) {
    // At 78.22° north in June, at least one day prints "Can't Calc" for both major periods. Every
    // day must still have the line.
    const Page page = writePage(2000, 6, allBoxes(), biteclock::observerFromDegrees(78.22, 15.65, 1));
    int cantCalc = 0;
    for (int d = 1; d <= 30; ++d) {
        const auto major = cellText(page.writer, d, QStringLiteral("Maj: "));
        ASSERT_TRUE(major);
        cantCalc += major->text == QStringLiteral("Maj: Can't Calc Maj: Can't Calc");
    }
    EXPECT_GE(cantCalc, 1);
}
