// Content lines as calendar programs read them: folded, escaped, never a character cut in two.
#include "ical_text.h"

#include <gtest/gtest.h>

namespace biteclock {
namespace {

// Splits the output into physical lines and requires each to end in CR LF.
std::vector<std::string> physicalLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "every line ends in CR LF";
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Undoes folding: a line that starts with a space is joined to the one before without that space;
// any other line starts a new logical line, separated by '\n'.
std::string unfolded(const std::string& text) {
    std::string out;
    for (const std::string& line : physicalLines(text)) {
        out += line.empty() || line[0] != ' ' ? (out.empty() ? line : "\n" + line) : line.substr(1);
    }
    return out;
}

TEST(IcalContentLine, LongLinesAreFoldedWithinSeventyFiveOctetsAndUnfoldToTheSame) {
    // Exactly 75 bytes must fit on one line and 76 must fold. The last case mixes 2-byte and
    // 3-byte UTF-8 characters, so a plain cut at 75 bytes could land inside one.
    for (const std::string& line : {std::string(75, 'a'), std::string(76, 'b'), std::string(300, 'c'),
                                    "DESCRIPTION:" + std::string(40, 'x') +
                                        "\u00B0\u00B0\u00B0\u00B0\u00B0\u00B0\u00B0\u00B0\u00B0\u00B0" +
                                        "\u6F01\u6F01\u6F01\u6F01\u6F01\u6F01\u6F01\u6F01\u6F01\u6F01\u6F01"
                                        "\u6F01\u6F01\u6F01\u6F01\u6F01"}) {
        std::string out;
        appendContentLine(out, line);
        const auto lines = physicalLines(out);
        // Only lines of 75 bytes or fewer have a fixed count, which is one. Longer lines are
        // checked by the per-line rules below.
        EXPECT_EQ(lines.size(), line.size() <= 75 ? 1U : lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_LE(lines[i].size(), 75U);
            // The first line never starts with a space, and every continuation line does.
            EXPECT_EQ(i > 0, !lines[i].empty() && lines[i][0] == ' ');
            // A fold never falls inside a UTF-8 character: no piece starts with a continuation byte.
            const std::string piece = i > 0 ? lines[i].substr(1) : lines[i];
            ASSERT_FALSE(piece.empty());
            // UTF-8 continuation bytes have the form 10xxxxxx, so masking with 0xC0 and getting
            // 0x80 marks one.
            EXPECT_NE(static_cast<unsigned char>(piece[0]) & 0xC0, 0x80) << i;
        }
        EXPECT_EQ(unfolded(out), line);
    }
}

TEST(IcalContentLine, BytesThatAreNotUtf8StillEndTheLoop) {
    std::string out;
    // Every byte here is a continuation byte, so no character start exists to fold at. Folding
    // must still advance and keep the bytes unchanged.
    appendContentLine(out, std::string(200, '\x80'));
    EXPECT_EQ(unfolded(out), std::string(200, '\x80'));
}

TEST(IcalText, SpecialCharactersAreEscapedAndControlCharactersDropped) {
    EXPECT_EQ(icalText("a;b,c\\d"), "a\\;b\\,c\\\\d");
    EXPECT_EQ(icalText("one\r\ntwo\nthree\rfour"), "one\\ntwo\\nthree\\nfour");
    // A tab becomes a space; \x01 and DEL are dropped.
    EXPECT_EQ(icalText(std::string("tab\there\x01\x7F.")), "tab here.");
    EXPECT_EQ(icalText("Moon's \u00B0 \"quoted\""), "Moon's \u00B0 \"quoted\"");
}

TEST(IcalZoneId, NamesStayAndWhatAParameterOrTextWouldQuoteOrEscapeBecomesAnUnderscore) {
    EXPECT_EQ(icalZoneId("America/Argentina/Buenos_Aires"), "America/Argentina/Buenos_Aires");
    EXPECT_EQ(icalZoneId("Etc/GMT+5"), "Etc/GMT+5");
    // Commas, which would split a parameter value, become underscores, and so does the colon in
    // the next case.
    EXPECT_EQ(icalZoneId("EST5EDT,M3.2.0,M11.1.0"), "EST5EDT_M3.2.0_M11.1.0");
    EXPECT_EQ(icalZoneId("<+0330>-3:30"), "<+0330>-3_30");
    EXPECT_EQ(icalZoneId("a;b\"c\\d\te"), "a_b_c_d_e");
    EXPECT_EQ(icalZoneId("Z\u00FCrich"), "Z\u00FCrich");
    // An empty name still yields a non-empty id.
    EXPECT_EQ(icalZoneId(""), "_");
}

} // namespace
} // namespace biteclock
