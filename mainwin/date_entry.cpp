#include "date_entry.h"

#include "daily_refresh.h"
#include "date_rules.h"
#include "date_serial.h"
#include "fitted_line_edit.h"
#include "number_print.h"
#include "number_text.h"
#include "spinner.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDate>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

using biteclock::DateSerial;

DateEntry::DateEntry(biteclock::AlmanacDay& day, const Clock& clock, DateEntryHost& host, QWidget* parent)
    : QGroupBox(tr("Date"), parent)
    , day_(day)
    , clock_(clock)
    , host_(host) {
    // A day as the arrows write it (" 16") or as typed, up to three digits.
    Text1_ = new FittedLineEdit({QStringLiteral("000"), QStringLiteral(" 00")}, this);
    Text1_->setAlignment(Qt::AlignRight);
    Text1_->setMaxLength(4);
    Text1_->setAccessibleName(tr("Day"));
    UpDown1_ = new Spinner(this);
    UpDown1_->setBuddy(Text1_);
    UpDown1_->setRange(0, 32);
    UpDown1_->setAccessibleName(tr("Day spinner"));
    Combo1_ = new QComboBox(this);
    for (int month = 1; month <= 12; ++month) {
        Combo1_->addItem(QString::fromUtf8(biteclock::monthName(month)));
    }
    Combo1_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Combo1_->setAccessibleName(tr("Month"));
    Text10_ = new FittedLineEdit({QStringLiteral("0000")}, this);
    Text10_->setAlignment(Qt::AlignRight);
    Text10_->setMaxLength(4);
    Text10_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Text10_));
    Text10_->setAccessibleName(tr("Year"));
    UpDown2_ = new Spinner(this);
    UpDown2_->setBuddy(Text10_);
    UpDown2_->setRange(biteclock::kFirstYear, biteclock::kLastYear);
    UpDown2_->setAccessibleName(tr("Year spinner"));
    Label10_ = new QLabel(this);
    Command7_ = new QPushButton(QStringLiteral("&Today"), this);
    Command7_->setAutoDefault(false);
    // The button comes and goes with the date; the group keeps its size.
    QSizePolicy todayPolicy = Command7_->sizePolicy();
    todayPolicy.setRetainSizeWhenHidden(true);
    Command7_->setSizePolicy(todayPolicy);

    auto* rows = new QVBoxLayout(this);
    fieldRow_ = new QHBoxLayout;
    fieldRow_->setSpacing(0); // a spinner sits against its field; placeFields spaces the fields
    rows->addLayout(fieldRow_);
    auto* secondRow = new QHBoxLayout;
    secondRow->addWidget(Label10_);
    secondRow->addStretch();
    secondRow->addWidget(Command7_);
    rows->addLayout(secondRow);
    fitWeekdayLabel();

    // The date entry's own keys of the day field come before its spinner's: installed after binding.
    Text1_->installEventFilter(this);
    Combo1_->installEventFilter(this);
    Text10_->installEventFilter(this);
    connect(UpDown1_, &Spinner::changed, this, &DateEntry::UpDown1_Change);
    connect(Combo1_, &QComboBox::currentIndexChanged, this, &DateEntry::Combo1_Click);
    connect(Combo1_, &QComboBox::activated, this, &DateEntry::Combo1_Activated);
    connect(Text10_, &QLineEdit::textChanged, this, &DateEntry::Text10_Change);
    connect(Command7_, &QPushButton::clicked, this, &DateEntry::Command7_Click);
}

void DateEntry::fitWeekdayLabel() {
    int widest = 0;
    for (int weekday = 1; weekday <= 7; ++weekday) {
        widest = std::max(widest, Label10_->fontMetrics().horizontalAdvance(
                                      QString::fromUtf8(biteclock::weekdayName(weekday))));
    }
    Label10_->setMinimumWidth(widest + 2 * Label10_->margin() + 2 * Label10_->frameWidth());
}

void DateEntry::changeEvent(QEvent* event) {
    QGroupBox::changeEvent(event);
    if (fieldRow_ == nullptr) {
        return; // still being built
    }
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        fitWeekdayLabel();
    }
    if (event->type() == QEvent::StyleChange) {
        placeFields(monthFirst_); // the style's own spacing between the fields
    }
}

void DateEntry::placeFields(bool monthFirst) {
    monthFirst_ = monthFirst;
    while (QLayoutItem* item = fieldRow_->takeAt(0)) {
        delete item; // the layout's item, not the widget
    }
    int gap = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, this);
    if (gap < 0) {
        gap = style()->layoutSpacing(QSizePolicy::LineEdit, QSizePolicy::ComboBox, Qt::Horizontal, nullptr,
                                     this);
    }
    const auto addDay = [this] {
        fieldRow_->addWidget(Text1_);
        fieldRow_->addWidget(UpDown1_);
    };
    if (monthFirst) {
        fieldRow_->addWidget(Combo1_);
        fieldRow_->addSpacing(gap);
        addDay();
    } else {
        addDay();
        fieldRow_->addSpacing(gap);
        fieldRow_->addWidget(Combo1_);
    }
    fieldRow_->addSpacing(gap);
    fieldRow_->addWidget(Text10_);
    fieldRow_->addWidget(UpDown2_);
    fieldRow_->addStretch();

    // The Tab key follows the fields as they read, then the "&Today" button.
    QWidget* const first = monthFirst ? static_cast<QWidget*>(Combo1_) : Text1_;
    QWidget* const second = monthFirst ? static_cast<QWidget*>(Text1_) : Combo1_;
    setTabOrder(first, second);
    setTabOrder(second, Text10_);
    setTabOrder(Text10_, Command7_);
}

QList<QWidget*> DateEntry::fieldOrder() const {
    QList<QWidget*> order;
    for (int i = 0; i < fieldRow_->count(); ++i) {
        if (QWidget* w = fieldRow_->itemAt(i)->widget()) {
            order.append(w);
        }
    }
    return order;
}

void DateEntry::showToday() {
    const QDate today = clock_.today();
    weekdayNumber_ = today.dayOfWeek() % 7 + 1; // Qt counts Monday = 1 ... Sunday = 7
    weakday();
    Text1_->setText(QString::number(today.day()));
    suppressDateEvents_ = true;
    Text10_->setText(QString::number(today.year()));
    Combo1_->setCurrentIndex(today.month() - 1);
}

QString DateEntry::almanacDateText() const {
    return Text1_->text() + QLatin1Char(' ') + Combo1_->currentText() + QLatin1Char(' ') + Text10_->text();
}

biteclock::DateFields DateEntry::normalisedFields() const {
    return biteclock::normaliseDateFields(Text1_->text().toStdString(), Combo1_->currentIndex(),
                                          biteclock::leadingNumber(Text10_->text().toStdString()));
}

DateSerial DateEntry::fieldsDate() const {
    const biteclock::DateFields f = normalisedFields();
    return biteclock::dateSerial(f.year, f.monthIndex + 1, f.day);
}

void DateEntry::weakday() {
    Label10_->setText(QString::fromUtf8(biteclock::weekdayName(weekdayNumber_)));
}

bool DateEntry::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Text1_KeyDown(key);
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Text1_KeyPress(key);
            return true;
        }
    } else if (watched == Combo1_ && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Opening the list, working in the open list, or switching to another program does not end
        // the entry.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
            !Combo1_->view()->isVisible()) {
            Combo1_LostFocus();
        }
    } else if (watched == Text10_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Text10_KeyPress(key);
            return true;
        }
    } else if (watched == Text10_ && event->type() == QEvent::FocusOut) {
        // The field's own context menu is no leaving; another window or control is.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            Text10_LostFocus();
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

void DateEntry::Text1_KeyDown(int key) {
    const double dayValue = biteclock::leadingNumber(Text1_->text().toStdString());
    Text1_->setText(printNumber(key == Qt::Key_Up ? dayValue + 1 : dayValue - 1));
    host_.datechanged();
    host_.lundist();
}

void DateEntry::Text1_KeyPress(int) {
    UpDown1_->setFocus();
    host_.datechanged();
    host_.lundist();
}

void DateEntry::UpDown1_Change() {
    UpDown1_->setFocus();
    host_.datechanged();
    host_.lundist();
}

void DateEntry::Combo1_Click() {
    if (suppressDateEvents_) {
        return;
    }
    if (!writingFields_) {
        keepDayInMonth();
    }
    biteclock::loadTableOfDateYear(day_);
    monthEntryOpen_ = true;
    UpDown1_->setFocus();
}

void DateEntry::keepDayInMonth() {
    const std::string dayText = Text1_->text().toStdString();
    if (!biteclock::isNumberText(dayText)) {
        return;
    }
    const double dayValue = biteclock::leadingNumber(dayText);
    const double yearValue = biteclock::leadingNumber(Text10_->text().toStdString());
    const int year = static_cast<int>(
        std::clamp(std::floor(yearValue), double{biteclock::kFirstYear}, double{biteclock::kLastYear}));
    const int last = biteclock::daysInMonth(year, Combo1_->currentIndex() + 1);
    // A day of the month before (up to 31) is kept inside the month picked; 32, the day field's way
    // of asking for the next month, still steps on.
    if (dayValue > last && dayValue <= 31) {
        Text1_->setText(QString::number(last));
    }
}

void DateEntry::Combo1_Activated() {
    // A month picked with the mouse from the opened list: the list had taken the focus from the month
    // field, so moving it on was no loss of focus of the field's own and the entry has not ended yet.
    // It ends here, once, as when the field itself hands the focus on.
    if (monthEntryOpen_) {
        Combo1_LostFocus();
    }
}

void DateEntry::Combo1_LostFocus() {
    monthEntryOpen_ = false;
    biteclock::loadPhaseTableFor(day_, fieldsDate());
    host_.datechanged();
    host_.lundist();
}

void DateEntry::Text10_Change() {
    if (Text10_->isModified()) {
        return; // typed: applied on Enter or when the focus leaves the field
    }
    shownYear_ = Text10_->text();
    if (suppressDateEvents_) {
        return;
    }
    runYearChange();
}

void DateEntry::runYearChange() {
    biteclock::loadPhaseTableFor(day_, fieldsDate());
    host_.datechanged();
    host_.lundist();
}

bool DateEntry::yearTyped() const {
    return Text10_->isModified();
}

void DateEntry::Text10_KeyPress(int) {
    Text10_LostFocus();
    Text10_->selectAll(); // ready for the next year
}

void DateEntry::Text10_LostFocus() {
    // The date change holds the year inside the almanac's years, as for a year written by code.
    if (takeTypedYear() && !suppressDateEvents_) {
        runYearChange();
    }
}

bool DateEntry::takeTypedYear() {
    if (!Text10_->isModified()) {
        return false;
    }
    Text10_->setModified(false);
    if (Text10_->text().isEmpty()) {
        // Nothing typed is no year: the field shows the year it showed before.
        const QSignalBlocker blocker(Text10_);
        Text10_->setText(shownYear_);
        return false;
    }
    shownYear_ = Text10_->text();
    return true;
}

void DateEntry::refreshStarted() {
    suppressDateEvents_ = false;
    takeTypedYear();
}

void DateEntry::Command7_Click() {
    const QDate today = clock_.today();
    const QScopedValueRollback<bool> writing(writingFields_, true);
    Text1_->setText(QString::number(today.day()));
    Combo1_->setCurrentIndex(today.month() - 1);
    Text10_->setText(QString::number(today.year()));
    host_.datechanged();
    host_.lundist();
    Command7_->hide();
    UpDown1_->setFocus();
}

void DateEntry::normaliseFields() {
    Text10_->setModified(false); // whatever was typed is entered now
    const double year = biteclock::leadingNumber(Text10_->text().toStdString());
    if (year > biteclock::kLastYear) {
        Text10_->setText(QString::number(biteclock::kLastYear));
    } else if (year < biteclock::kFirstYear) {
        Text10_->setText(QString::number(biteclock::kFirstYear));
    }

    // Steps back or forward when the fields do not form a date.
    const biteclock::DateFields f = normalisedFields();
    const std::string dayText = Text1_->text().toStdString();
    const bool dayOk = biteclock::isNumberText(dayText) && biteclock::leadingNumber(dayText) == f.day;
    if (!dayOk || Combo1_->currentIndex() != f.monthIndex ||
        biteclock::leadingNumber(Text10_->text().toStdString()) != f.year) {
        const QScopedValueRollback<bool> writing(writingFields_, true);
        Text1_->setText(QString::number(f.day));
        if (Combo1_->currentIndex() != f.monthIndex) {
            Combo1_->setCurrentIndex(f.monthIndex);
        }
        if (biteclock::leadingNumber(Text10_->text().toStdString()) != f.year) {
            Text10_->setText(QString::number(f.year));
        }
    }
}

void DateEntry::normaliseQuietly() {
    const biteclock::DateFields f = normalisedFields();
    const bool unchanged = Combo1_->currentIndex() == f.monthIndex &&
                           biteclock::leadingNumber(Text10_->text().toStdString()) == f.year &&
                           biteclock::isNumberText(Text1_->text().toStdString()) &&
                           biteclock::leadingNumber(Text1_->text().toStdString()) == f.day;
    if (unchanged) {
        return;
    }
    // A day typed without Enter must not leave the fields naming a date that does not exist; they are
    // normalised without running the date handling a second time.
    const bool suppressed = suppressDateEvents_;
    suppressDateEvents_ = true;
    const QScopedValueRollback<bool> writing(writingFields_, true);
    Text1_->setText(QString::number(f.day));
    Combo1_->setCurrentIndex(f.monthIndex);
    Text10_->setText(QString::number(f.year));
    suppressDateEvents_ = suppressed;
}

void DateEntry::showDate(const biteclock::CalendarDate& date) {
    const QScopedValueRollback<bool> writing(writingFields_, true);
    Text1_->setText(QString::number(date.day));
    Combo1_->setCurrentIndex(date.month - 1);
    Text10_->setText(QString::number(date.year));
}

void DateEntry::setTodayShown(bool shown) {
    Command7_->setVisible(shown);
}

void DateEntry::focusDaySpinner() {
    UpDown1_->setFocus();
}
