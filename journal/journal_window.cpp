/*
 * Shows one journal entry at a time from a JournalStore folder. The entry is picked by the number
 * in Text8 and tracked in currentEntry_. Reading goes readdata → readEntryIntoFields → store_.read
 * → showFields, then shownFields_ keeps a snapshot of fields() so hasUnsavedChanges can compare
 * against it; saveUnder takes a new snapshot after a successful save. A trip date held in
 * tripDate_ drives Moonfish and showTide, which fill in the moon pictures, rating and tide line;
 * hidePictures clears them and resets tripDate_. Navigation calls settleUnsavedChanges and goes
 * ahead only when it returns true, and newBlankEntry_ marks the blank entry past the last file.
 */
#include "journal_window.h"

#include "almanac_day.h"
#include "entry_number.h"
#include "journal_moon.h"
#include "notes_wrap.h"
#include "packed_colour.h"
#include "platform_services.h"
#include "trip_tide.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextDocument>
#include <utility>

namespace {

// The byte count is passed so the whole string is converted, including anything after a zero byte.
QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The std::string takes the QByteArray's own length, so a zero character in the text does not cut
// it short.
std::string toUtf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The notes box works with "\n"; the journal file keeps CR LF, and a lone CR reads as a line end.
std::string notesForFile(const QString& text) {
    QString notes = text;
    // For example "a\nb" becomes "a\r\nb" in the file.
    notes.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return toUtf8(notes);
}

QString notesFromFile(const std::string& text) {
    QString notes = fromUtf8(text);
    // CR LF must be collapsed before lone CRs are handled, or "a\r\nb" would come out as two line
    // breaks; then "a\rb" becomes "a\nb".
    notes.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    notes.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return notes;
}

// An exact match is selected; with no match the index is -1, so nothing is selected, and the
// stored text goes into the edit text instead.
void setListText(QComboBox* box, const QString& text) {
    const int index = box->findText(text, Qt::MatchExactly);
    box->setCurrentIndex(index);
    if (index < 0) {
        box->setEditText(text);
    }
}

// Information and any value outside the switch fall through to the Information icon.
MessageService::Icon messageIcon(JournalNotice::Icon icon) {
    switch (icon) {
    case JournalNotice::Icon::Exclamation:
        return MessageService::Icon::Exclamation;
    case JournalNotice::Icon::Critical:
        return MessageService::Icon::Critical;
    case JournalNotice::Icon::Information:
        break;
    }
    return MessageService::Icon::Information;
}

} // namespace

JournalWindow::JournalWindow(PlaceSource place, MessageService& messages, HelpService* help,
                             const QString& journalFolder, const Clock& clock, bool monthFirst,
                             bool tipsShown, PictureLookup pictures, int chartColour, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , place_(std::move(place))
    , messages_(messages)
    , help_(help)
    , clock_(clock)
    , store_(journalFolder)
    , pictures_(std::move(pictures))
    , monthFirst_(monthFirst)
    , tipsShown_(tipsShown)
    , chartColour_(chartColour) {
    // The controls must exist before the date boxes are placed, the colour is applied, tips are
    // set and pictures are hidden, because each of those touches the widgets.
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Fishing Journal"));
    buildControls();
    placeDateBoxes();
    applyChartColour();
    setTips(tipsShown_);
    hidePictures();
    // This is an application-wide signal, which is why the destructor disconnects it.
    connect(qApp, &QApplication::focusChanged, this, &JournalWindow::onFocusChanged);
}

JournalWindow::~JournalWindow() {
    // Destroying the child widgets moves the focus; the handler must not run on a half-destroyed
    // window.
    disconnect(qApp, &QApplication::focusChanged, this, &JournalWindow::onFocusChanged);
}

void JournalWindow::setMonthFirst(bool monthFirst) {
    // The date boxes are laid out again only when the order actually changes.
    if (monthFirst != monthFirst_) {
        monthFirst_ = monthFirst;
        placeDateBoxes();
    }
}

void JournalWindow::setTipsShown(bool tipsShown) {
    // Only stored here; Form_Load applies it through setTips the next time the window is shown.
    tipsShown_ = tipsShown;
}

void JournalWindow::setChartColour(int chartColour) {
    chartColour_ = chartColour;
    applyChartColour();
}

void JournalWindow::applyChartColour() {
    // A stored number no colour packs to gives the default, as it does for the graph.
    const QColor colour = packed_colour::toColour(chartColour_)
                              .value_or(*packed_colour::toColour(MainSettings::kDefaultChartColour));
    // Both picture labels get the colour as their Window role.
    for (QLabel* picture : {Image1, Image2}) {
        QPalette palette = picture->palette();
        palette.setColor(QPalette::Window, colour);
        picture->setPalette(palette);
    }
}

void JournalWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only a show requested by the program reads the entry again; a spontaneous show from the
    // window system (such as restoring a minimised window) keeps what is on screen, typed changes
    // included.
    if (!event->spontaneous()) {
        Form_Load();
    }
}

void JournalWindow::Form_Load() {
    // Whichever way the window was last closed, it opens on a stored entry or a fresh blank one.
    newBlankEntry_ = false;
    setTips(tipsShown_);
    // Text8 may hold a number left from last time or one set by showEntry while the window was
    // hidden; a box that does not parse opens kFirstEntryNumber, and the parsed number is written
    // back.
    currentEntry_ = parseEntryNumber(Text8->text()).value_or(kFirstEntryNumber);
    Text8->setText(QString::number(currentEntry_));
    // A folder that cannot be read would otherwise look like an empty journal.
    if (const QString error = store_.list().error; !error.isEmpty()) {
        notify({QStringLiteral("Journal Folder Not Read"),
                QStringLiteral("The journal folder\n%1\ncannot be read: %2\n\nIts entries cannot be shown "
                               "or saved until it can be read.")
                    .arg(QDir::toNativeSeparators(store_.folder()), error),
                JournalNotice::Icon::Critical});
    }
    // The folder notice comes before the read, so the user is told about the folder before any
    // message about the entry.
    readdata();
}

QString JournalWindow::notesText() const {
    // toPlainText() would turn no-break spaces into plain ones; the raw text keeps every character,
    // with U+2029 between the box's lines.
    QString notes = Text200->document()->toRawText();
    notes.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return notes;
}

void JournalWindow::setNotes(const QString& notes) {
    // The wrapping must suit the text before the box lays it out, which it does at once.
    const QTextOption::WrapMode wrap = notesWrapMode(notes);
    if (Text200->wordWrapMode() != wrap) {
        Text200->setWordWrapMode(wrap);
    }
    Text200->setPlainText(notes);
}

void JournalWindow::fitNotesWrap() {
    // Typed or pasted text is laid out after this check, so a pasted unbroken run is safe too.
    const QTextOption::WrapMode wrap = notesWrapMode(notesText());
    if (Text200->wordWrapMode() != wrap) {
        Text200->setWordWrapMode(wrap);
    }
}

QString JournalWindow::statusText() const {
    return statusLine_->text();
}

void JournalWindow::showStatus(const QString& text) {
    statusLine_->setText(text);
    // The accessible name carries the text, so assistive tools read out the status itself and not
    // just "Status".
    statusLine_->setAccessibleName(text.isEmpty() ? QStringLiteral("Status")
                                                  : QStringLiteral("Status: ") + text);
}

void JournalWindow::notify(const JournalNotice& notice) {
    messages_.show(notice.title, notice.text, messageIcon(notice.icon), MessageService::Buttons::Ok, this);
}

// Both the save and the unsaved-changes check go through this method, so the snapshot and the
// current boxes are compared in the same form, notes included with CR LF.
biteclock::JournalEntry JournalWindow::fields() const {
    biteclock::JournalEntry entry;
    entry.day = toUtf8(Text1->text());
    entry.month = toUtf8(Text13->text());
    entry.year = toUtf8(Text14->text());
    entry.notes = notesForFile(notesText());
    entry.temperature = toUtf8(Text3->text());
    entry.tripTime = toUtf8(Text4->text());
    entry.tideType = toUtf8(Text5->text());
    entry.windStrength = toUtf8(Text6->text());
    entry.quantity = toUtf8(Text7->text());
    entry.windDirection = toUtf8(Combo1->currentText());
    entry.tideState = toUtf8(Combo2->currentText());
    entry.catchRating = toUtf8(Combo3->currentText());
    entry.position1 = toUtf8(Text9->text());
    entry.position2 = toUtf8(Text10->text());
    entry.bestTime = toUtf8(Text11->text());
    return entry;
}

void JournalWindow::showFields(const biteclock::JournalEntry& entry) {
    Text1->setText(fromUtf8(entry.day));
    Text13->setText(fromUtf8(entry.month));
    Text14->setText(fromUtf8(entry.year));
    setNotes(notesFromFile(entry.notes));
    Text3->setText(fromUtf8(entry.temperature));
    Text4->setText(fromUtf8(entry.tripTime));
    Text5->setText(fromUtf8(entry.tideType));
    Text6->setText(fromUtf8(entry.windStrength));
    Text7->setText(fromUtf8(entry.quantity));
    setListText(Combo1, fromUtf8(entry.windDirection));
    setListText(Combo2, fromUtf8(entry.tideState));
    setListText(Combo3, fromUtf8(entry.catchRating));
    Text9->setText(fromUtf8(entry.position1));
    Text10->setText(fromUtf8(entry.position2));
    Text11->setText(fromUtf8(entry.bestTime));
    // What is shown is what was stored, so no date edit is pending.
    dateEdited_ = false;
}

void JournalWindow::presetMonthAndYear() {
    const QDate today = clock_.today();
    // Numbers without padding, for example March gives "3".
    Text13->setText(QString::number(today.month()));
    Text14->setText(QString::number(today.year()));
}

void JournalWindow::readdata() {
    readEntryIntoFields();
    // The snapshot is taken after readEntryIntoFields, so a blank entry with only the preset month
    // and year does not count as changed.
    shownFields_ = fields();
}

void JournalWindow::readEntryIntoFields() {
    showStatus(QString());
    const JournalStore::ReadResult read = store_.read(currentEntry_);
    const QString path = store_.filePath(currentEntry_);
    switch (read.status) {
    case JournalStore::ReadStatus::Missing:
        // The normal end of the journal: a blank entry under the number asked for. It counts as
        // the new entry past the last file only when no later file exists.
        if (!newBlankEntry_) {
            Text8->setText(QString::number(currentEntry_));
            // Example: files 1 to 5 exist. Reading 6 finds last 5 < 6, so the flag is set. Reading
            // a missing 3 finds last 5, so the flag stays false and Next can still move on.
            newBlankEntry_ = store_.lastEntryNumber() < currentEntry_;
            new_entry();
            presetMonthAndYear();
        } else {
            // A blank new entry already on show keeps its fields; currentEntry_ follows the number
            // box, or stays as it is when the box does not parse.
            currentEntry_ = parseEntryNumber(Text8->text()).value_or(currentEntry_);
        }
        return;
    case JournalStore::ReadStatus::Unreadable:
    case JournalStore::ReadStatus::Link:
        // Both cases show a blank entry with the month and year preset, and leave the file and
        // newBlankEntry_ alone.
        Text8->setText(QString::number(currentEntry_));
        new_entry();
        presetMonthAndYear();
        notify({QStringLiteral("Journal Entry Not Read"),
                QStringLiteral("Journal entry %1 could not be read from the file\n%2\n\n%3")
                    .arg(currentEntry_)
                    .arg(path, read.error),
                JournalNotice::Icon::Critical});
        return;
    case JournalStore::ReadStatus::Read:
    case JournalStore::ReadStatus::Damaged:
    case JournalStore::ReadStatus::TooLarge:
        // These three cases all show whatever was read; the warnings come after the fields are
        // filled, so the user sees the entry behind the message.
        break;
    }

    showFields(read.entry);
    Text8->setText(QString::number(currentEntry_));
    hidePictures();
    // With no day there is no trip date, so the pictures stay hidden; with a day that does not
    // make a date, storedTripDate leaves tripDate_ empty and Moonfish is skipped.
    if (!Text1->text().isEmpty()) {
        tripDate_ = storedTripDate({Text1->text(), Text13->text(), Text14->text()});
        if (tripDate_) {
            Moonfish();
        }
    }
    if (read.status == JournalStore::ReadStatus::Damaged) {
        notify(
            {QStringLiteral("Damaged Journal Entry"),
             QStringLiteral("Journal entry %1 in the file\n%2\nis incomplete or damaged. It is shown as far "
                            "as it could be read. The file is left as it is unless you click Save Entry.")
                 .arg(currentEntry_)
                 .arg(path),
             JournalNotice::Icon::Exclamation});
    } else if (read.status == JournalStore::ReadStatus::TooLarge) {
        notify(
            {QStringLiteral("Damaged Journal Entry"),
             QStringLiteral("Journal entry %1 in the file\n%2\nis larger than 1 MB, which no journal entry "
                            "should be. Its first megabyte is shown. The file is left as it is unless you "
                            "click Save Entry.")
                 .arg(currentEntry_)
                 .arg(path),
             JournalNotice::Icon::Exclamation});
    }
}

bool JournalWindow::saveent() {
    // Unlike saveEntry, the date is not checked first; a bad number returns false after
    // checkedEntryNumber's notice.
    const std::optional<int> number = checkedEntryNumber();
    return number && saveUnder(*number);
}

bool JournalWindow::saveEntry(int number) {
    // The date check may rewrite the date boxes and show notices. Its result is ignored, so the
    // save goes ahead after a warning too.
    if (!Text1->text().isEmpty()) {
        dateentered();
    }
    return saveUnder(number);
}

bool JournalWindow::saveUnder(int number) {
    showStatus(QString());
    // A number typed over the one shown would silently replace another trip.
    if (number != currentEntry_ && QFileInfo::exists(store_.filePath(number))) {
        const MessageService::Answer answer = messages_.show(
            QStringLiteral("Replace Journal Entry"),
            QStringLiteral("Entry %1 already holds a trip. Replace it with the entry in this window?")
                .arg(number),
            MessageService::Icon::Question, MessageService::Buttons::YesNo, this);
        // Any answer but Yes saves nothing and returns the user to the number box.
        if (answer != MessageService::Answer::Yes) {
            Text8->setFocus();
            return false;
        }
    }
    const JournalStore::SaveResult saved = store_.save(number, fields());
    // The link case is checked before saved, so a link gets its own message and not the generic
    // one.
    if (saved.refusedLink) {
        notify({QStringLiteral("Entry Not Saved"),
                QStringLiteral("Journal entry %1 was not saved: its file\n%2\nis a link, and the journal "
                               "writes only its own files.\n\n%3\n\nThe entry is still in the window. Move "
                               "the link out of the journal folder, or save the entry under another number.")
                    .arg(number)
                    .arg(store_.filePath(number), saved.error),
                JournalNotice::Icon::Critical});
        return false;
    }
    if (!saved.saved) {
        notify({QStringLiteral("Entry Not Saved"),
                QStringLiteral("Journal entry %1 could not be saved in the journal folder\n%2\n\n%3\n\nThe "
                               "entry is still in the window. Please make the folder writable or free some "
                               "space, then click Save Entry again.")
                    .arg(number)
                    .arg(store_.folder(), saved.error),
                JournalNotice::Icon::Critical});
        return false;
    }
    // Only after a successful write does the number become current, the blank-entry flag clear and
    // the snapshot change, so hasUnsavedChanges turns false.
    currentEntry_ = number;
    Text8->setText(QString::number(number));
    newBlankEntry_ = false;
    shownFields_ = fields();
    showStatus(
        QStringLiteral("Saved entry %1 in %2").arg(number).arg(QDir::toNativeSeparators(store_.folder())));
    emit entrySaved(number);
    return true;
}

// True when any box differs from the snapshot taken at the last read or save.
bool JournalWindow::hasUnsavedChanges() const {
    return fields() != shownFields_;
}

void JournalWindow::showEntry(int number) {
    // Numbers outside 1 to 32767 are ignored without a message.
    if (number < kFirstEntryNumber || number > kLastEntryNumber) {
        return;
    }
    // The typed changes are kept rather than read over; only the number box is set back.
    if (isVisible() && number == currentEntry_ && hasUnsavedChanges()) {
        // The entry is on show already, with what was typed into it.
        Text8->setText(QString::number(number));
        return;
    }
    // What was typed and not saved is asked about before another entry takes its place.
    if (isVisible() && !settleUnsavedChanges(QStringLiteral("showing entry %1").arg(number))) {
        return;
    }
    // The number is written even when the window is hidden, because Form_Load reads it on the next
    // show.
    Text8->setText(QString::number(number));
    // A window that is not open reads the entry in the number box when it opens.
    if (isVisible()) {
        newBlankEntry_ = false;
        currentEntry_ = number;
        readdata();
    }
}

void JournalWindow::new_entry() {
    // Text8, currentEntry_ and shownFields_ are left as they are; only the entry's own boxes are
    // cleared.
    for (QLineEdit* box : {Text1, Text13, Text14, Text3, Text4, Text5, Text6, Text7, Text9, Text10, Text11}) {
        box->clear();
    }
    setNotes(QString());
    showStatus(QString());
    for (QComboBox* box : {Combo1, Combo2, Combo3}) {
        // Index -1 leaves no item selected; the edit text is cleared separately.
        box->setCurrentIndex(-1);
        box->clearEditText();
    }
    dateEdited_ = false;
    hidePictures();
}

void JournalWindow::hidePictures() {
    // tripDate_ is reset first, so showMoonNames and showTide below run with no date.
    tripDate_.reset();
    Image1->hide();
    Image1->clear();
    Image2->hide();
    Image2->clear();
    Label12->hide();
    Text2->hide();
    Text2->clear();
    Label14->hide();
    Label14->clear();
    ratingText_.clear();
    showMoonNames();
    showTide();
}

void JournalWindow::showTide() {
    // The line is hidden first, so every early return below leaves it hidden.
    tideLine_->clear();
    tideLine_->hide();
    const std::optional<int> minutes = tripTideMinutes(toUtf8(Text4->text()));
    // A tide needs a trip date, a trip time that parses to minutes, and a place with tide data.
    if (!tripDate_ || !minutes) {
        return;
    }
    const biteclock::DayPlace place = place_();
    if (!place.tide) {
        return;
    }
    // The cache holds results for one set of tables; when the place's tables change, it is emptied
    // so earlier results are not reused.
    if (place.tide->tables != tideTables_) {
        tideTables_ = place.tide->tables;
        tideCache_ = {};
    }
    // The zone offset is the observer's on the trip date itself.
    const double offset = place.observerOn(*tripDate_).zoneOffsetHours;
    const std::optional<TripTide> tide = tripTide(place, *tripDate_, offset, *minutes, tideCache_);
    if (!tide) {
        return;
    }
    tideLine_->setText(
        QStringLiteral("Tide at %1: %2").arg(fromUtf8(tide->atText), fromUtf8(tripTideText(*tide))));
    tideLine_->show();
}

void JournalWindow::Moonfish() {
    if (!tripDate_) {
        return;
    }
    const std::optional<biteclock::JournalMoon> moon = biteclock::journalMoon(place_(), *tripDate_);
    if (!moon) {
        // hidePictures clears tripDate_, so the date is saved and put back; the tide line stays
        // hidden because showTide ran while the date was cleared.
        const auto date = tripDate_;
        hidePictures();
        tripDate_ = date;
        return;
    }
    // With no picture lookup set, the labels get an empty pixmap.
    Image1->setPixmap(pictures_ ? pictures_(moon->moonPictureId) : QPixmap());
    Image1->show();
    Label12->show();
    Text2->setText(QString::number(moon->moonAge));
    Text2->show();
    Label14->setText(fromUtf8(moon->caption.text));
    // The caption text is always set, but it is shown only when the moon says so.
    Label14->setVisible(moon->caption.visible);
    Image2->setPixmap(pictures_ ? pictures_(moon->ratingIconId) : QPixmap());
    ratingText_ = fromUtf8(moon->ratingText);
    Image2->show();
    showMoonNames();
    showTide();
}

bool JournalWindow::dateentered() {
    dateEdited_ = false;
    // The check gets this year from the clock; the boxes are then overwritten with its fields,
    // which may differ from what was typed.
    const TripDateCheck check =
        checkTripDate({Text1->text(), Text13->text(), Text14->text()}, clock_.today().year());
    Text1->setText(check.fields.day);
    Text13->setText(check.fields.month);
    Text14->setText(check.fields.year);
    bool clean = true;
    for (const JournalNotice& notice : check.notices) {
        notify(notice);
        // Any notice that is not Information makes the result false, but every notice is still
        // shown.
        clean = clean && notice.icon == JournalNotice::Icon::Information;
    }
    switch (check.focus) {
    case TripDateCheck::Box::Day:
        Text1->setFocus();
        break;
    case TripDateCheck::Box::Month:
        Text13->setFocus();
        break;
    case TripDateCheck::Box::Year:
        Text14->setFocus();
        break;
    case TripDateCheck::Box::None:
        break;
    }
    // A date that no longer stands must not keep the pictures of the one before.
    hidePictures();
    // Pictures come back only for a date that stands; otherwise they stay hidden with no trip
    // date.
    if (check.date) {
        tripDate_ = check.date;
        Moonfish();
    }
    return clean;
}

std::optional<int> JournalWindow::checkedEntryNumber() {
    const std::optional<int> number = parseEntryNumber(Text8->text());
    // On a bad number, the box is focused and selected for retyping, and the caller gets nullopt.
    if (!number) {
        notify({QStringLiteral("Invalid Entry Number"),
                QStringLiteral("The entry number must be a whole number from 1 to 32767. Please re-enter the "
                               "entry number."),
                JournalNotice::Icon::Critical});
        Text8->setFocus();
        Text8->selectAll();
    }
    return number;
}

void JournalWindow::goToTypedEntry() {
    const std::optional<int> number = checkedEntryNumber();
    if (!number || !settleUnsavedChanges(QStringLiteral("showing entry %1").arg(*number))) {
        return;
    }
    // Clearing the flag makes a missing number be judged afresh against the last file.
    newBlankEntry_ = false;
    currentEntry_ = *number;
    readdata();
}

void JournalWindow::Command1_Click() {
    if (const std::optional<int> number = checkedEntryNumber()) {
        // The save goes through saveEntry, so a typed day is checked before writing.
        saveEntry(*number);
    }
}

void JournalWindow::Command2_Click() {
    // newBlankEntry_ is cleared only when the window actually closed.
    if (close()) {
        newBlankEntry_ = false;
    }
}

void JournalWindow::Command3_Click() {
    if (help_ != nullptr) {
        help_->showContents();
    }
}

void JournalWindow::Command4_Click() {
    const std::optional<int> number = checkedEntryNumber();
    if (!number) {
        return;
    }
    // Entry 1 stays where it is, typed changes included.
    if (*number <= kFirstEntryNumber ||
        !settleUnsavedChanges(QStringLiteral("showing entry %1").arg(*number - 1))) {
        return;
    }
    newBlankEntry_ = false;
    currentEntry_ = *number - 1;
    readdata();
}

void JournalWindow::Command5_Click() {
    // Refused while the blank entry past the last file is shown, so Next stops one blank beyond
    // the end.
    if (newBlankEntry_) {
        return;
    }
    const std::optional<int> number = checkedEntryNumber();
    if (!number || *number >= kLastEntryNumber ||
        !settleUnsavedChanges(QStringLiteral("showing entry %1").arg(*number + 1))) {
        return;
    }
    // newBlankEntry_ is already false here, because a true flag returned above; readdata sets it
    // again when this number has no file.
    currentEntry_ = *number + 1;
    readdata();
}

void JournalWindow::Command6_Click() {
    // The number and currentEntry_ stay as they were, so Save Entry writes under the number shown.
    new_entry();
    presetMonthAndYear();
}

void JournalWindow::tooltipsshow() {
    setTips(true);
}

void JournalWindow::tooltipss() {
    setTips(false);
}
