// The one table of a day's fields: the JSON keys, the CSV columns and the text lines come from it in
// the same order, and the README and the manual page name every field it has.
#include "day_fields.h"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace biteclock {
namespace {

std::string readFile(const char* path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> tableNames() {
    std::vector<std::string> names;
    for (const DayField& field : dayFields()) {
        names.emplace_back(field.name);
    }
    return names;
}

DayRecord newYorkMidsummer(std::string_view zone = {}) {
    DayPlace place{observerFromDegrees(40.7, -74.0, -4), nullptr, true, {}};
    DayCache cache;
    DayRecord r = computeDayRecord(place, dateSerial(2000, 6, 21), cache);
    r.zone = zone;
    return r;
}

TEST(DayFields, JsonAndCsvWriteEveryFieldInTheTablesOrder) {
    const std::vector<std::string> names = tableNames();
    std::string json;
    appendJson(json, newYorkMidsummer("America/New_York"));
    std::size_t at = 0;
    for (const std::string& name : names) {
        const std::size_t key = json.find("\"" + name + "\":", at);
        ASSERT_NE(key, std::string::npos) << name;
        at = key;
    }
    std::string header;
    for (const std::string& name : names) {
        header += (header.empty() ? "" : ",") + name;
    }
    EXPECT_EQ(csvHeader(true), header);
    EXPECT_EQ(csvHeader(false) + ",zone", header); // the zone only when the rows name one

    std::string plain;
    appendJson(plain, newYorkMidsummer());
    EXPECT_EQ(plain.find("\"zone\""), std::string::npos);
    std::string row;
    appendCsv(row, newYorkMidsummer());
    EXPECT_EQ(std::count(row.begin(), row.end(), ','), std::count(header.begin(), header.end(), ',') - 1);
}

// A polar night has no civil dawn or dusk at 78 N: the fields are empty and the text has no line.
TEST(DayFields, ATwilightTheDayLacksIsEmptyAndHasNoTextLine) {
    DayPlace svalbard{observerFromDegrees(78.2, 15.6, 1), nullptr, true, {}};
    DayCache cache;
    const DayRecord r = computeDayRecord(svalbard, dateSerial(2000, 12, 21), cache);
    EXPECT_EQ(dayField("civil_dawn")->text(r), "");
    EXPECT_EQ(dayField("civil_dusk")->text(r), "");
    EXPECT_NE(dayField("astronomical_dawn")->text(r), ""); // the Sun still climbs above 18 degrees below
    std::string text;
    appendText(text, r);
    EXPECT_EQ(text.find("Civil dawn"), std::string::npos);
    EXPECT_NE(text.find("Astronomical dawn   "), std::string::npos);
    EXPECT_EQ(dayField("no_such_field"), nullptr);
}

TEST(DayFields, TheReadmeListsEveryFieldInOrder) {
    const std::string readme = readFile(BITECLOCK_README);
    const std::size_t from = readme.find("The JSON and CSV fields are");
    ASSERT_NE(from, std::string::npos);
    const std::size_t to = readme.find("Texts are as the window", from);
    ASSERT_NE(to, std::string::npos);
    const std::string paragraph = readme.substr(from, to - from);
    std::vector<std::string> listed;
    const std::regex code("`([a-z_]+)`");
    for (auto it = std::sregex_iterator(paragraph.begin(), paragraph.end(), code);
         it != std::sregex_iterator(); ++it) {
        listed.push_back((*it)[1]);
    }
    EXPECT_EQ(listed, tableNames());
}

TEST(DayFields, TheManualPageDescribesEveryField) {
    const std::string manual = readFile(BITECLOCK_MAN_PAGE);
    for (const std::string& name : tableNames()) {
        const std::regex entry("\\n\\.BR? [^\\n]*\\b" + name + "\\b");
        EXPECT_TRUE(std::regex_search(manual, entry)) << name;
    }
}

} // namespace
} // namespace biteclock
