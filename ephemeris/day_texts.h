#pragma once

#include "almanac_day.h"
#include "day_value.h"

#include <string>

namespace biteclock {

/// The texts of a computed day as a window that opens on that date shows them, made by the very
/// writes the routines make (see AlmanacDay::show), so that every program reads a day the same.

/// The main window's fields.
MainWindowFields mainWindowFields(const DayValue& value, const ClockDesignators& designators = {});

/// The tray companion's data window fields.
TrayWindowFields trayWindowFields(const DayValue& value, const ClockDesignators& designators = {});

/// The almanac context's own texts of a day: what the printed calendar writes in a cell.
struct ContextTexts {
    std::string sunrise;
    std::string sunset;
    std::string moonrise; ///< the day's own moonrise run: clock text, "No Rise", "Stays Up" or "Stays Down"
    std::string moonset;
    std::string upperMajor; ///< a period's clock text, fifteen blanks, or "Can't Calc"
    std::string lowerMajor;
    std::string riseMinor;
    std::string setMinor;
};
ContextTexts contextTexts(const DayValue& value, const ClockDesignators& designators = {});

/// The journal window's caption of a trip's date: "New Moon hh:mm AMPM", "Full Moon hh:mm AMPM", or
/// hidden.
Caption journalCaption(const DayValue& value);

/// The grade's text ("Poor" to "Excellent").
std::string ratingText(const DayValue& value);

} // namespace biteclock
