#pragma once

#include <string>
#include <string_view>

namespace biteclock {

/// Appends one content line of an iCalendar file: folded so that no line is longer than 75 octets
/// (a fold is CR LF and one blank, and never splits a UTF-8 character), ended with CR LF.
void appendContentLine(std::string& out, std::string_view line);

/// A TEXT value with its backslashes, semicolons, commas and line breaks escaped.
std::string icalText(std::string_view text);

/// A zone's name as the calendar's TZID, which the zone's description gives as a TEXT value and
/// every local time as a parameter: the characters either would need quoted or escaped (control
/// characters, '"', ';', ':', ',' and '\\') become '_', so that both read the same name. An IANA
/// name stays as it is; a rule string such as "EST5EDT,M3.2.0,M11.1.0" becomes
/// "EST5EDT_M3.2.0_M11.1.0". Never empty.
std::string icalZoneId(std::string_view name);

} // namespace biteclock
