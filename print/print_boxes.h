#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// The data boxes of the printed calendar: what each day's cell shows beside its number. The print
/// window and the command line's calendar page both choose them.
struct CalendarBoxes {
    bool prediction = true; ///< the day's stars
    bool sunrise = false;   ///< sunrise and sunset
    bool moonrise = false;  ///< moonrise and moonset
    bool majorMinor = true; ///< the major and minor fishing times
    bool newFull = false;   ///< new and full moon symbols with their times

    friend bool operator==(const CalendarBoxes&, const CalendarBoxes&) = default;
};

/// One box as every place that names it spells it.
struct PrintBox {
    bool CalendarBoxes::*ticked;
    std::string_view settingsKey; ///< the key in the main settings' "Settings" section ("1" or "0")
    std::string_view withName;    ///< its name in the command line's --with list
    std::string_view label;       ///< the print window's check box, with its & shortcut
};

/// The boxes in the order the print window lists them and the usage names them.
inline constexpr std::array<PrintBox, 5> kPrintBoxes{{
    {&CalendarBoxes::prediction, "Prediction", "prediction", "Fishing P&rediction"}, // Alt+P is Print
    {&CalendarBoxes::sunrise, "Sunrise", "sun", "&Sunrise and Sunset"},
    {&CalendarBoxes::moonrise, "Moonrise", "moon", "&Moonrise and Moonset"},
    {&CalendarBoxes::majorMinor, "Majorminor", "periods", "Major and Minor fishing &times"},
    {&CalendarBoxes::newFull, "Newfull", "phases", "&Full and New moons"},
}};

/// The --with value that ticks no box: the day numbers only.
inline constexpr std::string_view kNoBoxesName = "none";

/// A comma-separated list of --with names in any order and number, or "none"; none when a name is
/// unknown or empty. The boxes not named are cleared.
std::optional<CalendarBoxes> boxesNamed(std::string_view list);

/// The --with names joined by `separator`, with `last` before the final one ("a, b and c").
std::string withNames(std::string_view separator, std::string_view last);
