// The trips window's controls, their captions, tips and shortcuts, and where they sit. What they do is
// in trips_window.cpp.
#include "help_window.h"
#include "platform_services.h"
#include "trip_stats_view.h"
#include "trips_filter.h"
#include "trips_model.h"
#include "trips_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <iterator>

// Builds every control of the window and stacks them top to bottom: the filter row, the tabs, the
// button row and the status bar. buildListPage runs inside the first addTab and creates table_.
// buildButtonRow creates the buttons. Both must run before buildShortcuts and orderTabs, which use
// those widgets. No signals are connected here.
void TripsWindow::buildControls() {
    filterBox_ = new QLineEdit(this);
    filterBox_->setObjectName(QStringLiteral("filterBox"));
    filterBox_->setPlaceholderText(
        QStringLiteral("Type any words: a place, a bait, a month, \"Excellent\"..."));
    filterBox_->setClearButtonEnabled(true);
    filterBox_->setToolTip(
        QStringLiteral("Shows only the trips that hold every word typed here, in any field "
                       "(Ctrl+F)"));
    // The ampersand makes Alt+F a mnemonic. Through setBuddy, that mnemonic moves the focus into
    // filterBox_.
    auto* filterLabel = new QLabel(QStringLiteral("&Filter:"), this);
    filterLabel->setBuddy(filterBox_);

    yearBox_ = new QComboBox(this);
    yearBox_->setObjectName(QStringLiteral("yearBox"));
    yearBox_->setToolTip(QStringLiteral("Shows the trips of one year only"));
    // The combo's width follows its longest year rather than a fixed minimum.
    yearBox_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* yearLabel = new QLabel(QStringLiteral("Ye&ar:"), this);
    yearLabel->setBuddy(yearBox_);

    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(filterLabel);
    // With stretch factor 1, the filter box takes all the row's spare width, while the year label
    // and box keep their natural sizes at the right.
    filterRow->addWidget(filterBox_, 1);
    filterRow->addSpacing(12);
    filterRow->addWidget(yearLabel);
    filterRow->addWidget(yearBox_);

    statsView_ = new TripStatsView(this);
    statsView_->setObjectName(QStringLiteral("statsView"));
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("tripsTabs"));
    // This call creates table_ through buildListPage. Everything below that touches table_ depends
    // on it having run first.
    tabs_->addTab(buildListPage(), QStringLiteral("&Trips"));
    tabs_->addTab(statsView_, QStringLiteral("Your trip&s"));
    // Tab indices 0 and 1 follow the addTab order above, so reordering the tabs means changing
    // these indices too.
    tabs_->setTabToolTip(0, QStringLiteral("Every trip of the journal"));
    tabs_->setTabToolTip(
        1, QStringLiteral("How your catches went by prediction, Moon phase and fishing period"));

    // The buttons must exist before orderTabs chains them.
    QHBoxLayout* buttons = buildButtonRow();

    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("statusBar"));
    statusBar_->setSizeGripEnabled(false);
    countLabel_ = new QLabel(this);
    countLabel_->setObjectName(QStringLiteral("countLabel"));
    // As a permanent widget, the count sits at the right of the status bar and is not hidden by
    // temporary messages.
    statusBar_->addPermanentWidget(countLabel_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filterRow);
    // Stretch 1 gives the tabs all the height the other rows leave.
    layout->addWidget(tabs_, 1);
    layout->addLayout(buttons);
    layout->addWidget(statusBar_);

    // buildShortcuts attaches actions to table_ and filterBox_, so it comes after both are built.
    buildShortcuts();
    orderTabs();
}

void TripsWindow::orderTabs() {
    // Reading order: the filter row, the page's tabs, the page, then the buttons left to right. The
    // statistics are built before the list, so the chain is set rather than left to creation order.
    QWidget* const chain[] = {filterBox_,    yearBox_,    tabs_,         table_,
                              statsView_,    openButton_, deleteButton_, undoButton_,
                              reloadButton_, rawCsvBox_,  exportButton_, closeButton_};
    // Each step links one control to the next. The twelve entries give eleven setTabOrder calls,
    // and starting at 1 keeps chain[i - 1] in range. A new control is added by inserting it at its
    // place in the array.
    for (std::size_t i = 1; i < std::size(chain); ++i) {
        setTabOrder(chain[i - 1], chain[i]);
    }
}

void TripsWindow::keyPressEvent(QKeyEvent* event) {
    // Only a bare Esc closes the window. Esc with any modifier, and every other key, goes on to
    // QWidget's own handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Creates the buttons and the check box, and returns their layout without a parent. buildControls
// adds that layout to the window's layout, which then owns it. The stretch keeps Open, Delete and
// Undo at the left and the rest at the right.
QHBoxLayout* TripsWindow::buildButtonRow() {
    openButton_ = new QPushButton(QStringLiteral("&Open"), this);
    openButton_->setObjectName(QStringLiteral("openButton"));
    openButton_->setToolTip(
        QStringLiteral("Shows the trip in the Fishing Journal (Enter, or a double-click)"));
    deleteButton_ = new QPushButton(QStringLiteral("&Delete..."), this);
    deleteButton_->setObjectName(QStringLiteral("deleteButton"));
    deleteButton_->setToolTip(QStringLiteral("Moves the selected trips' files to the journal's \"deleted\" "
                                             "folder (Delete)"));
    undoButton_ = new QPushButton(QStringLiteral("&Undo Delete"), this);
    undoButton_->setObjectName(QStringLiteral("undoButton"));
    undoButton_->setToolTip(QStringLiteral("Puts back the trips deleted last (Ctrl+Z)"));
    reloadButton_ = new QPushButton(QStringLiteral("&Reload"), this);
    reloadButton_->setObjectName(QStringLiteral("reloadButton"));
    reloadButton_->setToolTip(QStringLiteral("Reads the journal folder again (F5)"));
    exportButton_ = new QPushButton(QStringLiteral("E&xport..."), this);
    exportButton_->setObjectName(QStringLiteral("exportButton"));
    exportButton_->setToolTip(QStringLiteral("Writes the trips the list shows, in its order, to a CSV file "
                                             "for a spreadsheet"));
    // The tick sits just before Export, the button it changes. This code only sets the tip; the
    // export itself applies the rule the tip describes.
    rawCsvBox_ = new QCheckBox(QStringLiteral("Ra&w CSV"), this);
    rawCsvBox_->setObjectName(QStringLiteral("rawCsvBox"));
    rawCsvBox_->setToolTip(
        QStringLiteral("Exports every text exactly as typed. Without the tick, a text that a spreadsheet "
                       "would run as a formula (one that begins with =, +, - or @) gets a ' in front, so "
                       "that it shows as text; a number such as -5 stays a number"));
    // No tip is set: Esc and Ctrl+W close the window as well.
    closeButton_ = new QPushButton(QStringLiteral("&Close"), this);
    closeButton_->setObjectName(QStringLiteral("closeButton"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(openButton_);
    buttons->addWidget(deleteButton_);
    buttons->addWidget(undoButton_);
    buttons->addStretch();
    buttons->addWidget(reloadButton_);
    buttons->addWidget(rawCsvBox_);
    buttons->addWidget(exportButton_);
    buttons->addWidget(closeButton_);
    return buttons;
}

void TripsWindow::buildShortcuts() {
    // Both this action and undoAction_ are members, because connectControls later connects them to
    // the same slots as the Delete and Undo buttons.
    deleteAction_ = new QAction(QStringLiteral("Delete"), this);
    deleteAction_->setShortcut(QKeySequence::Delete);
    // Only in the list: Delete in the filter box deletes what was typed.
    deleteAction_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Attached to the table, so with WidgetWithChildrenShortcut the key fires only while the table
    // or one of its children has the focus.
    table_->addAction(deleteAction_);
    undoAction_ = new QAction(QStringLiteral("Undo Delete"), this);
    undoAction_->setShortcut(QKeySequence::Undo);
    undoAction_->setShortcutContext(Qt::WindowShortcut);
    addAction(undoAction_);
    auto* findAction = new QAction(QStringLiteral("Filter"), this);
    // Ctrl+F moves the focus into the filter box. Selecting all its text lets the next keystrokes
    // replace the old filter.
    findAction->setShortcut(QKeySequence::Find);
    addAction(findAction);
    connect(findAction, &QAction::triggered, this, [this] {
        filterBox_->setFocus(Qt::ShortcutFocusReason);
        filterBox_->selectAll();
    });
    auto* reloadAction = new QAction(QStringLiteral("Reload"), this);
    // QKeySequence::Refresh is the platform's refresh key; the Reload tip names F5.
    reloadAction->setShortcut(QKeySequence::Refresh);
    addAction(reloadAction);
    connect(reloadAction, &QAction::triggered, this, &TripsWindow::reload);
    auto* clearFilterAction = new QAction(QStringLiteral("Clear the filter"), this);
    clearFilterAction->setShortcut(Qt::Key_Escape);
    // WidgetShortcut limits this Esc to the filter box itself. Elsewhere, Esc reaches
    // keyPressEvent.
    clearFilterAction->setShortcutContext(Qt::WidgetShortcut);
    filterBox_->addAction(clearFilterAction);
    // Esc clears a filter first; in an empty filter box it closes the window as anywhere else.
    connect(clearFilterAction, &QAction::triggered, this, [this] {
        if (filterBox_->text().isEmpty()) {
            close();
        } else {
            // clear() changes the text, so textChanged fires and the filter and statistics follow,
            // through the connection in connectControls.
            filterBox_->clear();
        }
    });
    auto* closeAction = new QAction(QStringLiteral("Close"), this);
    // Qt::CTRL stands for Command on macOS, so this is that platform's usual close key there.
    closeAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    addAction(closeAction);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    auto* helpAction = new QAction(QStringLiteral("Help"), this);
    helpAction->setShortcut(QKeySequence::HelpContents);
    addAction(helpAction);
    connect(helpAction, &QAction::triggered, this, [this] {
        // With no help window, the help key does nothing.
        if (help_ != nullptr) {
            help_->showTopic(help_topic::kTrips);
        }
    });
}

// Returns a stack holding the trips table at index 0 and the placeholder label at index 1. This
// code does not choose which one shows. The table views filter_ rather than model_, so its rows
// and sorting are those of the filter. filter_ must exist before this runs.
QWidget* TripsWindow::buildListPage() {
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("tripsTable"));
    table_->setModel(filter_);
    table_->setSortingEnabled(true);
    // Sorting starts on the number column, ascending. setSortingEnabled also lets a header click
    // sort on any column.
    table_->sortByColumn(TripsModel::NumberColumn, Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // ExtendedSelection allows Ctrl- and Shift-clicks to pick several rows, which the Delete
    // action acts on together.
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Whole rows are chosen: Tab leaves the list for the next control instead of going from cell to cell.
    table_->setTabKeyNavigation(false);
    table_->setAlternatingRowColors(true);
    table_->setWordWrap(false);
    table_->setTextElideMode(Qt::ElideRight);
    table_->setIconSize(QSize(16, 16));
    table_->verticalHeader()->hide();
    // Rows are one and a half font lines high, in integer arithmetic: a 16-pixel line gives
    // 24-pixel rows, a 15-pixel line gives 22.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() * 3 / 2);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->horizontalHeader()->setHighlightSections(false);
    table_->horizontalHeader()->setSectionsMovable(true);
    table_->setAccessibleName(QStringLiteral("Trips"));

    placeholder_ = new QLabel(this);
    placeholder_->setObjectName(QStringLiteral("placeholder"));
    placeholder_->setAlignment(Qt::AlignCenter);
    placeholder_->setWordWrap(true);
    placeholder_->setMargin(placeholder_->fontMetrics().height() * 3 / 2);
    QFont larger = placeholder_->font();
    // The placeholder text is 15 % larger: a 10-point font becomes 11.5 points.
    larger.setPointSizeF(larger.pointSizeF() * 1.15);
    placeholder_->setFont(larger);
    // Filled with the Base colour, the placeholder keeps the same background as the table it
    // stands in for.
    placeholder_->setBackgroundRole(QPalette::Base);
    placeholder_->setAutoFillBackground(true);

    listStack_ = new QStackedWidget(this);
    listStack_->addWidget(table_);
    listStack_->addWidget(placeholder_);
    return listStack_;
}

// Wires every control to the window's slots. It needs buildControls to have run, and filter_ and
// model_ to exist. buildControls does not call it, so it must be called afterwards.
void TripsWindow::connectControls() {
    // The statistics say which trips they count, whether or not the rows change.
    connect(filterBox_, &QLineEdit::textChanged, this, [this](const QString& text) {
        filter_->setFilterText(text);
        shownTripsChanged();
    });
    // activated fires only on a user's choice, not on setCurrentIndex. A refill of the box
    // therefore does not re-filter. The year comes from the item's data.
    connect(yearBox_, &QComboBox::activated, this, [this](int index) {
        filter_->setYear(yearBox_->itemData(index).toInt());
        shownTripsChanged();
    });
    // activated covers Enter and a double-click on a row, as the Open tip says.
    connect(table_, &QTableView::activated, this, &TripsWindow::openTrip);
    // Both selection and current-row changes refresh the buttons and actions, since a click can
    // change one without the other.
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TripsWindow::updateActions);
    connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TripsWindow::updateActions);
    connect(openButton_, &QPushButton::clicked, this, &TripsWindow::openCurrentTrip);
    connect(deleteButton_, &QPushButton::clicked, this, &TripsWindow::deleteSelectedTrips);
    connect(deleteAction_, &QAction::triggered, this, &TripsWindow::deleteSelectedTrips);
    connect(undoButton_, &QPushButton::clicked, this, &TripsWindow::undoDelete);
    connect(undoAction_, &QAction::triggered, this, &TripsWindow::undoDelete);
    connect(reloadButton_, &QPushButton::clicked, this, &TripsWindow::reload);
    connect(exportButton_, &QPushButton::clicked, this, &TripsWindow::exportShownTrips);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    // Both slots run on a tab change, in the order they are connected.
    connect(tabs_, &QTabWidget::currentChanged, this, &TripsWindow::shownTripsSettled);
    connect(tabs_, &QTabWidget::currentChanged, this, &TripsWindow::updateActions);
    // Every way the filter can change its rows refreshes what the window reports about the shown
    // trips.
    connect(filter_, &QAbstractItemModel::rowsInserted, this, &TripsWindow::shownTripsChanged);
    connect(filter_, &QAbstractItemModel::rowsRemoved, this, &TripsWindow::shownTripsChanged);
    connect(filter_, &QAbstractItemModel::modelReset, this, &TripsWindow::shownTripsChanged);
    connect(filter_, &QAbstractItemModel::layoutChanged, this, &TripsWindow::shownTripsChanged);
    connect(filter_, &QAbstractItemModel::dataChanged, this, &TripsWindow::shownTripsChanged);
    // The list's rows go before the journal's do (a removed row leaves the list while the model still
    // holds it): the counts are taken again once the model has changed too.
    connect(model_, &QAbstractItemModel::rowsInserted, this, &TripsWindow::shownTripsChanged);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &TripsWindow::shownTripsChanged);
    // Only the journal's own changes refill the year box. A change in the filter alone leaves its
    // list of years as it is.
    connect(model_, &QAbstractItemModel::modelReset, this, &TripsWindow::fillYearBox);
    connect(model_, &QAbstractItemModel::rowsInserted, this, &TripsWindow::fillYearBox);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &TripsWindow::fillYearBox);
    connect(model_, &QAbstractItemModel::dataChanged, this, &TripsWindow::fillYearBox);
}
