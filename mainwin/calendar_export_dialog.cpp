/*
 * Asks for a span of days, the kinds of events and a minimum grade, then writes the matching
 * fishing times as an iCalendar file. The constructor gives the place a fixed offset when it has
 * none, builds the controls and sets the first day. It then runs followChoices, which keeps the
 * largest day count, the grade box and the Export button in line with the choices. exportCalendar
 * asks for a path through FileChooser, builds the text from request() under a busy cursor, and
 * writes it through writeFileSafely. It reports the outcome through MessageService and closes the
 * dialog only on success.
 */
#include "calendar_export_dialog.h"

#include "busy_cursor.h"
#include "calendar_zone.h"
#include "date_serial.h"
#include "file_chooser.h"
#include "ordered_blocks.h"
#include "platform_services.h"
#include "safe_file.h"
#include "shown_name.h"
#include "tide_record.h"
#include "zone_date_offsets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("Export to Calendar");
// These bounds are the almanac's years. They limit the date editor and clamp the first day.
const QDate kFirstDate(biteclock::kFirstYear, 1, 1);
const QDate kLastDate(biteclock::kLastYear, 12, 31);

struct GradeChoice {
    const char* text;
    int rating;
};
// Each rating is stored as the grade item's data and becomes the request's minimumRating.
// kGoodGrade is an index into this array, so "Good or better" is the default.
constexpr GradeChoice kGrades[] = {{"Fair or better", 33}, {"Good or better", 66}, {"Excellent only", 100}};
constexpr int kGoodGrade = 1;

biteclock::DateSerial serialOf(QDate date) {
    return biteclock::dateSerial(date.year(), date.month(), date.day());
}

QString zoneNameOf(const biteclock::DateOffsets& offsets) {
    // Only ZoneDateOffsets carry a zone name. Any other offsets give an empty name, and the place
    // text then says times are in UTC.
    const auto* zone = dynamic_cast<const ZoneDateOffsets*>(&offsets);
    return zone != nullptr ? QString::fromLatin1(zone->id()) : QString();
}

} // namespace

CalendarExportDialog::CalendarExportDialog(PlaceOfStore place, bool moonNorth, QDate firstDayShown,
                                           MessageService& messages, FileChooser& files, const Clock& clock,
                                           QWidget* parent)
    : QDialog(parent)
    , place_(std::move(place))
    , moonNorth_(moonNorth)
    , messages_(messages)
    , files_(files)
    , clock_(clock) {
    // Without this fallback, each later *place_.offsets would dereference an empty pointer.
    if (!place_.offsets) {
        place_.offsets = std::make_shared<const biteclock::FixedDateOffsets>(place_.observer.zoneOffsetHours);
    }
    setObjectName(QStringLiteral("CalendarExport"));
    setWindowTitle(kTitle);
    buildControls();
    // An invalid date starts at kFirstDate. A date outside the almanac is clamped to its nearer
    // end.
    firstDay->setDate(firstDayShown.isValid() ? std::clamp(firstDayShown, kFirstDate, kLastDate)
                                              : kFirstDate);
    // Called directly because setDate emits dateChanged only when the date really changes.
    followChoices();
}

void CalendarExportDialog::buildControls() {
    auto* layout = new QVBoxLayout(this);
    const QString zone = zoneNameOf(*place_.offsets);
    // With no label, only the coordinates show; otherwise it reads "label (coordinates)".
    const QString where = place_.label.isEmpty()
                              ? QString::fromStdString(biteclock::coordinatesText(place_.observer))
                              : QStringLiteral("%1 (%2)").arg(
                                    shownName(place_.label),
                                    QString::fromStdString(biteclock::coordinatesText(place_.observer)));
    placeText =
        new QLabel(zone.isEmpty() ? tr("%1\nTimes in UTC: the place keeps one offset.").arg(where)
                                  : tr("%1\nLocal times of %2, daylight saving included.").arg(where, zone),
                   this);
    placeText->setWordWrap(true);
    layout->addWidget(placeText);

    auto* span = new QFormLayout;
    firstDay = new QDateEdit(this);
    firstDay->setObjectName(QStringLiteral("firstDay"));
    firstDay->setCalendarPopup(true);
    firstDay->setDateRange(kFirstDate, kLastDate);
    firstDay->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    span->addRow(tr("&First day:"), firstDay);
    days = new QSpinBox(this);
    days->setObjectName(QStringLiteral("days"));
    days->setRange(1, kMostDays);
    days->setValue(kDefaultDays);
    days->setSuffix(tr(" days"));
    span->addRow(tr("&Number of days:"), days);
    layout->addLayout(span);

    auto* events = new QGroupBox(tr("Events"), this);
    auto* eventRows = new QFormLayout(events);
    periods = new QCheckBox(tr("&Major and minor periods, two hours each"), events);
    goodDays = new QCheckBox(tr("&Good fishing days, as all-day events:"), events);
    phases = new QCheckBox(tr("&New and full moons"), events);
    // Tides is not in this list: it starts unticked, and it stays disabled without a tide station.
    for (QCheckBox* box : {periods, goodDays, phases}) {
        box->setChecked(true);
    }
    grade = new QComboBox(events);
    for (const GradeChoice& choice : kGrades) {
        grade->addItem(tr(choice.text), choice.rating);
    }
    grade->setCurrentIndex(kGoodGrade);
    eventRows->addRow(periods);
    eventRows->addRow(goodDays, grade);
    eventRows->addRow(phases);
    tides = new QCheckBox(tr("High and low &waters"), events);
    // Without a station, the tip carries the place's note in place of the station text.
    tides->setEnabled(place_.tide.tide.has_value());
    tides->setToolTip(place_.tide.tide
                          ? tr("Each high and low water at %1. Not for navigation.")
                                .arg(QString::fromStdString(biteclock::tideStationText(*place_.tide.tide)))
                          : place_.tide.note);
    eventRows->addRow(tides);
    layout->addWidget(events);

    periods->setToolTip(
        tr("Each major and minor period of a day: the two hours centred on the Moon's passage or "
           "on moonrise or moonset, starting at the time the day shows"));
    goodDays->setToolTip(tr("An all-day event for each day whose prediction reaches the chosen grade"));
    firstDay->setToolTip(tr("The first day of the calendar"));
    days->setToolTip(tr("How many days the calendar covers, up to 31 December 2200"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    // The Export button is connected through clicked, not the box's accepted signal. A cancelled
    // or failed export therefore leaves the dialog open.
    exportButton = buttons->addButton(tr("&Export..."), QDialogButtonBox::AcceptRole);
    exportButton->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(exportButton, &QPushButton::clicked, this, &CalendarExportDialog::exportCalendar);
    // Ticking or unticking any kind re-runs followChoices, which can enable or disable Export.
    for (QCheckBox* box : {periods, goodDays, phases, tides}) {
        connect(box, &QCheckBox::toggled, this, &CalendarExportDialog::followChoices);
    }
    connect(firstDay, &QDateEdit::dateChanged, this, &CalendarExportDialog::followChoices);
}

void CalendarExportDialog::followChoices() {
    // The span ends by the almanac's last day.
    days->setMaximum(static_cast<int>(std::min<qint64>(kMostDays, firstDay->date().daysTo(kLastDate) + 1)));
    grade->setEnabled(goodDays->isChecked());
    // With no kind ticked, Export is disabled, so every calendar written asks for at least one
    // kind.
    exportButton->setEnabled(periods->isChecked() || goodDays->isChecked() || phases->isChecked() ||
                             tides->isChecked());
}

biteclock::FishingCalendarRequest CalendarExportDialog::request() const {
    biteclock::FishingCalendarRequest r;
    r.place.observer = place_.observer;
    r.place.moonNorth = moonNorth_;
    r.from = serialOf(firstDay->date());
    r.days = days->value();
    r.locationText =
        place_.label.isEmpty() ? biteclock::coordinatesText(place_.observer) : place_.label.toStdString();
    r.kinds = biteclock::CalendarEventKinds{periods->isChecked(), goodDays->isChecked(), phases->isChecked(),
                                            tides->isChecked()};
    // The tide station goes into the request only when tides are ticked.
    if (tides->isChecked()) {
        r.place.tide = place_.tide.tide;
    }
    // The grade is passed even when good days are unticked.
    r.minimumRating = grade->currentData().toInt();
    r.stampUtcSeconds = clock_.nowUtcSeconds();
    r.jobs = biteclock::availableCores();
    // withZoneOf adds the zone description when the place follows a zone, as the header states.
    return withZoneOf(r, *place_.offsets);
}

QString CalendarExportDialog::suggestedFile() const {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) {
        // When the system reports no documents folder, the home folder is used.
        folder = QDir::homePath();
    }
    return QDir(folder).filePath(
        QStringLiteral("fishing-times-%1.ics").arg(firstDay->date().toString(Qt::ISODate)));
}

bool CalendarExportDialog::exportCalendar() {
    const QString path = files_.saveFileName(
        this, {kTitle, suggestedFile(), tr("iCalendar files (*.ics);;All files (*)"), QStringLiteral("ics")});
    // An empty path means the choice was cancelled; nothing is written and the dialog stays open.
    if (path.isEmpty()) {
        return false;
    }
    biteclock::FishingCalendarText calendar;
    {
        // The busy cursor is scoped to the computation alone, so it is restored before any message
        // box appears.
        const BusyCursor busy;
        calendar = biteclock::fishingCalendarText(request(), *place_.offsets);
    }
    const SafeFileResult written = writeFileSafely(
        path, QByteArrayView(calendar.text.data(), static_cast<qsizetype>(calendar.text.size())));
    // On failure, a critical message names the path and error, and the dialog stays open for
    // another try.
    if (!written.written) {
        messages_.show(kTitle, safeFileError(path, written), MessageService::Icon::Critical);
        return false;
    }
    const QString file = QDir::toNativeSeparators(path);
    const QString count =
        calendar.events == 1 ? tr("1 event was") : tr("%1 events were").arg(calendar.events);
    messages_.show(kTitle,
                   calendar.events == 0
                       ? tr("None of the chosen events falls in these days: a calendar with one note saying "
                            "so was written to %1.")
                             .arg(file)
                       : tr("%1 written to %2.").arg(count, file),
                   MessageService::Icon::Information);
    // accept() closes the dialog only after a successful write.
    accept();
    return true;
}
