/*
 * Plots one series of daily rows on a Qt chart view, in the chosen chart type, and paints over the
 * chart the 3-D depth faces, the date labels under the plot and a focus frame. setRows and
 * setChartType feed fillSeries (after rebuildSeries when the type changes), which refreshes the
 * axis placeholders, the series data, the depth faces and the label layout. Every change of the
 * plot area or of the size reruns the pixel-based work: faces, labels and overlay placement.
 * Clicks and keys become row numbers through ChartGeometry and go out as signals, with current_
 * holding the last chosen row, and colours are reapplied whenever the palette or the backdrop
 * changes.
 */
#include "prediction_chart.h"

#include "chart_palette.h"
#include "colour_contrast.h"
#include "row_label_layout.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kOverlayGap = 4; // around the "Selected Date:" boxes in the band above the plot
constexpr int kLeftMargin = 4;
constexpr int kRightMargin = 16; // room for the depth of the 3-D types
constexpr int kBottomMargin = 4;

constexpr int kLabelGap = 6; // between the plot's bottom edge and a date label

/// The most the 3-D types rise above the plot's top.
int depthRise() {
    // Rounded up, so the band above the plot always covers the full rise of the deepest face.
    return static_cast<int>(std::ceil(ChartGeometry::kMaxDepth * ChartGeometry::kDepthRise));
}

// The axis lays its labels out as text items, which is slow to redo on every date step. So it holds
// placeholders as wide as a date label, which change only with the number of rows, and draws nothing;
// the widget paints the real labels in their place. The names must differ, hence the invisible spaces.
QStringList placeholderLabels(int count) {
    QStringList labels;
    labels.reserve(count);
    for (int row = 0; row < count; ++row) {
        // Row n gets n zero-width spaces after "00/00", so row 0 is plain "00/00" and row 2 has
        // two extra spaces: the names are distinct while the visible text, and so the width the
        // axis reserves, stays the same.
        labels.append(QStringLiteral("00/00") + QString(row, QChar(0x200B)));
    }
    return labels;
}

QLineEdit* overlayBox(QWidget* parent, const QString& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    // With no focus a click on a box leaves the focus on the chart, so focusOutEvent does not hide
    // the overlay it belongs to.
    box->setFocusPolicy(Qt::NoFocus);
    box->setFrame(false);
    box->setAlignment(Qt::AlignCenter);
    box->hide();
    return box;
}

} // namespace

// Members are built in declaration order, so Text18 and Text3 exist before the margins below ask
// overlayBandHeight for Text18's font; setChart hands chart_ to the view and addAxis hands each
// axis to the chart.
PredictionChart::PredictionChart(QWidget* parent)
    : QChartView(parent)
    , Text18(overlayBox(this, QStringLiteral("Text18")))
    , Text3(overlayBox(this, QStringLiteral("Text3")))
    , chart_(new QChart)
    , categories_(new QBarCategoryAxis)
    , values_(new QValueAxis) {
    setObjectName(QStringLiteral("MSChart1"));
    setChart(chart_);
    setRenderHint(QPainter::Antialiasing);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(200, 150);
    setFrameShape(QFrame::NoFrame);

    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->legend()->hide();
    chart_->setBackgroundRoundness(0);
    chart_->setMargins(QMargins(kLeftMargin, overlayBandHeight(), kRightMargin, kBottomMargin));
    chart_->setPlotAreaBackgroundVisible(true);

    categories_->setTitleText(QStringLiteral("Future Dates"));
    categories_->setGridLineVisible(false);
    values_->setTitleText(QStringLiteral("Prediction %"));
    values_->setRange(0, ChartGeometry::kMaxValue);
    values_->setTickCount(6);
    values_->setLabelFormat(QStringLiteral("%d"));
    chart_->addAxis(categories_, Qt::AlignBottom);
    chart_->addAxis(values_, Qt::AlignLeft);

    Text18->setText(QStringLiteral("Selected Date:"));
    Text18->setAccessibleName(tr("Selected date caption"));
    Text3->setAccessibleName(tr("Selected date"));
    // The faces, the labels and the overlay are all worked out in view pixels from the plot area,
    // so any relayout of the chart has to redo them.
    connect(chart_, &QChart::plotAreaChanged, this, [this] {
        updateDepthFaces();
        updateRowLabels();
        placeOverlay();
    });
    rebuildSeries();
    applyColours();
}

void PredictionChart::setRows(const QList<Row>& rows) {
    // The rows are copied; current_ survives only if it still indexes a row, e.g. current 5 with
    // three new rows becomes -1, while a current of 1 stays 1 even if that row now holds another
    // day, and no signal is emitted either way.
    rows_ = rows;
    if (current_ >= rowCount()) {
        current_ = -1;
    }
    fillSeries();
}

void PredictionChart::setChartType(ChartType type) {
    // Rebuilding tears down and recreates the series, so an unchanged type returns early.
    if (type == type_) {
        return;
    }
    type_ = type;
    rebuildSeries();
}

void PredictionChart::setBackdropColour(const QColor& colour) {
    backdrop_ = colour;
    applyColours();
}

void PredictionChart::showSelectedDate(const QString& dateText) {
    Text3->setText(dateText);
    // Placed before showing, so the boxes never appear at a stale position; raise keeps them above
    // the chart's viewport, a sibling child of the view.
    placeOverlay();
    Text18->show();
    Text3->show();
    Text18->raise();
    Text3->raise();
}

void PredictionChart::hideSelectedDate() {
    Text18->hide();
    Text3->hide();
}

void PredictionChart::hideSelectedCaption() {
    // The date box Text3 stays where it is, to the right of the caption's empty space.
    Text18->hide();
}

ChartGeometry PredictionChart::geometry() const {
    // The plot area is in the chart item's coordinates; it goes to scene coordinates and then to
    // view pixels, where the bounding rectangle of the mapped polygon is the plot's pixel
    // rectangle.
    const QRectF plot = chart_->mapRectToScene(chart_->plotArea());
    return ChartGeometry(mapFromScene(plot).boundingRect(), rowCount(), type_);
}

int PredictionChart::rowAt(QPoint viewPosition) const {
    // Hit-testing uses the clamped values, the same heights the series draws.
    const std::vector<int> points = values();
    return hitRow(geometry(), points, QPointF(viewPosition));
}

QPoint PredictionChart::rowPosition(int row) const {
    // An out-of-range row gives the null point (0, 0).
    if (row < 0 || row >= rowCount()) {
        return {};
    }
    // One pixel below the point ChartGeometry computes for the row's own, unclamped value.
    return geometry().pointOf(row, rows_[row].value).toPoint() + QPoint(0, 1);
}

std::vector<int> PredictionChart::values() const {
    std::vector<int> points;
    points.reserve(rows_.size());
    for (const Row& row : rows_) {
        // A negative value is drawn at 0 and one above kMaxValue at kMaxValue, the value axis's
        // range.
        points.push_back(std::clamp(row.value, 0, static_cast<int>(ChartGeometry::kMaxValue)));
    }
    return points;
}

QColor PredictionChart::seriesColour() const {
    // Amber on a dark backdrop, navy on a light one.
    const QColor amber(255, 196, 0);
    const QColor navy(0, 40, 120);
    // Whichever colour has the higher contrast ratio against the backdrop wins, amber on a tie.
    return colour_contrast::ratio(amber, backdrop_) >= colour_contrast::ratio(navy, backdrop_) ? amber : navy;
}

void PredictionChart::rebuildSeries() {
    if (series_ != nullptr) {
        // removeSeries gives the series back to the caller, so it is deleted here; series_ is null
        // on the first call from the constructor.
        chart_->removeSeries(series_);
        delete series_;
        series_ = nullptr;
    }
    switch (type_) {
    case ChartType::Bar2D:
    case ChartType::Bar3D: {
        auto* bars = new QBarSeries;
        // One set only: fillSeries and applyColours rely on barSets() having this first entry.
        bars->append(new QBarSet(QStringLiteral("Prediction")));
        bars->setBarWidth(ChartGeometry::kBarWidth);
        series_ = bars;
        break;
    }
    case ChartType::Area2D:
    case ChartType::Area3D: {
        auto* upper = new QLineSeries;
        auto* area = new QAreaSeries(upper);
        // Parenting the line to the area ties its lifetime to series_, so the delete in the next
        // rebuild frees it too.
        upper->setParent(area);
        series_ = area;
        break;
    }
    case ChartType::Line2D:
    case ChartType::Line3D:
    case ChartType::Step2D:
    case ChartType::Step3D: {
        auto* line = new QLineSeries;
        // Point markers only for the flat line type; Line3D and both step types draw a bare line.
        line->setPointsVisible(type_ == ChartType::Line2D);
        series_ = line;
        break;
    }
    }
    // Upright bars look the same without smoothing, which halves the cost of painting them.
    setRenderHint(QPainter::Antialiasing, !qobject_cast<QBarSeries*>(series_));
    // The series has to be in the chart before it can attach to the chart's axes.
    chart_->addSeries(series_);
    series_->attachAxis(categories_);
    series_->attachAxis(values_);
    // A fresh series has default colours and no data, so colours come first and then the current
    // rows.
    applyColours();
    fillSeries();
}

void PredictionChart::fillSeries() {
    // Placeholders depend only on the row count, so they are reset only when that count changes.
    if (categories_->count() != rowCount()) {
        categories_->setCategories(placeholderLabels(rowCount()));
    }

    // The data is replaced in one call per series, so that a refill costs one relayout.
    const std::vector<int> points = values();
    const int count = static_cast<int>(points.size());
    if (auto* bars = qobject_cast<QBarSeries*>(series_)) {
        QBarSet* set = bars->barSets().constFirst();
        QList<qreal> heights(points.begin(), points.end());
        // With the same number of bars only changed heights are replaced; otherwise the set is
        // emptied and refilled from the whole list.
        if (set->count() == count) {
            for (int row = 0; row < count; ++row) {
                if (set->at(row) != heights[row]) {
                    set->replace(row, heights[row]);
                }
            }
        } else {
            set->remove(0, set->count());
            set->append(heights);
        }
    } else {
        QList<QPointF> line;
        const bool steps = type_ == ChartType::Step2D || type_ == ChartType::Step3D;
        line.reserve(steps ? 2 * count : count);
        for (int row = 0; row < count; ++row) {
            if (steps) {
                // Each row gives a flat tread across its own column: values 40 and 70 give (-0.5,
                // 40), (0.5, 40), (0.5, 70), (1.5, 70), so the riser falls on the column border at
                // 0.5.
                line.append({row - 0.5, static_cast<qreal>(points[row])});
                line.append({row + 0.5, static_cast<qreal>(points[row])});
            } else {
                line.append({static_cast<qreal>(row), static_cast<qreal>(points[row])});
            }
        }
        if (auto* area = qobject_cast<QAreaSeries*>(series_)) {
            // The area's outline is its upper line, which gets the points.
            area->upperSeries()->replace(line);
        } else if (auto* xy = qobject_cast<QLineSeries*>(series_)) {
            xy->replace(line);
        }
    }
    // Every column stays centred on its label, even for a single day.
    if (count > 0) {
        // With no rows no range is set, since there are no categories to name.
        categories_->setRange(categories_->at(0), categories_->at(count - 1));
    }
    // Both depend on the new values and row count, so they come after the data.
    updateDepthFaces();
    updateRowLabels();
}

void PredictionChart::applyColours() {
    // Around the plot the chart follows the window's palette; the plot itself has the user's colour.
    const ChartPalette colours = ChartPalette::of(palette());
    applyChartPalette(chart_, colours);
    // The widget draws the date labels itself (see placeholderLabels).
    labelBrush_ = colours.text;
    // The axis labels are made invisible but keep their layout; drawRowLabels paints the real ones
    // with labelBrush_.
    categories_->setLabelsBrush(Qt::transparent);
    focusColour_ = colours.focus;
    chart_->setPlotAreaBackgroundBrush(backdrop_);
    const QColor onBackdrop = colour_contrast::blackOrWhiteOn(backdrop_);
    // Grid lines are a mix of the backdrop and whichever of black or white blackOrWhiteOn picks
    // for it, using a factor of 0.35, so they read on the backdrop without standing out.
    values_->setGridLineColor(colour_contrast::mixed(backdrop_, onBackdrop, 0.35));

    const QColor ink = seriesColour();
    // QColor::darker(160) divides the brightness by 1.6, giving bar and area outlines a shade of
    // the fill.
    const QColor edge = ink.darker(160);
    if (auto* bars = qobject_cast<QBarSeries*>(series_)) {
        for (QBarSet* set : bars->barSets()) {
            set->setColor(ink);
            set->setBorderColor(edge);
        }
    } else if (auto* area = qobject_cast<QAreaSeries*>(series_)) {
        area->setColor(ink);
        area->setBorderColor(edge);
        area->setPen(QPen(edge, 1.5));
    } else if (auto* line = qobject_cast<QLineSeries*>(series_)) {
        // The 3-D types get a thinner line (1.5) because their depth faces carry the shape; flat
        // lines get 2.5.
        line->setPen(QPen(ink, hasDepth(type_) ? 1.5 : 2.5));
    }
    for (QLineEdit* box : {Text18, Text3}) {
        QPalette boxPalette = box->palette();
        boxPalette.setColor(QPalette::Base, backdrop_);
        boxPalette.setColor(QPalette::Window, backdrop_);
        boxPalette.setColor(QPalette::Text, onBackdrop);
        box->setPalette(boxPalette);
        // Without auto fill the boxes' Window colour would not be painted behind them.
        box->setAutoFillBackground(true);
    }
    // Labels and focus frame are painted in drawForeground, which reads the colours set here.
    viewport()->update();
}

void PredictionChart::updateDepthFaces() {
    const std::vector<int> points = values();
    // For the 2-D types the returned list is empty, so drawDepth draws nothing.
    faces_ = depthFaces(geometry(), points);
    viewport()->update();
}

void PredictionChart::updateRowLabels() {
    const QFontMetricsF metrics(categories_->labelsFont());
    QStringList labels;
    labels.reserve(rows_.size());
    for (const Row& row : rows_) {
        labels.append(row.label);
    }
    // A digit's width keeps neighbouring labels apart.
    const double spacing = metrics.horizontalAdvance(QLatin1Char('0'));
    labelLayout_ = layoutRowLabels(geometry(), labels, metrics, kLabelGap, spacing);
    // The axis reserves the room under the plot for labels of the same turn; its own stay invisible.
    const int angle = labelLayout_.upright ? -90 : 0;
    // Setting the angle relayouts the axis, so it is set only when it changes.
    if (categories_->labelsAngle() != angle) {
        categories_->setLabelsAngle(angle);
    }
    viewport()->update();
}

int PredictionChart::overlayBoxHeight() const {
    // The font's line height plus 4 pixels of padding.
    return QFontMetrics(Text18->font()).height() + 4;
}

int PredictionChart::overlayBandHeight() const {
    // The boxes and, under them, the most the 3-D types rise above the plot, so that the caption never
    // covers a bar, a line or its depth, whatever the type.
    return overlayBoxHeight() + 2 * kOverlayGap + depthRise();
}

void PredictionChart::placeOverlay() {
    const int band = overlayBandHeight();
    // setMargins relayouts the chart and fires plotAreaChanged, which calls this method again;
    // comparing first keeps that from repeating, and picks up a new font height.
    if (chart_->margins().top() != band) {
        chart_->setMargins(QMargins(kLeftMargin, band, kRightMargin, kBottomMargin));
    }
    const QRect plot = geometry().plotArea().toAlignedRect();
    const QFontMetrics metrics(Text18->font());
    const int height = overlayBoxHeight();
    // 12 pixels of padding around the caption's text.
    const int captionWidth = metrics.horizontalAdvance(Text18->text()) + 12;
    // Sized for the widest date pattern, so the box keeps its width whatever date it shows.
    const int dateWidth = metrics.horizontalAdvance(QStringLiteral("00/00/0000")) + 12;
    // Over the plot's left edge when there is room, else as far left as keeps the date in view.
    const int left =
        std::max(kOverlayGap, std::min(plot.left(), width() - captionWidth - dateWidth - kOverlayGap));
    // Above the depth rise and one gap, clamped to the view's top when the band is too small.
    const int top = std::max(0, plot.top() - depthRise() - kOverlayGap - height);
    Text18->setGeometry(left, top, captionWidth, height);
    Text3->setGeometry(left + captionWidth, top, dateWidth, height);
}

void PredictionChart::selectRow(int row) {
    current_ = row;
    // The signal goes out even when the row is unchanged, e.g. Right on the last row.
    emit pointSelected(row);
}

// A left press takes focus, then a point wins over the plot; a press outside both is still
// accepted with no signal, and no left press reaches QChartView.
void PredictionChart::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        const int row = rowAt(event->position().toPoint());
        if (row >= 0) {
            selectRow(row);
        } else if (geometry().plotArea().contains(event->position())) {
            emit plotSelected();
        }
        event->accept();
        return;
    }
    QChartView::mousePressEvent(event);
}

void PredictionChart::mouseReleaseEvent(QMouseEvent* event) {
    // The release is consumed without passing it on to QChartView.
    event->accept();
}

void PredictionChart::mouseMoveEvent(QMouseEvent* event) {
    // The pointing hand shows exactly where a press would select a row.
    setCursor(rowAt(event->position().toPoint()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QChartView::mouseMoveEvent(event);
}

// A double-click sets current_ directly and emits pointActivated without pointSelected.
void PredictionChart::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const int row = rowAt(event->position().toPoint());
        if (row >= 0) {
            current_ = row;
            emit pointActivated(row);
        } else if (geometry().plotArea().contains(event->position())) {
            emit plotActivated();
        }
        event->accept();
        return;
    }
    QChartView::mouseDoubleClickEvent(event);
}

void PredictionChart::keyPressEvent(QKeyEvent* event) {
    // last is -1 with no rows, which turns the movement keys into no-ops.
    const int last = rowCount() - 1;
    switch (event->key()) {
    case Qt::Key_Left:
        if (last >= 0) {
            // From -1 or 0 Left selects row 0; otherwise one row back.
            selectRow(current_ <= 0 ? 0 : current_ - 1);
        }
        break;
    case Qt::Key_Right:
        if (last >= 0) {
            // From -1 Right selects row 0; otherwise one forward, staying on last: with 5 rows and
            // current 4 it selects 4 again.
            selectRow(current_ < 0 ? 0 : std::min(current_ + 1, last));
        }
        break;
    case Qt::Key_Home:
        if (last >= 0) {
            selectRow(0);
        }
        break;
    case Qt::Key_End:
        if (last >= 0) {
            selectRow(last);
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (current_ >= 0) {
            emit pointActivated(current_);
        }
        break;
    default:
        // Keys not handled here go to QChartView and are not accepted here.
        QChartView::keyPressEvent(event);
        return;
    }
    event->accept();
}

void PredictionChart::changeEvent(QEvent* event) {
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        // The chart's surroundings follow the window palette, so a palette change reapplies every
        // colour.
        applyColours();
    }
}

void PredictionChart::focusInEvent(QFocusEvent* event) {
    QChartView::focusInEvent(event);
    // Repaints to draw or drop the focus frame, which drawForeground adds only while the chart has
    // focus.
    viewport()->update();
}

void PredictionChart::focusOutEvent(QFocusEvent* event) {
    QChartView::focusOutEvent(event);
    viewport()->update();
    // Opening a menu or switching to another program does not move the focus to another control.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::MenuBarFocusReason ||
        event->reason() == Qt::ActiveWindowFocusReason) {
        return;
    }
    // Only a move of focus to another control hides the overlay and reports focusLost.
    hideSelectedDate();
    emit focusLost();
}

void PredictionChart::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    updateDepthFaces();
    updateRowLabels();
    // Faces, labels and overlay depend on the view's pixel size.
    placeOverlay();
}

void PredictionChart::drawForeground(QPainter* painter, const QRectF& rect) {
    QChartView::drawForeground(painter, rect);
    painter->save();
    // The faces and labels are worked out in the view's pixels; the painter works in scene units.
    painter->setTransform(viewportTransform().inverted(), true);
    painter->setRenderHint(QPainter::Antialiasing);
    drawDepth(painter);
    drawRowLabels(painter);
    if (hasFocus()) {
        drawFocus(painter);
    }
    painter->restore();
}

void PredictionChart::drawFocus(QPainter* painter) const {
    // A frame along the view's edges, in the palette's highlight, with the chosen row marked.
    constexpr int kWidth = 2;
    painter->setPen(QPen(focusColour_, kWidth));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(
        QRectF(viewport()->rect()).adjusted(kWidth / 2.0, kWidth / 2.0, -kWidth / 2.0, -kWidth / 2.0));
    if (current_ >= 0 && current_ < rowCount()) {
        // Inside the plot the mark has to read on the user's colour instead.
        const ChartGeometry chart = geometry();
        // Rounded edges plus 1.5 put the 1-pixel dashed line on pixel centres just inside the
        // column, with 3 pixels taken off width and height; antialiasing is off so the dashes stay
        // crisp.
        const QRectF column(std::round(chart.leftX(current_)) + 1.5, std::round(chart.plotArea().top()) + 1.5,
                            std::round(chart.columnWidth()) - 3, std::round(chart.plotArea().height()) - 3);
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(QPen(colour_contrast::readableOn(focusColour_, backdrop_, colour_contrast::kGraphics),
                             1, Qt::DashLine));
        painter->drawRect(column);
    }
}

void PredictionChart::drawDepth(QPainter* painter) const {
    if (faces_.isEmpty()) {
        return;
    }
    const QColor ink = seriesColour();
    // Top faces are lighter than the series and side faces darker, with a still darker outline,
    // giving the raised look.
    const QBrush top(ink.lighter(125));
    const QBrush side(ink.darker(150));
    painter->setPen(QPen(ink.darker(180), 1));
    for (const DepthFace& face : faces_) {
        painter->setBrush(face.shade == DepthFace::Shade::Top ? top : side);
        painter->drawPolygon(face.polygon);
    }
}

void PredictionChart::drawRowLabels(QPainter* painter) const {
    painter->setFont(categories_->labelsFont());
    painter->setPen(labelBrush_.color());
    for (const RowLabelLayout::Placed& placed : labelLayout_.labels) {
        // A placed label whose row is no longer held is passed over.
        if (placed.row >= rowCount()) {
            continue;
        }
        const QString& text = rows_[placed.row].label;
        const QRectF& box = placed.box;
        if (labelLayout_.upright) {
            // Read from the bottom up, ending at the axis.
            painter->save();
            // After rotating by -90 the local x axis points up the screen from the box's top
            // centre, so the rectangle covers the box itself and right alignment ends the text at
            // the box's top edge, nearest the axis.
            painter->translate(box.center().x(), box.top());
            painter->rotate(-90);
            painter->drawText(QRectF(-box.height(), -box.width() / 2, box.height(), box.width()),
                              Qt::AlignRight | Qt::AlignVCenter, text);
            painter->restore();
        } else {
            painter->drawText(box, Qt::AlignHCenter | Qt::AlignTop, text);
        }
    }
}
