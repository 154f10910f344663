/*
 * Picks a month, a year, the data boxes and the paper, then sends that month's calendar page to
 * the printer, a preview or a PDF through PrintService. The constructor must build the widgets
 * before buildKeys() wires keys and tab order to them and Form_Load() fills them from the stored
 * print settings and today's month. send() checks the year, saves the options and gives a PrintJob
 * whose build callback holds copies of the place and request and draws a CalendarPage. The year
 * arrows and the year field's Up, Down, Page Up and Page Down keys all go through UpDown1_Change.
 */
#include "print_calendar_window.h"

#include "busy_cursor.h"
#include "daily_refresh.h"
#include "date_serial.h"
#include "help_window.h"
#include "number_print.h"
#include "platform_services.h"
#include "print_settings.h"
#include "settings_store.h"
#include "shared_settings.h"
#include "spinner.h"
#include "vector_state.h"
#include "year_field.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimeZone>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QString monthText(int month) {
    const std::string_view name = biteclock::monthName(month);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

PrintCalendarWindow::PrintCalendarWindow(PlaceSource place, SettingsStore& store, MessageService& messages,
                                         PrintService& printers, const Clock& clock, QWidget* parent)
    : QDialog(parent)
    , place_(std::move(place))
    , store_(store)
    , messages_(messages)
    , printers_(printers)
    , clock_(clock) {
    // The order matters: buildKeys() and Form_Load() use the widgets buildControls() creates.
    buildControls();
    buildKeys();
    Form_Load();
}

void PrintCalendarWindow::buildControls() {
    setWindowTitle(kCaption);
    setObjectName(QStringLiteral("Form4"));

    Label1 = new QLabel(QStringLiteral("Select month and data to be included in the calendar."), this);
    QGroupBox* dataFrame = buildDataFrame();
    auto* right = new QVBoxLayout;
    right->addWidget(buildMonthFrame());
    right->addWidget(buildPaperFrame());
    right->addStretch(1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(dataFrame);
    middle->addLayout(right, 1);
    QHBoxLayout* buttons = buildButtons();
    statusLine = new QLabel(this);
    statusLine->setObjectName(QStringLiteral("statusLine"));
    statusLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusLine->setWordWrap(true);
    // The status line's accessible name is plain "Status" from the start, as showStatus sets it
    // whenever the text is empty.
    showStatus(QString());

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(middle);
    layout->addLayout(buttons);
    layout->addWidget(statusLine);

    connect(Command1, &QPushButton::clicked, this, &PrintCalendarWindow::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &PrintCalendarWindow::Command2_Click);
    connect(previewButton, &QPushButton::clicked, this, &PrintCalendarWindow::Preview_Click);
    connect(pdfButton, &QPushButton::clicked, this, &PrintCalendarWindow::SavePdf_Click);
    connect(UpDown1, &Spinner::upClicked, this, [this] { UpDown1_Change(1); });
    connect(UpDown1, &Spinner::downClicked, this, [this] { UpDown1_Change(-1); });
}

QGroupBox* PrintCalendarWindow::buildDataFrame() {
    auto* dataFrame = new QGroupBox(QStringLiteral("Data"), this);
    auto* dataLayout = new QVBoxLayout(dataFrame);
    // boxes_ follows kPrintBoxes' order, so Form_Load and options() map check boxes to fields
    // through the same index; Check4 is thus the prediction box, Check1 the sun, Check2 the moon,
    // Check3 the major and minor times and Check5 the phases.
    for (std::size_t i = 0; i < kPrintBoxes.size(); ++i) {
        const std::string_view label = kPrintBoxes[i].label;
        boxes_[i] =
            new QCheckBox(QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size())), dataFrame);
        dataLayout->addWidget(boxes_[i]);
    }
    Check4 = boxes_[0];
    Check1 = boxes_[1];
    Check2 = boxes_[2];
    Check3 = boxes_[3];
    Check5 = boxes_[4];
    return dataFrame;
}

QGroupBox* PrintCalendarWindow::buildMonthFrame() {
    auto* monthFrame = new QGroupBox(QStringLiteral("Month"), this);
    Combo1 = new QComboBox(monthFrame);
    Combo1->setAccessibleName(QStringLiteral("Month"));
    // Items 0 to 11 hold months 1 to 12, so request() adds 1 to the index and showMonthOf
    // subtracts 1.
    for (int m = 1; m <= 12; ++m) {
        Combo1->addItem(monthText(m));
    }
    Text1 = new YearField(monthFrame);
    Text1->setAccessibleName(QStringLiteral("Year"));
    // Not bound to the year box: an unreadable year steps from this year (UpDown1_Change).
    UpDown1 = new Spinner(monthFrame);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    yearUp = UpDown1->upButton();
    yearDown = UpDown1->downButton();
    yearUp->setAccessibleName(QStringLiteral("Next year"));
    yearDown->setAccessibleName(QStringLiteral("Previous year"));
    auto* monthLayout = new QHBoxLayout(monthFrame);
    monthLayout->addWidget(Combo1, 1);
    monthLayout->addWidget(Text1);
    monthLayout->addWidget(UpDown1);
    return monthFrame;
}

QGroupBox* PrintCalendarWindow::buildPaperFrame() {
    auto* paperFrame = new QGroupBox(QStringLiteral("Paper Size"), this);
    Combo2 = new QComboBox(paperFrame);
    Combo2->setAccessibleName(QStringLiteral("Paper Size"));
    // Editable: whatever text is shown, listed or typed, becomes the paper text that options()
    // returns and the layout is chosen from.
    Combo2->setEditable(true);
    Combo2->addItem(kLetterPaperText);
    Combo2->addItem(kA4PaperText);
    auto* paperLayout = new QVBoxLayout(paperFrame);
    paperLayout->addWidget(Combo2);
    return paperFrame;
}

QHBoxLayout* PrintCalendarWindow::buildButtons() {
    Command1 = new QPushButton(QStringLiteral("&Print"), this);
    // As the default button, Print is what Enter in the dialog triggers.
    Command1->setDefault(true);
    Command2 = new QPushButton(QStringLiteral("&Cancel"), this);
    previewButton = new QPushButton(QStringLiteral("Pre&view"), this);
    pdfButton = new QPushButton(QStringLiteral("Save as P&DF..."), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(previewButton);
    buttons->addWidget(pdfButton);
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    return buttons;
}

void PrintCalendarWindow::buildKeys() {
    // The arrows are for the mouse: the keyboard steps the year in its field.
    UpDown1->setFocusPolicy(Qt::NoFocus);
    yearUp->setFocusPolicy(Qt::NoFocus);
    yearDown->setFocusPolicy(Qt::NoFocus);
    // The filter lets eventFilter take the year field's arrow and page keys before the field
    // itself sees them.
    Text1->installEventFilter(this);

    // Reading order: the data boxes, the month, the year, the paper, then the buttons left to right.
    QList<QWidget*> order(boxes_.begin(), boxes_.end());
    order << Combo1 << Text1 << Combo2 << previewButton << pdfButton << Command1 << Command2;
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }

    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] {
        // F1 does nothing while help_ is null.
        if (help_ != nullptr) {
            help_->showTopic(help_topic::kPrint);
        }
    });
    auto* closeKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
}

bool PrintCalendarWindow::eventFilter(QObject* watched, QEvent* event) {
    // Handled keys return true so the field does not act on them too; with 2024 in the field, Page
    // Up gives 2034, and a step past kLastYear stops there.
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        constexpr int kPageStep = 10;
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
            UpDown1_Change(1);
            return true;
        case Qt::Key_Down:
            UpDown1_Change(-1);
            return true;
        case Qt::Key_PageUp:
            UpDown1_Change(kPageStep);
            return true;
        case Qt::Key_PageDown:
            UpDown1_Change(-kPageStep);
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PrintCalendarWindow::Form_Load() {
    const CalendarOptions o = PrintSettings(store_).load();
    // Each box takes its stored value through the member pointer kPrintBoxes gives for its index.
    for (std::size_t i = 0; i < kPrintBoxes.size(); ++i) {
        boxes_[i]->setChecked(o.*kPrintBoxes[i].ticked);
    }
    Combo2->setCurrentText(o.paperText);
    // The month and year start at today's, from clock_.
    showMonthOf(clock_.today());
    Combo1->setEnabled(true);
    Text1->setEnabled(true);
    UpDown1->setEnabled(true);
}

void PrintCalendarWindow::showMonthOf(QDate date) {
    Combo1->setCurrentIndex(date.month() - 1);
    Text1->setText(QString::number(date.year()));
}

CalendarOptions PrintCalendarWindow::options() const {
    CalendarOptions o;
    for (std::size_t i = 0; i < kPrintBoxes.size(); ++i) {
        o.*kPrintBoxes[i].ticked = boxes_[i]->isChecked();
    }
    o.paperText = Combo2->currentText();
    return o;
}

std::optional<int> PrintCalendarWindow::checkedYear() {
    bool ok = false;
    // Surrounding spaces are ignored; text that is not a whole number or lies outside kFirstYear
    // to kLastYear shows the message and returns nullopt.
    const int year = Text1->text().trimmed().toInt(&ok);
    if (ok && year >= biteclock::kFirstYear && year <= biteclock::kLastYear) {
        return year;
    }
    messages_.show(kCaption,
                   QStringLiteral("Please enter a year from %1 to %2.")
                       .arg(biteclock::kFirstYear)
                       .arg(biteclock::kLastYear),
                   MessageService::Icon::Critical);
    // Focus and selection go back to the year so it can be typed over at once.
    Text1->setFocus();
    Text1->selectAll();
    return std::nullopt;
}

std::optional<CalendarRequest> PrintCalendarWindow::request() {
    const auto year = checkedYear();
    if (!year) {
        return std::nullopt;
    }
    CalendarRequest r;
    r.year = *year;
    r.month = Combo1->currentIndex() + 1;
    r.options = options();
    ZoneTexts zone = currentZoneTexts();
    if (const biteclock::DayPlace place = place_(); place.offsets && place.offsets->varies()) {
        // Each cell takes its own date's offset; the legend gives the one the month starts in,
        // which is not today's when a summer month is printed in winter.
        zone.gmtText = printNumber(place.offsets->offsetHours(biteclock::dateSerial(r.year, r.month, 1)));
    }
    r.location = storedCalendarLocation(store_, zone.gmtText, zone.zoneName);
    return r;
}

PrintCalendarWindow::ZoneTexts PrintCalendarWindow::currentZoneTexts() const {
    // zoneTexts_ replaces the lookup when set; otherwise the GMT text comes from the shared
    // settings and the zone name is the custom-zone text or the system zone's display name at this
    // moment.
    if (zoneTexts_) {
        return zoneTexts_();
    }
    const SharedSettings shared(store_);
    ZoneTexts zone;
    zone.gmtText = shared.gmt();
    zone.zoneName = shared.customZone()
                        ? CalendarLocation::kCustomZone
                        : QTimeZone::systemTimeZone().displayName(QDateTime::currentDateTime());
    // The zone query leaves the vector state dirty, which would slow every sine of the page.
    releaseUpperVectorState();
    return zone;
}

void PrintCalendarWindow::showStatus(const QString& text) {
    statusLine->setText(text);
    statusLine->setAccessibleName(text.isEmpty() ? QStringLiteral("Status")
                                                 : QStringLiteral("Status: ") + text);
}

void PrintCalendarWindow::send(Destination destination) {
    // Clearing first keeps an earlier saved-file message from standing beside a new attempt.
    showStatus(QString());
    auto r = request();
    if (!r) {
        return;
    }
    // The choices are stored before the job runs, so they are kept even when printing is cancelled
    // or fails; nothing is stored when the year is refused.
    PrintSettings(store_).save(r->options);

    const CalendarRequest page = *r;
    PrintJob job;
    job.documentName = QStringLiteral("Biteclock Calendar ") + monthText(page.month).trimmed() +
                       QLatin1Char(' ') + QString::number(page.year);
    job.paper = calendarLayoutFor(page.options.paperText).paper;
    // The callback captures the request by value, so later edits of the dialog's controls do not
    // change the page it draws.
    job.build = [place = place_(), page](PageWriter& writer) {
        // The busy cursor lasts as long as the page is being drawn.
        const BusyCursor busy;
        return CalendarPage(place, writer).write(page);
    };

    PrintResult result;
    switch (destination) {
    case Destination::Printer:
        result = printers_.print(job, this);
        break;
    case Destination::Preview:
        result = printers_.preview(job, this);
        break;
    case Destination::Pdf:
        result = printers_.savePdf(job, this);
        break;
    }
    // Cancelled does nothing; Failed shows PrintService's error under a fixed line; a saved PDF
    // reports its path, or only the document name when result.file is empty.
    switch (result.outcome) {
    case PrintResult::Outcome::Done:
        // A saved file leaves the window open for the next month; a printed page ends it.
        if (destination == Destination::Pdf) {
            showStatus(result.file.isEmpty()
                           ? QStringLiteral("Saved %1 as a PDF file.").arg(job.documentName)
                           : QStringLiteral("Saved %1 as %2")
                                 .arg(job.documentName, QDir::toNativeSeparators(result.file)));
        } else {
            close();
        }
        break;
    case PrintResult::Outcome::Cancelled:
        break;
    case PrintResult::Outcome::Failed:
        messages_.show(kCaption, QStringLiteral("The calendar could not be printed.\n%1").arg(result.error),
                       MessageService::Icon::Critical);
        break;
    }
}

void PrintCalendarWindow::Command1_Click() {
    send(Destination::Printer);
}

void PrintCalendarWindow::Command2_Click() {
    close();
}

void PrintCalendarWindow::Preview_Click() {
    send(Destination::Preview);
}

void PrintCalendarWindow::SavePdf_Click() {
    send(Destination::Pdf);
}

void PrintCalendarWindow::UpDown1_Change(int step) {
    bool ok = false;
    int year = Text1->text().trimmed().toInt(&ok);
    // An unreadable year steps from today's: with the field empty and today in 2024, a step of 1
    // gives 2025; the sum is then clamped to kFirstYear and kLastYear.
    if (!ok) {
        year = clock_.today().year();
    }
    year = std::clamp(year + step, biteclock::kFirstYear, biteclock::kLastYear);
    Text1->setText(QString::number(year));
}
