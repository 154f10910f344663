// A stored name shown in a title, label or list: hidden and direction-turning characters are written
// out, everything a real name is made of is kept.
#include "shown_name.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char16_t* name;
    const char16_t* shown;
};

class ShownNameTest : public ::testing::TestWithParam<Case> {};

TEST_P(ShownNameTest, WritesOutOnlyTheHiddenCharacters) {
    const QString name = QString::fromUtf16(GetParam().name);
    const QString shown = QString::fromUtf16(GetParam().shown);
    EXPECT_EQ(shownName(name).toStdString(), shown.toStdString());
    EXPECT_EQ(holdsHiddenCharacters(name), name != shown);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ShownNameTest,
    ::testing::Values(
        // Ordinary names, exactly as stored: accents, CJK, Arabic and Hebrew letters, the joiners
        // Persian and emoji need, a backslash, a path-like slash, blanks at either end.
        Case{u"Tromsø", u"Tromsø"}, Case{u"東京", u"東京"}, Case{u"القاهرة", u"القاهرة"},
        Case{u"תל אביב", u"תל אביב"}, Case{u"می\u200Cخواهم", u"می\u200Cخواهم"},
        Case{u"👨\u200D👩\u200D👧 Lake", u"👨\u200D👩\u200D👧 Lake"}, Case{u"C:\\Lake", u"C:\\Lake"},
        Case{u"Bass/Lake", u"Bass/Lake"}, Case{u" Home ", u" Home "}, Case{u"", u""},
        // The override that turns the rest of a line around, and every other direction mark.
        Case{u"Home\u202Eexe.txt", u"Home\\u202Eexe.txt"},
        Case{u"\u202A\u202B\u202C\u202D", u"\\u202A\\u202B\\u202C\\u202D"},
        Case{u"a\u2066b\u2067c\u2068d\u2069", u"a\\u2066b\\u2067c\\u2068d\\u2069"},
        Case{u"\u200E\u200F\u061C", u"\\u200E\\u200F\\u061C"},
        // Line breaks and other controls, C0, DEL and C1, and the Unicode line and paragraph separators.
        Case{u"Upper\nLower", u"Upper\\u000ALower"}, Case{u"a\r\tb\u0001", u"a\\u000D\\u0009b\\u0001"},
        Case{u"\u007F\u0085\u009F", u"\\u007F\\u0085\\u009F"}, Case{u"a\u2028b\u2029", u"a\\u2028b\\u2029"}));

TEST(ShownNameListTest, NamesEachHiddenCharacterOnceInOrder) {
    EXPECT_EQ(hiddenCharactersOf(QStringLiteral("Home")).toStdString(), "");
    EXPECT_EQ(hiddenCharactersOf(QString::fromUtf16(u"a\u202Eb\nc\u202E")).toStdString(), "\\u202E \\u000A");
}

} // namespace
