// CSV fields that a spreadsheet splits back into the same fields, quoted only when they must be.
#include "csv_field.h"

#include <gtest/gtest.h>
#include <vector>

namespace biteclock {
namespace {

/// Splits one CSV record (line breaks allowed inside quotes), as RFC 4180 reads it.
std::vector<std::string> splitRecord(const std::string& line) {
    // Starts with one empty field, so an empty line splits into a single empty field, which the
    // empty first test field needs in order to come back.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Inside quotes, a doubled quote stands for one literal quote; the i + 1 check keeps the
        // look-ahead inside the line.
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            // Any other quote only opens or closes quoting and is not kept, so "\"a,b\"" gives the
            // one field a,b.
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    // A line left inside quotes means a writer opened a quote it never closed.
    EXPECT_FALSE(quoted) << "unbalanced quotes in " << line;
    return fields;
}

TEST(CsvField, AnyFieldSplitsBackUnchanged) {
    const std::vector<std::string> fields = {"",        "plain",      "a,b",          "say \"hi\"",
                                             "\"",      "two\nlines", "cr\r",         " lead",
                                             "trail\t", "in side",    "\u00B0,\u6F01"};
    // Both writers must round-trip the same fields: appendQuotedCsvField quotes every field,
    // appendCsvField only those that need it.
    for (const auto append : {&appendCsvField, &appendQuotedCsvField}) {
        std::string line;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i > 0) {
                line += ',';
            }
            append(line, fields[i]);
        }
        EXPECT_EQ(splitRecord(line), fields) << line;
    }
}

TEST(CsvField, QuotesOnlyWhatWouldNotReadBackOtherwise) {
    for (const std::string plain : {"", "Good", "in side", "12:05 PM", "\u00B0"}) {
        std::string out;
        appendCsvField(out, plain);
        EXPECT_EQ(out, plain);
    }
    // Leading or trailing spaces and tabs count as needing quotes, while an inner space, as in "in
    // side", does not.
    for (const std::string needsQuotes : {"a,b", "\"", "x\ny", "x\r", " x", "x ", "\tx", "x\t"}) {
        std::string out;
        appendCsvField(out, needsQuotes);
        ASSERT_GE(out.size(), 2U);
        EXPECT_EQ(out.front(), '"') << needsQuotes;
        EXPECT_EQ(out.back(), '"') << needsQuotes;
    }
    std::string always;
    appendQuotedCsvField(always, "Good");
    EXPECT_EQ(always, "\"Good\"");
}

} // namespace
} // namespace biteclock
