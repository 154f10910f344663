/*
 * Draws one measure of the trip groups as a Qt bar chart, with a note above each group's place and
 * its name and trip count on the category axis. The constructor builds the chart, its single bar
 * set and both axes once. setGroups then recomputes values_ and notes_ from the groups, refills
 * the bars and grows or shrinks the pool of note items to one per group. values_, notes_ and
 * noteItems_ share the group's index. The notes are free graphics items placed from the series'
 * coordinates, so placeNotes runs again whenever the plot area, the view's size or the palette
 * changes.
 */
#include "trip_group_chart.h"

#include "chart_palette.h"
#include "colour_contrast.h"
#include "trip_group_texts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCursor>
#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>

namespace {

// Only the starting bar colour: applyColours passes it through readableOn against the palette's
// background, so the drawn colour can differ.
const QColor kBarColour(46, 117, 182);

} // namespace

TripGroupChart::TripGroupChart(GroupMeasure measure, QWidget* parent)
    : QChartView(parent)
    , measure_(measure) {
    auto* chart = new QChart;
    chart->setTitle(measure == GroupMeasure::GoodCatchShare ? QStringLiteral("Share of good catches")
                                                            : QStringLiteral("Average quantity of fish"));
    QFont titleFont = chart->titleFont();
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);

    series_ = new QBarSeries;
    // The set takes the chart title as its name; the legend is hidden, so the name is never shown.
    bars_ = new QBarSet(chart->title());
    series_->append(bars_);
    series_->setBarWidth(0.6);
    chart->addSeries(series_);

    categories_ = new QBarCategoryAxis;
    valueAxis_ = new QValueAxis;
    chart->addAxis(categories_, Qt::AlignBottom);
    chart->addAxis(valueAxis_, Qt::AlignLeft);
    series_->attachAxis(categories_);
    series_->attachAxis(valueAxis_);
    // Only the share gets a fixed axis here, 0 to 100 in steps of 20; the average quantity's range
    // depends on the data and is set in setGroups.
    if (measure == GroupMeasure::GoodCatchShare) {
        valueAxis_->setRange(0, 100);
        valueAxis_->setTickCount(6);
        valueAxis_->setLabelFormat(QStringLiteral("%.0f %%"));
    }

    setChart(chart);
    applyColours();
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(320, 240);
    // Note positions come from mapToPosition on the plot, so any change of the plot area must
    // place them again.
    connect(chart, &QChart::plotAreaChanged, this, &TripGroupChart::placeNotes);
    connect(bars_, &QBarSet::hovered, this, &TripGroupChart::showDetail);
}

void TripGroupChart::setGroups(const std::vector<TripGroup>& groups) {
    groups_ = groups;
    values_.clear();
    notes_.clear();
    for (const TripGroup& group : groups_) {
        std::optional<double> value;
        // A group with too few trips keeps no value, so it gets a note instead of a bar; a share
        // becomes a percentage, e.g. 3 good of 8 trips gives 0.375, so 37.5.
        if (!group.tooFew()) {
            if (measure_ == GroupMeasure::GoodCatchShare) {
                if (const auto share = group.goodCatchShare()) {
                    value = *share * 100;
                }
            } else {
                value = group.averageQuantity();
            }
        }
        values_.push_back(value);
        notes_.append(barNote(group, measure_));
    }

    // A group without a value is still appended, as 0, so that every group keeps its slot and bar
    // i stays group i.
    bars_->remove(0, bars_->count());
    for (const std::optional<double>& value : values_) {
        bars_->append(value.value_or(0));
    }
    // Uses the wrapping chosen at the last layout; placeNotes may change it once the new plot area
    // is known.
    categories_->setCategories(categoryTexts(namesWrapped_));
    if (measure_ == GroupMeasure::AverageQuantity) {
        double highest = 0;
        for (const std::optional<double>& value : values_) {
            highest = std::max(highest, value.value_or(0));
        }
        // Room above the tallest bar for its value.
        valueAxis_->setRange(0, std::max(1.0, highest * 1.2));
        // E.g. a tallest bar of 7 asks for 0 to 8.4 before nice numbers widen it; with no values
        // at all the range is 0 to 1, not an empty one. Axes reaching 5 or more drop the decimal.
        valueAxis_->applyNiceNumbers();
        valueAxis_->setLabelFormat(valueAxis_->max() >= 5 ? QStringLiteral("%.0f") : QStringLiteral("%.1f"));
    }

    // Surplus note items are deleted here, since the chart that parents them outlives a smaller
    // set of groups.
    while (noteItems_.size() > static_cast<std::size_t>(notes_.size())) {
        delete noteItems_.back();
        noteItems_.pop_back();
    }
    while (noteItems_.size() < static_cast<std::size_t>(notes_.size())) {
        auto* item = new QGraphicsSimpleTextItem(chart());
        // Keeps the notes drawn above the bars.
        item->setZValue(10);
        noteItems_.push_back(item);
    }
    placeNotes();
}

QStringList TripGroupChart::categoryLabels() const {
    return categories_->categories();
}

void TripGroupChart::changeEvent(QEvent* event) {
    QChartView::changeEvent(event);
    // Both the colours and the notes' brushes come from the palette, so a palette change redoes
    // both.
    if (event->type() == QEvent::PaletteChange) {
        applyColours();
        placeNotes();
    }
}

void TripGroupChart::applyColours() {
    const ChartPalette colours = ChartPalette::of(palette());
    applyChartPalette(chart(), colours);
    chart()->setPlotAreaBackgroundVisible(false);
    const QColor bar =
        colour_contrast::readableOn(kBarColour, colours.background, colour_contrast::kGraphics);
    bars_->setColor(bar);
    // The bar's border is the bar colour moved 40 percent toward the text colour.
    bars_->setBorderColor(colour_contrast::mixed(bar, colours.text, 0.4));
    valueNoteColour_ = colours.text;
    // The words in place of a bar are secondary: the palette's hint colour, readable on the window.
    missingNoteColour_ = colour_contrast::readableOn(
        palette().color(QPalette::Active, QPalette::PlaceholderText), colours.background);
}

void TripGroupChart::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    placeNotes();
}

QStringList TripGroupChart::categoryTexts(bool wrapNames) const {
    QStringList labels;
    for (const TripGroup& group : groups_) {
        // The axis draws its labels as rich text: the count goes on a line of its own, and in a narrow
        // chart each word of the name too, since the axis would rather cut a label than wrap it. The
        // lines are centred under the bar.
        QString name = groupName(group).toHtmlEscaped();
        if (wrapNames) {
            name.replace(QLatin1Char(' '), QStringLiteral("<br>"));
        }
        // The name is HTML-escaped before the tags are added, since the axis reads the label as
        // rich text.
        labels.append(QStringLiteral("<center>%1<br>%2</center>").arg(name, tripCountText(group.trips)));
    }
    return labels;
}

void TripGroupChart::fitCategoryLabels(double slotWidth) {
    // The axis gives a label less than its slot (its margins and spacing); beyond about 60 percent
    // of it a name is cut.
    constexpr double kLabelShareOfSlot = 0.6;
    const QFontMetricsF metrics(categories_->labelsFont());
    bool wrap = false;
    for (const TripGroup& group : groups_) {
        // One name too wide wraps every name. E.g. with a slot of 100 the limit is 60; a name 72
        // wide turns wrapping on.
        wrap = wrap || metrics.horizontalAdvance(groupName(group)) > slotWidth * kLabelShareOfSlot;
    }
    // Setting the categories can change the plot area and call placeNotes again; setting them only
    // on a change keeps that from repeating.
    if (wrap != namesWrapped_) {
        namesWrapped_ = wrap;
        categories_->setCategories(categoryTexts(wrap));
    }
}

void TripGroupChart::placeNotes() {
    if (noteItems_.empty()) {
        return;
    }
    const QRectF plot = chart()->plotArea();
    // Each group gets an equal share of the plot's width.
    const double slotWidth = plot.width() / static_cast<double>(noteItems_.size());
    // Before the first layout the plot area is invalid and no label fitting is done; the notes are
    // hidden below.
    if (plot.isValid()) {
        fitCategoryLabels(slotWidth);
    }
    for (std::size_t i = 0; i < noteItems_.size(); ++i) {
        QGraphicsSimpleTextItem* item = noteItems_[i];
        const bool hasBar = values_[i].has_value();
        QString text = notes_[static_cast<qsizetype>(i)];
        QFont font = chart()->font();
        font.setBold(hasBar);
        font.setItalic(!hasBar);
        item->setFont(font);
        // A note wider than its group's slot goes on two lines.
        if (QFontMetricsF(font).horizontalAdvance(text) > slotWidth * 0.95) {
            // The line break goes at the space nearest the middle. E.g. "fewer than 5 trips" (18
            // characters, middle 9) has spaces at 10 and 5; 10 is nearer, giving "fewer than" over
            // "5 trips". A text with no space, or only a leading one, stays on one line.
            const qsizetype middle = text.size() / 2;
            const qsizetype after = text.indexOf(QLatin1Char(' '), middle);
            const qsizetype before = text.lastIndexOf(QLatin1Char(' '), middle);
            const qsizetype cut =
                after < 0 ? before : (before < 0 || after - middle < middle - before ? after : before);
            if (cut > 0) {
                text[cut] = QLatin1Char('\n');
            }
        }
        item->setText(text);
        item->setBrush(hasBar ? valueNoteColour_ : missingNoteColour_);
        const QPointF base =
            chart()->mapToPosition(QPointF(static_cast<double>(i), values_[i].value_or(0)), series_);
        const QRectF box = item->boundingRect();
        item->setPos(base.x() - box.width() / 2, base.y() - box.height() - 4);
        item->setVisible(plot.isValid());
    }
}

QString TripGroupChart::detailText(int index) const {
    // An index outside the groups gives an empty tooltip text.
    if (index < 0 || static_cast<std::size_t>(index) >= groups_.size()) {
        return {};
    }
    return groupSummary(groups_[static_cast<std::size_t>(index)]);
}

void TripGroupChart::showDetail(bool hovered, int index) {
    if (hovered) {
        QToolTip::showText(QCursor::pos(), detailText(index), this);
    } else {
        QToolTip::hideText();
    }
}
