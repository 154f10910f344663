#pragma once

#include "calendar_layout.h"
#include "print_boxes.h"

#include <QString>

/// What the calendar page shows: the print window's boxes and its paper text.
struct CalendarOptions : CalendarBoxes {
    QString paperText = kA4PaperText;

    friend bool operator==(const CalendarOptions&, const CalendarOptions&) = default;
};
