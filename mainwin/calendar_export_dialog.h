#pragma once

#include "date_offsets.h"
#include "fishing_calendar.h"
#include "observer.h"
#include "place_of_store.h"

#include <QDate>
#include <QDialog>
#include <memory>

class Clock;
class FileChooser;
class MessageService;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QSpinBox;

/// "Export to Calendar": the fishing times of a span of days as an iCalendar file, the same file
/// the command line's ical command writes for the same place and span.
class CalendarExportDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kDefaultDays = 30;
    static constexpr int kMostDays = 3660;

    /// `place` is the current location as the window computes it; `moonNorth` the Moon pictures' side.
    CalendarExportDialog(PlaceOfStore place, bool moonNorth, QDate firstDay, MessageService& messages,
                         FileChooser& files, const Clock& clock, QWidget* parent = nullptr);

    /// The calendar the choices make, its zone described when the place follows one.
    biteclock::FishingCalendarRequest request() const;
    /// Asks for the file and writes it whole or not at all; tells how it went. True when written,
    /// and the dialog then closes.
    bool exportCalendar();

    QDateEdit* firstDay = nullptr;
    QSpinBox* days = nullptr;
    QCheckBox* periods = nullptr;
    QCheckBox* goodDays = nullptr;
    QCheckBox* phases = nullptr;
    QCheckBox* tides = nullptr; ///< only with a tide station at the place
    QComboBox* grade = nullptr;
    QLabel* placeText = nullptr;
    QPushButton* exportButton = nullptr;

private:
    void buildControls();
    void followChoices();
    QString suggestedFile() const;

    PlaceOfStore place_;
    bool moonNorth_ = true;
    MessageService& messages_;
    FileChooser& files_;
    const Clock& clock_;
};
