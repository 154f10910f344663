/*
 * Lays out one month's landscape calendar through a PageWriter, whose position and font size each
 * step leaves for the next. write() fixes the request, the paper's layout, the month name and the
 * first's weekday, then calls heading(), grid() and legend() in that order: heading() ends at the
 * first cell row and keeps that point in gridOrigin_, which grid() needs for a sixth week. grid()
 * visits six rows of seven cells, counting dayNumber_, and cell() draws each day's number, stars,
 * phase symbols and time lines at offsets from the point after the number. legend() adds four rows
 * pairing ratings with symbols.
 */
#include "calendar_page.h"

#include "date_serial.h"
#include "day_computation.h"
#include "day_texts.h"
#include "number_print.h"
#include "page_writer.h"

#include <optional>

namespace {

// Font sizes in points for setFontSize, except kRatingColumn, the tab stop of the legend's rating
// names, and the last two, the grid's seven columns and six rows.
constexpr int kTitlePoints = 20;
constexpr int kGapPoints = 14;
constexpr int kRulePoints = 12;
constexpr int kCellPoints = 20;
constexpr int kStarPoints = 22;
constexpr int kRowEndPoints = 24;
constexpr int kRowGapPoints = 8;
constexpr int kDetailPoints = 7;
constexpr int kLegendPoints = 10;
constexpr int kLegendSymbolPoints = 20;
constexpr int kLocationPoints = 8;
constexpr int kRatingColumn = 12;
constexpr int kDaysInWeek = 7;
constexpr int kWeekRows = 6;

// One line of the legend: the rating's stars and name, the location or program line between (when
// there is one) and a symbol of the day cells with its explanation.
struct LegendRow {
    QString stars;
    int starPoints = 0;
    QString rating;
    std::optional<int> middleColumn;
    QString middle;
    QString symbol;
    QString explanation;
};

// Offsets in twips from the print position after a cell's day number.
constexpr QPointF kCircleCentre(780, 200);
constexpr double kCircleRadius = 150;
constexpr QPointF kPhaseLabel(980, 80);
constexpr QPointF kPhaseTime(980, 230);
constexpr QPointF kMajorLine(140, 520);
constexpr QPointF kMinorLine(140, 660);
constexpr QPointF kSunLine(140, 800);
constexpr QPointF kMoonLine(140, 940);

// The Sunday heading has one more leading space than the others, just as cell() writes one more
// space before a number in column 1.
const QString kWeekdays[kDaysInWeek] = {
    QStringLiteral("  Sun"), QStringLiteral(" Mon"), QStringLiteral(" Tue"), QStringLiteral(" Wed"),
    QStringLiteral(" Thu"),  QStringLiteral(" Fri"), QStringLiteral(" Sat")};

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

QString CalendarPage::stars(int dayRating) {
    switch (dayRating) {
    case 0:
        return QStringLiteral("  ");
    case 33:
        return QStringLiteral(" *");
    case 66:
        return QStringLiteral(" **");
    case 100:
        return QStringLiteral(" ***");
    default:
        return {};
    }
}

bool CalendarPage::write(const CalendarRequest& request) {
    request_ = request;
    // The print window takes the job's paper from calendarLayoutFor of this same paper text, so
    // the page's stops and the sheet come from one choice.
    layout_ = calendarLayoutFor(request.options.paperText);
    const std::string_view name = biteclock::monthName(request.month);
    monthName_ = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    // firstWeekday_ counts Sunday as 1, as grid()'s columns do: a month whose first is a Wednesday
    // puts day 1 in column 4.
    firstWeekday_ = biteclock::weekdayNumber(biteclock::dateSerial(request.year, request.month, 1));

    heading();
    grid();
    legend();
    return writer_.endDocument();
}

void CalendarPage::heading() {
    PageWriter& w = writer_;
    w.beginLandscapePage();
    w.setFontSize(kTitlePoints);
    w.tabTo(layout_.title);
    w.writeLine(kTitle);
    w.endLine();

    w.setFontSize(kTitlePoints);
    w.writeLine(QStringLiteral("  ") + monthName_ + QLatin1Char(' ') + QString::number(request_.year));

    w.setFontSize(kGapPoints);
    w.endLine();

    w.setFontSize(kTitlePoints);
    w.write(kWeekdays[0]);
    for (int i = 1; i < kDaysInWeek; ++i) {
        w.tabTo(layout_.weekdayStops[static_cast<std::size_t>(i - 1)]);
        w.write(kWeekdays[i]);
    }
    w.endLine();

    w.setFontSize(kRulePoints);
    w.writeLine(QStringLiteral("  ") + QString(135, QLatin1Char('_')));

    w.setFontSize(kCellPoints);
    gridOrigin_ = w.position();
}

void CalendarPage::grid() {
    PageWriter& w = writer_;
    bool started = false;
    bool sixthRow = false;
    QPointF saved;
    // dayNumber_ goes up after every cell, even the empty leading ones, and is set to 1 at the
    // first's column; from then on cells are drawn while isValidDate accepts the count, so cells
    // past the month's end stay empty but still tab on.
    dayNumber_ = 0;
    for (int week = 1; week <= kWeekRows; ++week) {
        for (int column = 1; column <= kDaysInWeek; ++column) {
            if (!started && column == firstWeekday_) {
                dayNumber_ = 1;
                cell(column);
                started = true;
            } else if (started && biteclock::isValidDate(request_.year, request_.month, dayNumber_)) {
                // For example, a 31-day month whose first is a Saturday (firstWeekday_ 7) fills
                // rows 2 to 5 with days 2 to 29, leaving 30 and 31 for row 6, columns 1 and 2; at
                // most two days spill, so the first row always has at least five empty cells for
                // them.
                if (week == kWeekRows) {
                    // A sixth week shares the first row, whose leading cells are empty.
                    if (!sixthRow) {
                        // Only the first sixth-row cell saves the point below row five and jumps
                        // to x 0 at the first row's height; the later ones follow by tab on that
                        // line, and after the row the saved point is restored so the legend starts
                        // below the grid.
                        saved = w.position();
                        w.moveTo(QPointF(0, gridOrigin_.y()));
                    }
                    sixthRow = true;
                }
                cell(column);
            }
            if (column < kDaysInWeek) {
                w.tabTo(layout_.weekdayStops[static_cast<std::size_t>(column - 1)]);
            }
            ++dayNumber_;
        }
        // Between rows: a row-end line, three small gap lines and a rule, then the cell size again
        // for the next row's numbers.
        if (week < kWeekRows) {
            w.setFontSize(kRowEndPoints);
            w.endLine();
            w.setFontSize(kRowGapPoints);
            w.endLine();
            w.endLine();
            w.endLine();
            w.setFontSize(kRowGapPoints);
            w.writeLine(QStringLiteral("     ") + QString(189, QLatin1Char('_')));
            w.setFontSize(kCellPoints);
        } else {
            if (sixthRow) {
                w.moveTo(saved);
            }
            w.setFontSize(kLegendPoints);
            w.endLine();
        }
    }
}

void CalendarPage::cell(int column) {
    PageWriter& w = writer_;
    const CalendarOptions& o = request_.options;
    w.setFontSize(kCellPoints);

    const biteclock::DateSerial date = biteclock::dateSerial(request_.year, request_.month, dayNumber_);
    // Each cell shows its own day's values, computing only what its boxes show.
    const biteclock::DayParts parts{o.sunrise, o.moonrise || o.majorMinor, false};
    // cache_ is the same for every cell of the page; the constructor builds it from place_'s
    // designators.
    const biteclock::DayValue day = biteclock::computeDay(place_, date, cache_, parts);
    const biteclock::ContextTexts texts = biteclock::contextTexts(day, place_.designators);

    if (column == 1) {
        w.write(QStringLiteral(" "));
    }
    w.write(printNumber(dayNumber_));
    // Every symbol and time line below is placed at an offset from origin, the point right after
    // the number, and the blocks after the stars move the writer back to it so the next tab starts
    // from the cell.
    const QPointF origin = w.position();

    if (o.prediction) {
        w.setFontSize(kStarPoints);
        w.write(stars(day.ratingPoints()));
    }
    if (o.newFull) {
        if (day.phase.isNewMoonDay()) {
            phaseSymbol(origin, Qt::black, QStringLiteral("New Moon"), day.phase.newMoonText);
        }
        if (day.phase.isFullMoonDay()) {
            phaseSymbol(origin, Qt::white, QStringLiteral("Full Moon"), day.phase.fullMoonText);
        }
        // phaseSymbol leaves the small detail size set, so the cell size is put back here.
        w.setFontSize(kCellPoints);
    }
    if (o.sunrise) {
        riseSetLine(origin + kSunLine, QStringLiteral("S"), texts.sunrise, texts.sunset);
        // riseSetLine leaves the writer at the end of its text, so the cell returns to origin
        // itself.
        w.moveTo(origin);
    }
    if (o.moonrise) {
        riseSetLine(origin + kMoonLine, QStringLiteral("M"), texts.moonrise, texts.moonset);
        w.moveTo(origin);
    }
    if (o.majorMinor) {
        w.setFontSize(kDetailPoints);
        w.moveTo(origin + kMajorLine);
        w.write(QStringLiteral("Maj: ") + text(texts.upperMajor) + QStringLiteral(" Maj: ") +
                text(texts.lowerMajor));
        w.moveTo(origin + kMinorLine);
        w.write(QStringLiteral("Min: ") + text(texts.setMinor) + QStringLiteral(" Min: ") +
                text(texts.riseMinor));
        w.moveTo(origin);
        w.setFontSize(kCellPoints);
    }
}

void CalendarPage::riseSetLine(QPointF at, const QString& body, const std::string& rise,
                               const std::string& set) {
    PageWriter& w = writer_;
    w.setFontSize(kDetailPoints);
    w.moveTo(at);
    w.write(body + QStringLiteral("  Rise: ") + text(rise) + QStringLiteral("  Set: ") + text(set));
    w.setFontSize(kCellPoints);
}

void CalendarPage::phaseSymbol(QPointF origin, const QColor& fill, const QString& label,
                               const std::string& time) {
    PageWriter& w = writer_;
    w.circle(origin + kCircleCentre, kCircleRadius, fill);
    w.setFontSize(kDetailPoints);
    w.moveTo(origin + kPhaseLabel);
    w.writeLine(label);
    w.moveTo(origin + kPhaseTime);
    w.writeLine(text(time));
    w.moveTo(origin);
}

void CalendarPage::legend() {
    PageWriter& w = writer_;
    const CalendarLocation& place = request_.location;

    w.setFontSize(kLegendPoints);
    w.write(QStringLiteral("     Fishing Prediction Legend:"));
    w.tabTo(layout_.legendSymbol);
    w.writeLine(QStringLiteral("Data Legend:"));
    w.endLine();

    // Each row writes its stars at its own size, the rating at kRatingColumn, the optional middle
    // text at the small location size, then the symbol and its explanation at the layout's legend
    // stops.
    const auto writeRow = [&w, this](const LegendRow& row) {
        w.setFontSize(row.starPoints);
        w.write(row.stars);
        w.setFontSize(kLegendPoints);
        w.tabTo(kRatingColumn);
        w.write(row.rating);
        if (row.middleColumn) {
            w.setFontSize(kLocationPoints);
            w.tabTo(*row.middleColumn);
            w.write(row.middle);
        }
        w.setFontSize(kLegendPoints);
        w.tabTo(layout_.legendSymbol);
        w.write(row.symbol);
        w.tabTo(layout_.legendExplanation);
        w.writeLine(row.explanation);
    };
    writeRow({QStringLiteral("  "), kLegendPoints, QStringLiteral("=   Poor"), std::nullopt, QString(),
              QStringLiteral("Maj"), QStringLiteral("=   Major Fishing Time")});
    // The location line goes to a different column when the place uses a custom zone.
    writeRow({QStringLiteral("  *"), kLegendSymbolPoints, QStringLiteral("=   Fair"),
              place.customZone() ? layout_.customLocation : layout_.location, place.line(),
              QStringLiteral("Min"), QStringLiteral("=   Minor Fishing Time")});
    writeRow({QStringLiteral("  **"), kLegendSymbolPoints, QStringLiteral("=   Good"), layout_.programLine,
              kProgramLine, QStringLiteral("S Rise/Set"), QStringLiteral("=   Sunrise & Sunset")});
    writeRow({QStringLiteral("  ***"), kLegendSymbolPoints, QStringLiteral("=   Excellent"), std::nullopt,
              QString(), QStringLiteral("M Rise/Set"), QStringLiteral("=   Moonrise & Moonset")});
}
