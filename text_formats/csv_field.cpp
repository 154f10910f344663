/*
 * Decides whether a field needs CSV quoting and writes it bare or quoted. A quoted field doubles
 * its inner quotes, so a comma or line break inside the text stays part of one field.
 */
#include "csv_field.h"

namespace biteclock {

void appendCsvField(std::string& out, std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    // Edge blanks force quotes so readers that trim fields keep them: " a" and "a,b" are quoted,
    // "a b" is not.
    const bool quote = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                       (!text.empty() && (blank(text.front()) || blank(text.back())));
    if (!quote) {
        out += text;
        return;
    }
    appendQuotedCsvField(out, text);
}

void appendQuotedCsvField(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        // He said "hi" becomes "He said ""hi""".
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

} // namespace biteclock
