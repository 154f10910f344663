/*
 * Drives the program's main window: it builds the widgets and menus, reads the stored settings,
 * and on each activation recomputes the shown day into the almanac context `day_`. From there it
 * feeds the DayView and the prediction chart `MSChart1`. Control enters through the constructor,
 * then Form_Load, then Activateform, which runs whenever ActivationWatcher signals `activated`.
 * Date, graph-length, colour and menu handlers then recompute only what they change. Shared state
 * is `day_`, `monthFirst_`, `graphDays_`, `graphFirst_` (the chart's first date) and
 * `chartStyle_`. closeEvent writes back only the settings that differ from those loaded at start.
 */
#include "main_window.h"

#include "activation_watcher.h"
#include "chart_colour.h"
#include "chart_type.h"
#include "clock_designators.h"
#include "colour_chooser.h"
#include "daily_refresh.h"
#include "date_rules.h"
#include "date_serial.h"
#include "day_computation.h"
#include "day_timeline_feed.h"
#include "default_place.h"
#include "desktop_services.h"
#include "distance_gauge.h"
#include "file_chooser.h"
#include "find_place_field.h"
#include "graph_days.h"
#include "icon_provider.h"
#include "journal_store.h"
#include "journal_window.h"
#include "number_text.h"
#include "observer.h"
#include "place_of_store.h"
#include "prediction_chart.h"
#include "print_calendar_window.h"
#include "qt_print_service.h"
#include "selected_date.h"
#include "settings_panel.h"
#include "shown_name.h"
#include "spinner.h"
#include "trips_window.h"
#include "version.h"
#include "zone_chooser.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

using biteclock::DateSerial;

namespace {

/// The tide curve's step: ten minutes draws it smooth at any window width.
constexpr biteclock::UtcSeconds kTideCurveStepSeconds = 600;

// Builds the serial from year, month and day, so it can be compared with the date fields' serial
// and added to chart row numbers.
DateSerial serialOf(const QDate& date) {
    return biteclock::dateSerial(date.year(), date.month(), date.day());
}

} // namespace

// Services may leave colours, printers or files null, and an empty journal folder falls back to
// the store's default folder.
MainWindow::MainWindow(MainWindowServices services, QWidget* parent)
    : QMainWindow(parent)
    , store_(services.store)
    , messages_(services.messages)
    , help_(services.help)
    , launcher_(services.launcher)
    , clock_(services.clock)
    , zones_(services.zones)
    , programFolder_(std::move(services.programFolder))
    , journalFolder_(services.journalFolder.isEmpty() ? JournalStore::defaultFolder()
                                                      : std::move(services.journalFolder))
    , shared_(services.store)
    , mainSettings_(services.store)
    , day_(biteclock::AlmanacFlavour::Main, platformClockDesignators())
    , colours_(services.colours)
    , printers_(services.printers)
    , files_(services.files) {
    // The owning unique_ptr keeps the fallback alive as long as the window, so the raw pointer
    // used everywhere else stays valid.
    if (colours_ == nullptr) {
        desktopColours_ = std::make_unique<QtColourChooser>();
        colours_ = desktopColours_.get();
    }
    if (printers_ == nullptr) {
        desktopPrinters_ = std::make_unique<QtPrintService>();
        printers_ = desktopPrinters_.get();
    }
    if (files_ == nullptr) {
        desktopFiles_ = std::make_unique<DesktopFileChooser>();
        files_ = desktopFiles_.get();
    }
    setAsideUnreadableSettings();
    // The tray companion finds this program (and its pictures) through the folder stored here.
    shared_.setProgramFolder(programFolder_);
    setWindowTitle(QStringLiteral("Biteclock"));
    // Widgets and menus must exist before the watcher is connected and before Form_Load, which
    // uses the date entry, the tips menu entry, the chart and the chart-type entries.
    buildWidgets();
    buildMenus();
    watcher_ = new ActivationWatcher(this);
    connect(watcher_, &ActivationWatcher::activated, this, &MainWindow::Activateform);
    Form_Load();
}

MainWindow::~MainWindow() = default;

// Stores `dayFirst` into `monthFirst_` because datrep inverts the flag. For example, a stored
// dayFirst of false makes datrep set monthFirst_ true, place the fields month first and store
// false again. `windowLoading_` keeps datrep from graphing before the date is set.
void MainWindow::Form_Load() {
    windowLoading_ = true;
    monthFirst_ = mainSettings_.dayFirst();
    panel_->fillLocationList();
    datrep();
    windowLoading_ = false;

    dateEntry_->showToday();
    const DateSerial today = serialOf(clock_.today());
    // The context starts on today's serial; Activateform later moves it to whatever the fields
    // show.
    almanacDateText_ = dateEntry_->almanacDateText();
    day_.AlmanacDate = today;

    tipsOn_ = shared_.tipsShown();
    mnutextip->setChecked(tipsOn_);

    // The loaded geometry and state are kept so closeEvent can tell whether they changed.
    loadedGeometry_ = mainSettings_.windowGeometry();
    if (!loadedGeometry_.isEmpty()) {
        restoreGeometry(loadedGeometry_);
    }
    loadedWindowState_ = mainSettings_.windowState();
    // Any other stored state leaves the window as restoreGeometry placed it.
    switch (loadedWindowState_) {
    case kMinimisedState:
        setWindowState(Qt::WindowMinimized);
        break;
    case kMaximisedState:
        setWindowState(Qt::WindowMaximized);
        break;
    default:
        break;
    }

    // The colour is stored packed, kept here as hex, and convertrgb turns the hex into the chart's
    // backdrop.
    chartColourHex_ = chart_colour::toHex(mainSettings_.chartColour());
    convertrgb();
    if (tipsOn_) {
        tooltipsshow();
    } else {
        tooltipss();
    }
    // `chartStyle_` doubles as the index into `chartTypeEntries_`, so menuclrcheck clears every
    // entry before the one matching it is checked.
    const ChartType type = chartTypeFromNumber(mainSettings_.chartStyle());
    chartStyle_ = static_cast<int>(type);
    loadedChartStyle_ = chartStyle_;
    MSChart1->setChartType(type);
    menuclrcheck();
    chartTypeEntries_[chartStyle_]->setChecked(true);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    watcher_->windowShown();
}

// Either the settings panel or an open journal can veto closing; ignoring the event keeps the
// window and all its state as they were.
void MainWindow::closeEvent(QCloseEvent* event) {
    // The program ends with this window: an open journal asks about its typed entry first.
    if (!settingsAllowClosing() || (journal_ != nullptr && journal_->isVisible() && !journal_->close())) {
        event->ignore();
        return;
    }
    // Only what this window changed since it started is written, so that closing it never undoes
    // what another copy of the program stored meanwhile.
    if (chartStyle_ != loadedChartStyle_) {
        mainSettings_.setChartStyle(chartStyle_);
    }
    // A window that is neither minimised nor maximised counts as normal.
    int state = kNormalState;
    if (isMinimized()) {
        state = kMinimisedState;
    } else if (isMaximized()) {
        state = kMaximisedState;
    }
    if (state != loadedWindowState_) {
        mainSettings_.setWindowState(state);
    }
    const QByteArray geometry = saveGeometry();
    if (geometry != loadedGeometry_) {
        mainSettings_.setWindowGeometry(geometry);
    }
    QMainWindow::closeEvent(event);
}

// Sees only the objects this filter is installed on. Every branch passes the event on to the base
// class, so nothing is swallowed here.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == MSChart1) {
        if (event->type() == QEvent::FocusIn) {
            chartFocusFrame_->setWidget(MSChart1);
        } else if (event->type() == QEvent::FocusOut) {
            chartFocusFrame_->setWidget(nullptr);
        }
        return QMainWindow::eventFilter(watched, event);
    }
    if (watched == Text11) {
        if (event->type() == QEvent::FocusOut) {
            Text11_LostFocus();
        }
        return QMainWindow::eventFilter(watched, event);
    }
    // Reached for any watched widget other than the chart and the graph-days field.
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        // A click on the window's background or on a frame ends any entry in progress.
        dateEntry_->focusDaySpinner();
    }
    return QMainWindow::eventFilter(watched, event);
}

// The full refresh: settings and place come from the store, then the graph, phase, season marks,
// times, tides and distance are drawn in that order.
void MainWindow::Activateform() {
    ++refreshCount_;
    day_.ShowPhaseLabels = true;
    dateEntry_->refreshStarted();

    // What the user has typed into the panel and not yet stored is theirs: the refresh computes from
    // the store and leaves the panel as it is.
    if (!panel_->hasUnstoredChanges()) {
        // Reloads the panel from the store and, once a place has been stored, checks its
        // coordinates.
        panel_->settings();
        // Before the user has stored any place there is nothing to check: the first start welcomes
        // them into the panel instead of refusing an empty name.
        if (placeIsSet(store_)) {
            panel_->checklatlon();
        }
    }

    day_.moonorth = shared_.moonNorth();
    mnurevmoon->setChecked(!day_.moonorth);
    // The place also yields the date offsets, the tide place and a note on why the place has no
    // tide station; the note is kept for the tide views.
    const PlaceOfStore place = placeOfStore(store_, zones_, &offsets_);
    day_.observer = place.observer;
    day_.dateOffsets = place.offsets;
    day_.tidePlace = place.tide.tide;
    tideNote_ = place.tide.note;
    showPlaceInTitle(place.label);
    const int days = mainSettings_.graphDays();
    // Clamps the stored count into [kMinGraphDays, kMaxGraphDays]: a value below the minimum
    // becomes the minimum, and one above the maximum becomes the maximum.
    graphDays_ = days < kMinGraphDays ? kMinGraphDays : (days > kMaxGraphDays ? kMaxGraphDays : days);
    Text11->setText(QString::number(graphDays_));

    dateEntry_->normaliseQuietly();
    almanacDateText_ = dateEntry_->almanacDateText();
    const DateSerial displayed = dateEntry_->fieldsDate();
    // Runs before the show calls, which all read `day_` for the displayed date.
    fillGraph(biteclock::refreshDay(day_, displayed, graphDays_, monthFirst_));
    dayView_->showPhase(day_, tipsOn_);
    showDisplayedDayMarks(displayed);
    dayView_->showTimes(day_);
    showTides(displayed);
    dayView_->showDistance(day_);

    dateEntry_->refreshFinished();
    tellSetAsideSettings();
    welcomeFirstStart();
}

// Fills the tide frame, then builds the timeline from a second computation of the displayed day.
// That computation skips distance and tides, because the tides come from `day_.tideDay` instead.
void MainWindow::showTides(DateSerial displayed) {
    dayView_->showTides(day_, tideNote_);
    biteclock::DayParts parts;
    parts.distance = false;
    parts.tides = false;
    const biteclock::DayValue value = biteclock::computeDay(day_.place(), displayed, day_.cache(), parts);
    DayTimelineInput input;
    input.date = displayed;
    input.utcOffsetHours = value.utcOffsetHours;
    input.sun = value.sun;
    input.periods = value.periods;
    input.tides = day_.tideDay;
    input.tideNote = tideNote_;
    input.designators = day_.designators();
    // Draws the curve only when a tide day exists and its year is covered by the tables, sampling
    // every ten minutes between the day's UTC start and end.
    if (day_.tideDay && !day_.tideDay->uncoveredYear) {
        const biteclock::TideDay& t = *day_.tideDay;
        input.curve = biteclock::tideCurve(*t.place.tables, t.station(), t.dayStartUtc, t.dayEndUtc,
                                           kTideCurveStepSeconds, day_.cache().tideEvents());
    }
    // Only today's timeline gets a present-time mark.
    if (displayed == serialOf(clock_.today())) {
        input.nowUtc = clock_.nowUtcSeconds();
    }
    dayView_->showTimeline(dayTimelineData(input));
}

// For a shown name "Harbour" the title becomes "Harbour - Biteclock"; an empty name leaves just
// "Biteclock".
void MainWindow::showPlaceInTitle(const QString& place) {
    const QString program = QStringLiteral("Biteclock");
    const QString name = shownName(place.trimmed());
    setWindowTitle(name.isEmpty() ? program : QStringLiteral("%1 - %2").arg(name, program));
}

// Offers the today control only when another day is displayed, and shows the equinox or solstice
// caption for the date's month and day.
void MainWindow::showDisplayedDayMarks(DateSerial displayed) {
    dateEntry_->setTodayShown(displayed != serialOf(clock_.today()));
    const biteclock::CalendarDate c = biteclock::calendarDate(displayed);
    dayView_->showSeason(QString::fromUtf8(biteclock::seasonLabel(c.month, c.day)));
}

// Normalises the fields first so that `fieldsDate` reads a valid date. Unlike Activateform it
// neither rereads the store nor updates the distance, which is why callers needing the distance
// follow it with lundist.
void MainWindow::datechanged() {
    DateEntry& d = *dateEntry_;
    d.normaliseFields();
    almanacDateText_ = d.almanacDateText();
    const DateSerial entered = d.fieldsDate();
    showDisplayedDayMarks(entered);
    d.setWeekdayNumber(biteclock::weekdayNumber(entered));
    d.weakday();

    fillGraph(biteclock::recomputeEnteredDay(day_, entered, graphDays_, monthFirst_));
    dayView_->showPhase(day_, tipsOn_);
    dayView_->showTimes(day_);
    showTides(entered);
}

void MainWindow::lundist() {
    biteclock::refreshLunarDistance(day_);
    dayView_->showDistance(day_);
}

// Flips the date order and stores the opposite flag as `dayFirst`. The selected-date caption is
// hidden because its text follows the date order.
void MainWindow::datrep() {
    if (!monthFirst_) {
        monthFirst_ = true;
        dateEntry_->placeFields(true);
        mainSettings_.setDayFirst(false);
    } else {
        monthFirst_ = false;
        dateEntry_->placeFields(false);
        mainSettings_.setDayFirst(true);
    }
    MSChart1->hideSelectedDate();
    if (trips_ != nullptr) {
        trips_->setMonthFirst(monthFirst_);
    }
    if (!windowLoading_) {
        graph();
    }
}

// Resolves the typed count against the stored text. The field is rewritten only when the rule
// changes it, and `graphDays_` is updated only after the chart is filled.
void MainWindow::graph() {
    const GraphDaysChoice choice = resolveGraphDays(Text11->text(), mainSettings_.graphDaysText());
    if (Text11->text() != choice.fieldText) {
        Text11->setText(choice.fieldText);
    }
    almanacDateText_ = dateEntry_->almanacDateText();
    const DateSerial first = dateEntry_->fieldsDate();
    // The rows are rated with the Moon captions off, and the context is left on the displayed day (the
    // month list's handling computes its table for the date last set).
    fillGraph(biteclock::graphFill(day_, first, choice.days, monthFirst_));
    graphDays_ = choice.days;
    mainSettings_.setGraphDaysText(Text11->text());
}

// `graphFirst_` is the date of row 0, used to turn a clicked row into a date. An empty result
// leaves it as it was.
void MainWindow::fillGraph(const std::vector<biteclock::GraphRow>& rows) {
    QList<PredictionChart::Row> chartRows;
    chartRows.reserve(static_cast<qsizetype>(rows.size()));
    for (const biteclock::GraphRow& row : rows) {
        chartRows.append({QString::fromStdString(row.label), row.rating});
    }
    if (!rows.empty()) {
        graphFirst_ = rows.front().date;
    }
    MSChart1->setRows(chartRows);
}

void MainWindow::convertrgb() {
    MSChart1->setBackdropColour(chart_colour::fromHex(chartColourHex_));
}

void MainWindow::menuclrcheck() {
    for (QAction* entry : std::as_const(chartTypeEntries_)) {
        entry->setChecked(false);
    }
}

// Routes the number through chartTypeFromNumber, so the stored style and the checked entry follow
// the type it returns.
void MainWindow::chartTypeEntry_Click(int type) {
    menuclrcheck();
    chartStyle_ = static_cast<int>(chartTypeFromNumber(type));
    MSChart1->setChartType(chartTypeFromNumber(chartStyle_));
    chartTypeEntries_[chartStyle_]->setChecked(true);
}

// Cancelling the chooser changes nothing; a choice is stored packed, and the backdrop is redrawn
// from its hex form.
void MainWindow::mnubackcol_Click() {
    const std::optional<QColor> chosen = colours_->choose(MSChart1->backdropColour(), this);
    if (!chosen) {
        return;
    }
    const int packed = chart_colour::toPacked(*chosen);
    mainSettings_.setChartColour(packed);
    chartColourHex_ = chart_colour::toHex(packed);
    convertrgb();
}

// Return or Enter graphs the count, then moves the focus to the spin control.
void MainWindow::Text11_KeyPress(int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) {
        return;
    }
    graph();
    UpDown3->setFocus();
}

// Regraphs only when the rule rewrites the text or asks for a row count the chart does not already
// have.
void MainWindow::Text11_LostFocus() {
    // Leaving the field applies its rules; the focus stays where the user put it. The field is only
    // graphed again when it asks for something other than what is shown.
    const GraphDaysChoice choice = resolveGraphDays(Text11->text(), mainSettings_.graphDaysText());
    if (choice.fieldText != Text11->text() || choice.days != MSChart1->rowCount()) {
        graph();
    }
}

void MainWindow::UpDown3_Change() {
    UpDown3->setFocus();
    graph();
}

// Row 3 with `graphFirst_` at serial N names the date of serial N + 3.
void MainWindow::MSChart1_PointSelected(int row) {
    MSChart1->showSelectedDate(selectedDateText(graphFirst_ + row, monthFirst_));
}

// Moves the date fields to the activated row's date and recomputes it. lundist follows because
// datechanged leaves the distance untouched.
void MainWindow::MSChart1_PointActivated(int row) {
    const biteclock::CalendarDate d = biteclock::calendarDate(graphFirst_ + row);
    dateEntry_->showDate(d);
    MSChart1->hideSelectedDate();
    datechanged();
    lundist();
}

void MainWindow::MSChart1_PlotSelected() {
    dateEntry_->focusDaySpinner();
}

// Flips the check mark from its state at the call, applies or removes every tip to match, then
// stores the new state.
void MainWindow::mnutextip_Click() {
    if (mnutextip->isChecked()) {
        mnutextip->setChecked(false);
        tooltipss();
    } else {
        tooltipsshow();
        mnutextip->setChecked(true);
        // The prediction picture's tip names the displayed day's grade at once, not at the next refresh.
        dayView_->Image5->setToolTip(predictionTip(QString::fromStdString(day_.RatingText)));
    }
    tipsOn_ = mnutextip->isChecked();
    shared_.setTipsShown(tipsOn_);
}

void MainWindow::tooltipsshow() {
    ::tooltipsshow(mainWindowTips(), mainFields());
    ::tooltipsshow(settingsPanelTips(), panelFields());
}

void MainWindow::tooltipss() {
    ::tooltipss(mainWindowTips(), mainFields());
    ::tooltipss(settingsPanelTips(), panelFields());
}

// Pairs each name used by mainWindowTips with its widget, so the tip functions can look fields up
// by name.
FieldMap MainWindow::mainFields() const {
    const DayView& v = *dayView_;
    FieldMap fields;
    const auto add = [&fields](const char* name, QWidget* field) {
        fields.insert(QLatin1String(name), field);
    };
    add("Dateframe", dateEntry_);
    add("Text11", Text11);
    add("graphDaysFrame", graphDaysFrame);
    add("distanceFrame", v.distanceFrame);
    add("Command1", Command1);
    add("MSChart1", MSChart1);
    add("Image5", v.Image5);
    add("Image3", v.Image3);
    add("Text5", v.Text5);
    add("Text4", v.Text4);
    add("Text7", v.Text7);
    add("Text8", v.Text8);
    add("Text6", v.Text6);
    add("Text21", v.Text21);
    add("Text39", v.Text39);
    add("Text2", v.Text2);
    add("Text32", v.Text32);
    add("Text9", v.Text9);
    add("Label13", v.Label13);
    add("Image2", v.Image2);
    add("Label19", v.Label19);
    return fields;
}

FieldMap MainWindow::panelFields() const {
    const SettingsPanel& p = *panel_;
    FieldMap fields;
    const auto add = [&fields](const char* name, QWidget* field) {
        fields.insert(QLatin1String(name), field);
    };
    add("Option1", p.Option1);
    add("ZoneList", p.ZoneList);
    add("FindPlace", p.FindPlace);
    add("Option2", p.Option2);
    add("Combo2", p.Combo2);
    add("Text12", p.Text12);
    add("UpDown4", p.UpDown4);
    add("Check1", p.Check1);
    add("Check2", p.Check2);
    add("Check3", p.Check3);
    add("Text20", p.Text20);
    add("Text30", p.Text30);
    add("Text40", p.Text40);
    add("Text15", p.Text15);
    add("Text14", p.Text14);
    add("Text13", p.Text13);
    add("Text17", p.Text17);
    add("Text16", p.Text16);
    add("Command2", p.Command2);
    add("Command5", p.Command5);
    add("Command4", p.Command4);
    return fields;
}

// The focus is read before the page switch, while the panel's control still holds it.
void MainWindow::closeSettingsPanel() {
    // A keyboard user who closed the panel goes on at the day, not at a control now hidden.
    const QWidget* focus = QApplication::focusWidget();
    const bool focusInPanel = focus != nullptr && panel_->isAncestorOf(focus);
    mnualarm->setEnabled(true);
    graphStack_->setCurrentIndex(0);
    if (focusInPanel) {
        dateEntry_->Text1()->setFocus(Qt::OtherFocusReason);
    }
}

// The settings entry stays disabled while the panel is shown; closeSettingsPanel enables it again.
void MainWindow::mnualarm_Click() {
    MSChart1->hideSelectedCaption();
    graphStack_->setCurrentWidget(panel_);
    mnualarm->setEnabled(false);
    // The panel opens where a place is looked for, so that its keys (Esc among them) answer at once.
    panel_->FindPlace->setFocus(Qt::OtherFocusReason);
}

bool MainWindow::settingsPanelOpen() const {
    return graphStack_->currentWidget() == panel_;
}

// The menu mark shows the reversed picture, so it is checked when `moonorth` is false. datechanged
// redraws the day before the choice is stored.
void MainWindow::mnurevmoon_Click() {
    day_.moonorth = !day_.moonorth;
    mnurevmoon->setChecked(!day_.moonorth);
    datechanged();
    shared_.setMoonNorth(day_.moonorth);
}
