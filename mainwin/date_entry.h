#pragma once

#include "almanac_day.h"
#include "date_rules.h"
#include "platform_services.h"

#include <QGroupBox>
#include <QString>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class Spinner;

/// What the date fields ask of the window that shows the day.
class DateEntryHost {
public:
    virtual ~DateEntryHost() = default;
    /// Normalise the fields and recompute the day (the date-change routine).
    virtual void datechanged() = 0;
    /// Recompute the lunar distance of the displayed date.
    virtual void lundist() = 0;
};

/// The "Date" group: the day field with its spinner, the month list, the year field with its
/// spinner, the weekday and the "&Today" button, with every way of entering a date. Each path ends
/// with the host's date change and lunar distance, and the cascades between the fields are real: a
/// month set from code runs the month list's click handling, a year written from code the year
/// field's change handling. A year typed into the year field waits until Enter or until the focus
/// leaves the field; a month the user picks keeps the day inside it (31 January, then February, is
/// the last day of February). Every field is as wide as its widest text in its font and style.
class DateEntry : public QGroupBox {
    Q_OBJECT
public:
    DateEntry(biteclock::AlmanacDay& day, const Clock& clock, DateEntryHost& host, QWidget* parent = nullptr);

    /// Shows today's date without running any date handling (start-up): the day and year as texts,
    /// the month list at today's month, the weekday; the date events stay suppressed until the
    /// window's first refresh clears them.
    void showToday();

    /// The date order of the fields, left to right and for the Tab key: the month list before the day
    /// field (with its spinner) when the month comes first, after it otherwise; the year last.
    void placeFields(bool monthFirst);
    /// The fields of the first row in their order from left to right.
    QList<QWidget*> fieldOrder() const;

    /// "day month-name year" from the three fields, for example "15 March 2000".
    QString almanacDateText() const;
    /// The date the fields name; fields that do not form a date read as the entry rules would
    /// normalise them.
    biteclock::DateSerial fieldsDate() const;
    /// The fields after the entry rules.
    biteclock::DateFields normalisedFields() const;

    /// Shows the weekday name of a weekday number (1 = Sunday); other numbers leave it empty.
    void weakday();
    void setWeekdayNumber(int weekday) { weekdayNumber_ = weekday; }

    /// Brings the three fields into the supported calendar (a year clamped into 1901 to 2200, a day 0
    /// or past the month's end stepped into the month before or after). Each write runs its field's own
    /// handling: a month set here runs the month list's click, a year the year field's change with its
    /// nested date change.
    void normaliseFields();
    /// The same normalising for a day typed without Enter, written without running any date handling.
    void normaliseQuietly();
    /// Writes a date into the three fields, each write running its field's handling.
    void showDate(const biteclock::CalendarDate& date);
    /// The "&Today" button is shown only while another day is displayed.
    void setTodayShown(bool shown);
    void focusDaySpinner();

    /// The daily refresh starts: the field handling runs again from now on, and a year typed but not
    /// yet entered counts as entered (the refresh computes the fields as they stand).
    void refreshStarted();
    /// The daily refresh is done.
    void refreshFinished() { suppressDateEvents_ = false; }

    bool suppressDateEvents() const { return suppressDateEvents_; }
    /// Whether the year field holds a typed year not yet applied.
    bool yearTyped() const;

    QLineEdit* Text1() const { return Text1_; } ///< day
    Spinner* UpDown1() const { return UpDown1_; }
    QComboBox* Combo1() const { return Combo1_; } ///< month
    QLineEdit* Text10() const { return Text10_; } ///< year
    Spinner* UpDown2() const { return UpDown2_; }
    QLabel* Label10() const { return Label10_; }        ///< weekday
    QPushButton* Command7() const { return Command7_; } ///< "&Today"

    // Handlers of the date paths.
    void Text1_KeyDown(int key);
    void Text1_KeyPress(int key);
    void UpDown1_Change();
    void Combo1_Click();
    void Combo1_Activated();
    void Combo1_LostFocus();
    void Text10_Change();
    /// Enter in the year field: the typed year is applied.
    void Text10_KeyPress(int key);
    /// The focus leaves the year field: the typed year is applied.
    void Text10_LostFocus();
    void Command7_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /// Takes a typed year as entered; false when there was none, or when the field was emptied (it then
    /// shows its year again).
    bool takeTypedYear();
    /// The year field's handling for its present text: the table, the date change, the distance.
    void runYearChange();
    /// A month picked by the user: a day past the month's last day becomes its last day.
    void keepDayInMonth();
    /// The weekday line keeps the width of the longest weekday name.
    void fitWeekdayLabel();

    biteclock::AlmanacDay& day_;
    const Clock& clock_;
    DateEntryHost& host_;
    int weekdayNumber_ = 0;
    bool suppressDateEvents_ = false;
    bool monthFirst_ = false;
    bool monthEntryOpen_ = false; ///< a month chosen whose entry has not ended yet
    bool writingFields_ = false;  ///< the fields are written by code, not by the user
    QString shownYear_;           ///< the year field's text before the user typed into it

    QHBoxLayout* fieldRow_ = nullptr;
    QLineEdit* Text1_ = nullptr;
    Spinner* UpDown1_ = nullptr;
    QComboBox* Combo1_ = nullptr;
    QLineEdit* Text10_ = nullptr;
    Spinner* UpDown2_ = nullptr;
    QLabel* Label10_ = nullptr;
    QPushButton* Command7_ = nullptr;
};
