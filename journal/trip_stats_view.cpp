/*
 * Shows trip statistics as a combo box that picks one of four groupings, two bar charts, a table,
 * a summary line and a footnote. showStats stores a copy of the statistics and a scope text.
 * refresh then redraws everything from that copy for the grouping the combo box shows, so
 * switching the grouping needs no new statistics. shownGroups picks the vector of groups, and both
 * charts and fillTable receive that same vector. The summary and the footnote are worded for the
 * chosen grouping. The combo box index is cast straight to Grouping, so its items must stay in the
 * enum's order.
 */
#include "trip_stats_view.h"

#include "muted_label.h"
#include "trip_group_chart.h"
#include "trip_group_texts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Column indices of the table. TableColumnCount is the count: it sizes the table and bounds the
// loop over a row's cells, so a new column also needs a header label and a setItem in fillTable.
enum TableColumn {
    GroupColumn,
    TripsColumn,
    GoodColumn,
    ShareColumn,
    WithQuantityColumn,
    AverageColumn,
    NoteColumn,
    TableColumnCount
};

// Builds a read-only cell that is enabled and selectable but not editable. Numbers align right by
// default.
QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// Sums the trips over the shown groups. For the period and tide groupings this is how many dated
// trips entered any group at all.
int totalTrips(const std::vector<TripGroup>& groups) {
    int trips = 0;
    for (const TripGroup& group : groups) {
        trips += group.trips;
    }
    return trips;
}

} // namespace

TripStatsView::TripStatsView(QWidget* parent)
    : QWidget(parent) {
    // The items are added before the connect below. So the index change caused by the first
    // addItem does not call refresh while the charts and the table do not yet exist.
    groupingBox_ = new QComboBox(this);
    groupingBox_->setObjectName(QStringLiteral("groupingBox"));
    groupingBox_->addItem(QStringLiteral("Prediction of the day"));
    groupingBox_->addItem(QStringLiteral("Moon phase"));
    groupingBox_->addItem(QStringLiteral("Fishing period of the trip time"));
    groupingBox_->addItem(QStringLiteral("Tide at the trip time"));
    groupingBox_->setToolTip(QStringLiteral("What the trips are grouped by"));
    auto* groupingLabel = new QLabel(QStringLiteral("&Group trips by:"), this);
    groupingLabel->setBuddy(groupingBox_);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("statsSummary"));
    summary_->setWordWrap(true);

    shareChart_ = new TripGroupChart(GroupMeasure::GoodCatchShare, this);
    shareChart_->setObjectName(QStringLiteral("shareChart"));
    quantityChart_ = new TripGroupChart(GroupMeasure::AverageQuantity, this);
    quantityChart_->setObjectName(QStringLiteral("quantityChart"));
    shareChart_->setAccessibleName(QStringLiteral("Share of good catches by group"));
    quantityChart_->setAccessibleName(QStringLiteral("Average quantity of fish by group"));

    table_ = new QTableWidget(0, TableColumnCount, this);
    table_->setObjectName(QStringLiteral("statsTable"));
    table_->setHorizontalHeaderLabels({QStringLiteral("Group"), QStringLiteral("Trips"),
                                       QStringLiteral("Good catches"), QStringLiteral("Share good"),
                                       QStringLiteral("With a quantity"), QStringLiteral("Average fish"),
                                       QStringLiteral("Note")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setAlternatingRowColors(true);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(NoteColumn, QHeaderView::Stretch);
    // With both scroll bars off and a fixed vertical policy, the table grows to the height of its
    // rows. The charts take the spare height, having stretch 1 in the layout.
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    table_->setAccessibleName(QStringLiteral("Trip groups"));

    footnote_ = new MutedLabel(this);
    footnote_->setObjectName(QStringLiteral("statsFootnote"));
    footnote_->setWordWrap(true);

    auto* top = new QHBoxLayout;
    top->addWidget(groupingLabel);
    top->addWidget(groupingBox_);
    top->addSpacing(16);
    top->addWidget(summary_, 1);
    auto* charts = new QHBoxLayout;
    charts->addWidget(shareChart_);
    charts->addWidget(quantityChart_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(charts, 1);
    layout->addWidget(table_);
    layout->addWidget(footnote_);

    // refresh runs on every index change, including one made by setGrouping. The first call below
    // shows the empty default statistics: no rows and the no-trips summary.
    connect(groupingBox_, &QComboBox::currentIndexChanged, this, &TripStatsView::refresh);
    refresh();
}

// Keeps its own copy of the statistics, so a later grouping change can regroup them without the
// caller.
void TripStatsView::showStats(const TripStats& stats, const QString& scope) {
    stats_ = stats;
    scope_ = scope;
    refresh();
}

// refresh follows through the signal only when the index actually changes.
void TripStatsView::setGrouping(Grouping grouping) {
    groupingBox_->setCurrentIndex(static_cast<int>(grouping));
}

TripStatsView::Grouping TripStatsView::grouping() const {
    return static_cast<Grouping>(groupingBox_->currentIndex());
}

// Prediction, and any index value no case matches, falls through to byGrade.
const std::vector<TripGroup>& TripStatsView::shownGroups() const {
    switch (grouping()) {
    case Grouping::MoonPhase:
        return stats_.byPhase;
    case Grouping::FishingPeriod:
        return stats_.byPeriod;
    case Grouping::TideStage:
        return stats_.byTide;
    case Grouping::Prediction:
        break;
    }
    return stats_.byGrade;
}

QString TripStatsView::summaryText() const {
    return summary_->text();
}

void TripStatsView::refresh() {
    const std::vector<TripGroup>& groups = shownGroups();
    shareChart_->setGroups(groups);
    quantityChart_->setGroups(groups);
    fillTable(groups);

    // Example: with 40 dated trips of which 25 fall in period groups, the period summary gets 25
    // as its first count and 40 as its second. The first and last branches instead set dated trips
    // against all trips.
    QString summary;
    if (stats_.trips == 0) {
        summary = QStringLiteral("No trips to count.");
    } else if (grouping() == Grouping::FishingPeriod) {
        summary = QStringLiteral("%1 of the %2 with a date give clock times as their trip time (%3).")
                      .arg(tripCountText(totalTrips(groups)), tripCountText(stats_.dated), scope_);
    } else if (grouping() == Grouping::TideStage) {
        summary = QStringLiteral("%1 of the %2 with a date have a tide at their trip time (%3).")
                      .arg(tripCountText(totalTrips(groups)), tripCountText(stats_.dated), scope_);
    } else {
        summary = QStringLiteral("%1 with a date, of %2 (%3).")
                      .arg(tripCountText(stats_.dated), tripCountText(stats_.trips), scope_);
    }
    summary_->setText(summary);

    // kFewTrips fills %1, so the text follows the same threshold the table's note uses.
    QString footnote =
        QStringLiteral(
            "A catch counts as good when it is rated Good or Excellent, or described as good in words. The "
            "average is over the trips whose quantity of fish is a number. Only trips with a date are "
            "counted, "
            "and a group of fewer than %1 trips shows no bar: so few trips say little.")
            .arg(TripGroup::kFewTrips);
    switch (grouping()) {
    case Grouping::Prediction:
        footnote += QStringLiteral(" The prediction is that of each trip's date at the current location.");
        break;
    case Grouping::MoonPhase:
        footnote += QStringLiteral(" By the Moon's age: New Moon 0 to 3 days and from 26, First Quarter 4 to "
                                   "10, Full Moon 11 to 18, Last Quarter 19 to 25.");
        break;
    case Grouping::FishingPeriod:
        footnote += QStringLiteral(
            " Trips whose trip time gives clock times, such as 06:00 - 09:30: a trip counts for a major "
            "period when it meets the two hours from one of its date's major period times, otherwise for a "
            "minor period in the same way.");
        break;
    case Grouping::TideStage:
        footnote += QStringLiteral(
            " Trips whose trip time gives clock times, at a location with a tide station: the tide at the "
            "middle of the trip, near high or near low within an hour of a high or low water.");
        break;
    }
    footnote_->setText(footnote);
}

void TripStatsView::fillTable(const std::vector<TripGroup>& groups) {
    // setRowCount drops surplus rows, and setItem replaces any earlier item in a cell. So a refill
    // after a grouping change leaves no stale cells.
    table_->setRowCount(static_cast<int>(groups.size()));
    for (int row = 0; row < static_cast<int>(groups.size()); ++row) {
        const TripGroup& group = groups[static_cast<std::size_t>(row)];
        table_->setItem(row, GroupColumn, cell(groupName(group), Qt::AlignLeft | Qt::AlignVCenter));
        table_->setItem(row, TripsColumn, cell(QString::number(group.trips)));
        // An empty group shows blanks here rather than 0, while its Trips cell still reads 0.
        table_->setItem(row, GoodColumn,
                        cell(group.trips > 0 ? QString::number(group.goodCatches) : QString()));
        table_->setItem(row, ShareColumn, cell(shareText(group)));
        table_->setItem(row, WithQuantityColumn,
                        cell(group.trips > 0 ? QString::number(group.withQuantity) : QString()));
        table_->setItem(row, AverageColumn, cell(averageText(group)));
        // The note stays empty from kFewTrips trips on. With kFewTrips at 5, a group of 3 reads
        // "fewer than 5 trips: too few to compare" and a group of 0 reads "no trips".
        QString note;
        if (group.trips == 0) {
            note = QStringLiteral("no trips");
        } else if (group.tooFew()) {
            note = QStringLiteral("fewer than %1 trips: too few to compare").arg(TripGroup::kFewTrips);
        }
        table_->setItem(row, NoteColumn, cell(note, Qt::AlignLeft | Qt::AlignVCenter));
        // Every column of the row was set just above, so item() is not null here. The whole row
        // shares the group's summary as its tooltip.
        for (int column = 0; column < TableColumnCount; ++column) {
            table_->item(row, column)->setToolTip(groupSummary(group));
        }
    }
}
