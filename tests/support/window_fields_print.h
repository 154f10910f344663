/*
 * Gives googletest a PrintTo overload for each window's field struct in namespace biteclock, where
 * googletest finds it by argument-dependent lookup, so a failed comparison of whole structs prints
 * every field instead of raw bytes. The struct printers hand each Caption member to the Caption
 * overload, so a hidden caption shows as its quoted text followed by " (hidden)". Text members are
 * quoted; Image2Left and Line1X2 are streamed bare.
 */
#pragma once
// The window fields as a failed comparison shows them: every text by its control's name.

#include "almanac_day.h"

#include <ostream>

namespace biteclock {

inline void PrintTo(const Caption& c, std::ostream* os) {
    *os << '"' << c.text << '"' << (c.visible ? "" : " (hidden)");
}

inline void PrintTo(const MainWindowFields& f, std::ostream* os) {
    *os << "{Text2 \"" << f.Text2 << "\", Text32 \"" << f.Text32 << "\", Text6 \"" << f.Text6
        << "\", Text21 \"" << f.Text21 << "\", Text39 \"" << f.Text39 << "\", Text4 \"" << f.Text4
        << "\", Text5 \"" << f.Text5 << "\", Text7 \"" << f.Text7 << "\", Text8 \"" << f.Text8
        << "\", Label14 ";
    // Goes through the Caption overload rather than streaming the member directly, so its
    // visibility is printed along with its text.
    PrintTo(f.Label14, os);
    *os << ", Label18 ";
    PrintTo(f.Label18, os);
    *os << ", Label13 \"" << f.Label13 << "\", Image2Left " << f.Image2Left << ", Line1X2 " << f.Line1X2
        << '}';
}

inline void PrintTo(const JournalWindowFields& f, std::ostream* os) {
    *os << "{Label14 ";
    PrintTo(f.Label14, os);
    *os << '}';
}

inline void PrintTo(const TrayWindowFields& f, std::ostream* os) {
    *os << "{sunrise \"" << f.sunrise << "\", sunset \"" << f.sunset << "\", dayLength \"" << f.dayLength
        << "\", Text2 \"" << f.Text2 << "\", Text3 \"" << f.Text3 << "\", Text4 \"" << f.Text4
        << "\", Text5 \"" << f.Text5 << "\", Text7 \"" << f.Text7 << "\", Text8 \"" << f.Text8
        << "\", Label14 ";
    PrintTo(f.Label14, os);
    *os << '}';
}

} // namespace biteclock
