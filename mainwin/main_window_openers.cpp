// What the main window opens: the region settings, the help, the About box, the journal, the trips and the
// print window.
#include "activation_watcher.h"
#include "calendar_export_dialog.h"
#include "chart_colour.h"
#include "chart_type.h"
#include "clock_designators.h"
#include "colour_chooser.h"
#include "daily_refresh.h"
#include "date_rules.h"
#include "date_serial.h"
#include "distance_gauge.h"
#include "file_chooser.h"
#include "graph_days.h"
#include "help_window.h"
#include "icon_provider.h"
#include "journal_store.h"
#include "journal_window.h"
#include "main_window.h"
#include "number_text.h"
#include "observer.h"
#include "place_of_store.h"
#include "prediction_chart.h"
#include "print_calendar_window.h"
#include "qt_print_service.h"
#include "selected_date.h"
#include "settings_panel.h"
#include "spinner.h"
#include "trips_window.h"
#include "version.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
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

namespace {

/// The desktop tools that show the region and language settings, in order of preference.
struct RegionTool {
    // The executable's name, looked up on the search path by mnuregional_Click; a tool whose
    // program is not found there is skipped.
    const char* program;
    const char* argument;
};
// Tried from first to last: the first entry that is both found and started wins, so a desktop with
// several of these tools gets the earliest one listed.
constexpr RegionTool kRegionTools[] = {
    {"gnome-control-center", "region"},  {"systemsettings", "kcm_regionandlang"},
    {"systemsettings5", "kcm_formats"},  {"cinnamon-settings", "region"},
    {"xfce4-settings-manager", nullptr},
};

} // namespace

// Walks the tools in table order, skipping any not installed and any whose launch fails, and
// returns as soon as one starts detached; the message below is shown only when no tool started.
void MainWindow::mnuregional_Click() {
    for (const RegionTool& tool : kRegionTools) {
        const QString program = QStandardPaths::findExecutable(QLatin1String(tool.program));
        if (program.isEmpty()) {
            continue;
        }
        // A null argument means the tool is started bare, as with xfce4-settings-manager;
        // otherwise the one argument is passed on its own.
        const QStringList arguments =
            tool.argument != nullptr ? QStringList{QLatin1String(tool.argument)} : QStringList{};
        // A tool that will not start gives way to the next one the desktop has.
        if (launcher_.startDetached(program, arguments)) {
            return;
        }
    }
    messages_.show(QStringLiteral("Regional Settings"),
                   QStringLiteral("This desktop has no regional settings tool that Biteclock can open.\n\n"
                                  "Dates and times follow the language and formats of your desktop's own "
                                  "settings."),
                   MessageService::Icon::Information);
}

void MainWindow::mnuhelptopics_Click() {
    help_.showContents();
}

void MainWindow::helpKey_Pressed() {
    const QWidget* focus = QApplication::focusWidget();
    // The panel counts only while it is the stack's shown page; with no focused widget at all, or
    // focus anywhere else, F1 falls back to the contents.
    if (settingsPanelOpen() && focus != nullptr && panel_->isAncestorOf(focus)) {
        help_.showTopic(help_topic::kSettings);
    } else {
        help_.showContents();
    }
}

void MainWindow::mnuabout_Click() {
    // The version constant fills the %1 placeholder.
    messages_.show(QStringLiteral("About Biteclock"),
                   QStringLiteral("Biteclock %1\n\nA solunar fishing almanac: sun, Moon and the best fishing "
                                  "times of the day for your place, for any date from 1901 to 2200.")
                       .arg(QString::fromLatin1(biteclock::kVersion)),
                   MessageService::Icon::Information);
}

// The journal is made on first use with this window as parent and then reused, so its state
// survives being hidden and shown again.
void MainWindow::Command1_Click() {
    if (journal_ == nullptr) {
        journal_ = new JournalWindow(
            [this] { return day_.place(); }, messages_, &help_, journalFolder_, clock_, monthFirst_, tipsOn_,
            [this](int id) {
                // Drawn for the screen the journal is on, so that it is sharp at any scale.
                const QWidget* shownOn = journal_ != nullptr ? static_cast<QWidget*>(journal_) : this;
                return IconProvider::pixmap(id, QSize(32, 32), shownOn);
            },
            mainSettings_.chartColour(), this);
        // Made only in the creation branch, so the connection exists exactly once.
        connect(journal_, &JournalWindow::tripsRequested, this, &MainWindow::mnutrips_Click);
        // Whichever of the journal and trips windows is opened second makes the link between them.
        connectJournalToTrips();
    }
    // The date order, the tips and the colour may have changed since the journal was last open.
    journal_->setMonthFirst(monthFirst_);
    journal_->setTipsShown(tipsOn_);
    journal_->setChartColour(mainSettings_.chartColour());
    journal_->show();
    journal_->raise();
    journal_->activateWindow();
}

CalendarExportDialog* MainWindow::exportDialog() const {
    // The QPointer turns null once the dialog is deleted on closing, so this returns null whenever
    // no export dialog is open.
    return exportDialog_.data();
}

void MainWindow::mnuexportcal_Click() {
    if (exportDialog_) {
        exportDialog_->raise();
        exportDialog_->activateWindow();
        return;
    }
    // The dialog starts from the date in the date fields and the place as the store holds it now.
    const biteclock::CalendarDate shown = biteclock::calendarDate(dateEntry_->fieldsDate());
    auto* dialog =
        new CalendarExportDialog(placeOfStore(store_, zones_, &offsets_), day_.moonorth,
                                 QDate(shown.year, shown.month, shown.day), messages_, *files_, clock_, this);
    // Deleting on close clears exportDialog_, so the next click builds a fresh dialog with the
    // current date and place.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    exportDialog_ = dialog;
    dialog->open();
}

// When the journal already exists, the entry is chosen before it is shown; otherwise
// Command1_Click must create it first, since journal_ is null until then.
void MainWindow::openJournalAt(int number) {
    if (journal_ != nullptr) {
        journal_->showEntry(number);
        Command1_Click();
        return;
    }
    Command1_Click();
    journal_->showEntry(number);
}

TripPlace MainWindow::currentTripPlace() {
    TripPlace place;
    // Read afresh on each call, so the trips window sees the place as stored at that moment, with
    // the hemisphere taken from the shared settings.
    const PlaceOfStore stored = placeOfStore(store_, zones_, &offsets_);
    place.observer = stored.observer;
    place.offsets = stored.offsets;
    place.moonNorth = shared_.moonNorth();
    place.designators = day_.designators();
    place.tide = stored.tide.tide;
    return place;
}

void MainWindow::mnutrips_Click() {
    if (trips_ == nullptr) {
        trips_ = new TripsWindow(
            journalFolder_, [this] { return currentTripPlace(); }, messages_, *files_, monthFirst_, this);
        trips_->setHelp(&help_);
        connect(trips_, &TripsWindow::entryOpenRequested, this, &MainWindow::openJournalAt);
        connectJournalToTrips();
    }
    trips_->setMonthFirst(monthFirst_);
    // Only a window already on screen is told the place may have changed; a new or hidden one gets
    // no such call here.
    if (trips_->isVisible()) {
        trips_->placeMaybeChanged();
    }
    trips_->show();
    trips_->raise();
    trips_->activateWindow();
}

void MainWindow::connectJournalToTrips() {
    if (journal_ != nullptr && trips_ != nullptr) {
        // Both openers call this, so UniqueConnection keeps a repeated call from connecting
        // entrySaved to refreshEntry twice.
        connect(journal_, &JournalWindow::entrySaved, trips_, &TripsWindow::refreshEntry,
                Qt::UniqueConnection);
    }
}

PrintCalendarWindow* MainWindow::printWindow() const {
    return printWindow_.data();
}

void MainWindow::mnuprintcal_Click() {
    if (printWindow_) {
        printWindow_->raise();
        printWindow_->activateWindow();
        return;
    }
    // Only one print window at a time: an open one is raised instead, and deleting on close clears
    // printWindow_ for the next click.
    auto* form =
        new PrintCalendarWindow([this] { return day_.place(); }, store_, messages_, *printers_, clock_, this);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setHelp(&help_);
    // The legend names the offset and the zone as the settings panel shows them when the page is made.
    form->setZoneTexts([this] {
        // The lambda reads the panel's two fields each time it is called, not when it is handed
        // over, so it returns what the panel shows at that moment.
        return PrintCalendarWindow::ZoneTexts{panel_->Text17->text(), panel_->Text16->text()};
    });
    printWindow_ = form;
    form->show();
}
