// The one table of a day's fields: the JSON keys, the CSV columns and the text lines come from it in
// the same order, and the README and the manual page name every field it has.
#include "day_fields.h"
#include "station_search.h"
#include "tide_file.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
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

// The installed tide station nearest New York, none without a tide file.
std::optional<TidePlace> newYorkTide() {
    const TideFileResult file = loadTideTables();
    if (!file.tables) {
        return std::nullopt;
    }
    const auto near = stationForPlace(*file.tables, 40.7, -74.0);
    return near ? std::optional(TidePlace{file.tables, near->station, near->distanceKm}) : std::nullopt;
}

DayRecord newYorkMidsummer(std::string_view zone = {}, bool withTides = true) {
    DayPlace place{
        observerFromDegrees(40.7, -74.0, -4), nullptr, true, {}, withTides ? newYorkTide() : std::nullopt};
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
    ASSERT_TRUE(newYorkTide()) << "the tests need the installed tide file";
    EXPECT_EQ(csvHeader(true, true), header);
    // The zone only when the rows name one, the tides only when the place has a station.
    EXPECT_EQ(csvHeader(false, true) + ",zone", header);
    std::string noTides = header;
    noTides.erase(noTides.find(",tides"), 6);
    EXPECT_EQ(csvHeader(true), noTides);

    std::string plain;
    appendJson(plain, newYorkMidsummer({}, false));
    EXPECT_EQ(plain.find("\"zone\""), std::string::npos);
    EXPECT_EQ(plain.find("\"tides\""), std::string::npos);
    std::string row;
    appendCsv(row, newYorkMidsummer({}, false));
    EXPECT_EQ(std::count(row.begin(), row.end(), ','), std::count(noTides.begin(), noTides.end(), ',') - 1);
}

// A polar night has no civil dawn or dusk at 78 N: the fields are empty and the text has no line.
TEST(DayFields, ATwilightTheDayLacksIsEmptyAndHasNoTextLine) {
    DayPlace svalbard{observerFromDegrees(78.2, 15.6, 1), nullptr, true, {}, std::nullopt};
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
    // Every `name` in backquotes, in order (the options named along the way aside).
    std::vector<std::string> listed;
    for (std::size_t open = paragraph.find('`'); open != std::string::npos;) {
        const std::size_t close = paragraph.find('`', open + 1);
        ASSERT_NE(close, std::string::npos);
        if (paragraph.compare(open + 1, 2, "--") != 0) {
            listed.push_back(paragraph.substr(open + 1, close - open - 1));
        }
        open = paragraph.find('`', close + 1);
    }
    EXPECT_EQ(listed, tableNames());
}

TEST(DayFields, TheManualPageDescribesEveryField) {
    const std::string manual = readFile(BITECLOCK_MAN_PAGE);
    // A name set in bold on a line of its own (".B name" or ".BR name ...").
    std::istringstream lines(manual);
    std::vector<std::string> bold;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(".B ", 0) == 0 || line.rfind(".BR ", 0) == 0) {
            bold.push_back(line + " ");
        }
    }
    for (const std::string& name : tableNames()) {
        const bool described = std::any_of(bold.begin(), bold.end(), [&name](const std::string& line) {
            return line.find(" " + name + " ") != std::string::npos ||
                   line.find(" " + name + ",") != std::string::npos;
        });
        EXPECT_TRUE(described) << name;
    }
}

} // namespace
} // namespace biteclock
