/*
 * Formats iCalendar content: folds long content lines without splitting a UTF-8 character, escapes
 * TEXT values, and turns a zone name into a TZID that needs neither quoting nor escaping.
 */
#include "ical_text.h"

namespace biteclock {
namespace {

constexpr std::size_t kMaxLineOctets = 75;

// A UTF-8 continuation byte has the bit pattern 10xxxxxx, so a cut placed just before one would
// split a character.
bool continuesCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

void appendContentLine(std::string& out, std::string_view line) {
    // The first line holds 75 octets; each continuation line holds its blank and 74 more.
    std::size_t room = kMaxLineOctets;
    // Example: a 160-octet ASCII line goes out as 75 octets, then a blank and 74 octets, then a
    // blank and the last 11.
    while (line.size() > room) {
        std::size_t cut = room;
        // Steps back until the next line would start on a lead byte; cut reaching 0 means every
        // octet from the second up to the limit is a continuation byte.
        while (cut > 0 && continuesCharacter(line[cut])) {
            --cut;
        }
        if (cut == 0) {
            cut = room; // not UTF-8: cut where the line is full
        }
        out.append(line.substr(0, cut));
        out += "\r\n ";
        line.remove_prefix(cut);
        room = kMaxLineOctets - 1;
    }
    out.append(line);
    out += "\r\n";
}

std::string icalText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '\\':
        case ';':
        case ',':
            escaped += '\\';
            escaped += c;
            break;
        // A CR LF pair and a lone CR each become a single escaped line break.
        case '\r':
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            escaped += "\\n";
            break;
        case '\n':
            escaped += "\\n";
            break;
        default:
            // Other control characters are not allowed in a value.
            if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
                escaped += c;
            } else if (c == '\t') {
                escaped += ' ';
            }
        }
    }
    return escaped;
}

std::string icalZoneId(std::string_view name) {
    std::string id;
    id.reserve(name.size());
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain =
            (byte >= 0x20 && byte != 0x7F) && c != '"' && c != ';' && c != ':' && c != ',' && c != '\\';
        id += plain ? c : '_';
    }
    return id.empty() ? std::string("_") : id;
}

} // namespace biteclock
