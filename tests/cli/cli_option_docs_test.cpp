// The bash completion and the manual page against the option tables: each knows every command and
// option the program reads, and names none it does not.
#include "option_table.h"
#include "print_boxes.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace biteclock::cli {
namespace {

using Names = std::set<std::string>;

// Reads the whole file into a string. A file that cannot be opened is recorded as a failure but
// does not stop the test, which then works on whatever text was read.
std::string fileText(const char* path) {
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Splits on any whitespace into a set, so repeated words collapse and their order is lost. For
// example, "a  b a" gives {a, b}.
Names words(const std::string& text) {
    std::istringstream in(text);
    Names out;
    for (std::string w; in >> w;) {
        out.insert(w);
    }
    return out;
}

// Every spelling of the options a command reads, its location options included.
Names optionsOf(const CommandText& command, bool withAliases) {
    Names names;
    for (const OptionText& o : command.options) {
        names.emplace(o.name);
        // Aliases are added only on request. Location options always contribute their main name
        // alone, never an alias.
        if (withAliases && !o.alias.empty()) {
            names.emplace(o.alias);
        }
    }
    // Location options count only for commands whose location set is not None.
    if (command.location != LocationSet::None) {
        for (const OptionText& o : locationOptionTexts(command.location)) {
            names.emplace(o.name);
        }
    }
    return names;
}

// One entry can yield several texts, a command and its actions, as the command test below shows.
// All of them are flattened into a single list.
std::vector<CommandText> allCommands() {
    std::vector<CommandText> all;
    for (const CommandEntry& entry : commandEntries()) {
        for (CommandText& text : entry.texts()) {
            all.push_back(std::move(text));
        }
    }
    return all;
}

// The options that take a value, under every spelling, or those that take none.
Names optionsTakingValue(bool takesValue) {
    Names names;
    auto add = [&](const OptionText& o) {
        // Selects by whether the option has a value. With takesValue true, an option is added when
        // o.value is non-empty; with false, only when it is empty. Either way both spellings are
        // added.
        if (o.value.empty() != takesValue) {
            names.emplace(o.name);
            if (!o.alias.empty()) {
                names.emplace(o.alias);
            }
        }
    };
    for (const CommandText& command : allCommands()) {
        std::for_each(command.options.begin(), command.options.end(), add);
    }
    // Location options join the set here as well, so they are classified even though no command's
    // options list holds them.
    for (const OptionText& o : locationOptionTexts()) {
        add(o);
    }
    return names;
}

std::string withNameList() {
    std::string list;
    // Joins the names with single spaces and no leading or trailing space, in table order. Three
    // boxes a, b, c give "a b c", the exact form the script's all="..." must hold.
    for (const PrintBox& box : kPrintBoxes) {
        list += (list.empty() ? "" : " ") + std::string(box.withName);
    }
    return list;
}

std::string firstMatch(const std::string& text, const std::string& pattern) {
    std::smatch m;
    // Returns capture group 1, or an empty string if the pattern has no group or did not match. A
    // failed search is recorded, and the empty result makes the comparison that follows fail too.
    EXPECT_TRUE(std::regex_search(text, m, std::regex(pattern))) << pattern;
    return m.size() > 1 ? m[1].str() : std::string();
}

class Completion : public ::testing::Test {
protected:
    const std::string script = fileText(BITECLOCK_COMPLETION_FILE);

    // The options the script offers after each command, as its case on the command lists them.
    std::map<std::string, Names> offered() const {
        // The words of the script's location variable are substituted wherever a case lists
        // $location.
        const Names location = words(firstMatch(script, "local location=\"([^\"]*)\""));
        std::map<std::string, Names> out;
        // Matches case arms of the form `<patterns>) options="<words>" ;;`, where group 1 holds
        // the patterns and group 2 holds the offered words.
        const std::regex line(R"re(\n\s*(.+)\) options="([^"]*)" ;;)re");
        for (auto it = std::sregex_iterator(script.begin(), script.end(), line); it != std::sregex_iterator();
             ++it) {
            Names names;
            for (const std::string& w : words((*it)[2].str())) {
                if (w == "$location") {
                    names.insert(location.begin(), location.end());
                } else {
                    names.insert(w);
                }
            }
            // Quotes are stripped so a quoted multi-word pattern becomes the plain command name.
            // Then each " | "-separated pattern gets its own copy of the names. For "a | b": bar
            // is 2 and key "a" is stored, start becomes 5, bar is clamped to 6 and key "b" is
            // stored, start becomes 9 and the loop ends.
            std::string patterns = std::regex_replace((*it)[1].str(), std::regex("\""), "");
            for (std::size_t start = 0; start < patterns.size();) {
                const std::size_t bar = std::min(patterns.find(" | ", start), patterns.size());
                out[patterns.substr(start, bar - start)] = names;
                start = bar + 3;
            }
        }
        return out;
    }
};

TEST_F(Completion, OffersEachCommandTheOptionsItReads) {
    std::map<std::string, Names> expected;
    for (const CommandText& command : allCommands()) {
        Names names = optionsOf(command, false);
        // Every command is expected to offer --help, though the option tables do not list it.
        // Aliases are not expected.
        names.insert("--help");
        expected[std::string(command.name)] = names;
    }
    EXPECT_EQ(offered(), expected);
}

TEST_F(Completion, KnowsTheCommandsTheJournalsActionsAndTheProgramOptions) {
    Names commands;
    Names actions;
    for (const CommandEntry& entry : commandEntries()) {
        commands.emplace(entry.name);
        for (const CommandText& text : entry.texts()) {
            if (text.name != entry.name) {
                // An action is the text's name with the entry's name and one separator character
                // removed. Entry "x" with text "x y" gives action "y".
                actions.insert(std::string(text.name.substr(entry.name.size() + 1)));
            }
        }
    }
    // The first word may also be help or any program option.
    commands.insert("help");
    for (const OptionText& o : programOptionTexts()) {
        commands.emplace(o.name);
    }
    // The first quoted word list after the COMP_CWORD == 1 test must be exactly the commands. The
    // one after COMP_CWORD == 2 must be exactly the actions.
    EXPECT_EQ(words(firstMatch(script, R"re(COMP_CWORD == 1\)\);[^"]*"([^"]*)")re")), commands);
    EXPECT_EQ(words(firstMatch(script, R"re(COMP_CWORD == 2\)\);[^"]*"([^"]*)")re")), actions);
}

TEST_F(Completion, CompletesAValueAfterEveryOptionThatTakesOneAndOnlyThere) {
    // The value cases of `case $prev`: "    --with | --events)".
    Names cased;
    // The exact four-space indentation separates the case $prev arms from other case lists. The
    // labels must start with a dash.
    const std::regex line(R"(\n    (-[-a-z]+(?: \| -[-a-z]+)*)\))");
    for (auto it = std::sregex_iterator(script.begin(), script.end(), line); it != std::sregex_iterator();
         ++it) {
        const Names names = words(std::regex_replace((*it)[1].str(), std::regex(R"(\|)"), " "));
        cased.insert(names.begin(), names.end());
    }
    // Set equality checks both ways: every option taking a value has a case, and no flag has one.
    EXPECT_EQ(cased, optionsTakingValue(true));
}

TEST_F(Completion, ListsThePrintBoxesForWith) {
    EXPECT_EQ(firstMatch(script, "all=\"([^\"]*)\""), withNameList());
    // The no-boxes name is appended to the completion words on its own, apart from the all list.
    EXPECT_NE(script.find(std::string("words+=\" ") + std::string(kNoBoxesName) + "\""), std::string::npos);
}

class ManualPage : public ::testing::Test {
protected:
    // The page with its escaped dashes read as dashes.
    const std::string page = std::regex_replace(fileText(BITECLOCK_MAN_PAGE), std::regex(R"(\\-)"), "-");

    std::string section(const std::string& name) const {
        // A section runs from its .SH heading to the next .SH heading. The last section runs to
        // the end of the page.
        const std::size_t start = page.find("\n.SH " + name + "\n");
        EXPECT_NE(start, std::string::npos) << name;
        const std::size_t end = page.find("\n.SH ", start + 1);
        return page.substr(start, end - start);
    }
};

Names optionNamesIn(const std::string& text) {
    Names names;
    // Matches a long option of lowercase letters and dashes, or a one-letter short option. Each
    // must stand between whitespace, a quote or the text's ends. The lookahead leaves the closing
    // delimiter unconsumed, so the next option can use it as its opening one.
    const std::regex option(R"((?:^|[\s"])(--[a-z][-a-z]*|-[a-z])(?=[\s"]|$))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator();
         ++it) {
        names.insert((*it)[1].str());
    }
    return names;
}

TEST_F(ManualPage, TheSynopsisGivesEachCommandTheOptionsItReads) {
    std::map<std::string, Names> shown;
    const std::string synopsis = section("SYNOPSIS");
    // Each .SY block names its command on the .B line, and the lazy match stops at the block's own
    // .YS.
    const std::regex block(R"(\.SY biteclock-cli\n\.B ([^\n]+)\n([\s\S]*?)\.YS)");
    for (auto it = std::sregex_iterator(synopsis.begin(), synopsis.end(), block);
         it != std::sregex_iterator(); ++it) {
        Names names = optionNamesIn((*it)[2].str());
        // The ".RI [ location ]" placeholder stands for every location option.
        if ((*it)[2].str().find(".RI [ location ]") != std::string::npos) {
            for (const OptionText& o : locationOptionTexts()) {
                names.emplace(o.name);
            }
        }
        shown[(*it)[1].str()] = names;
    }
    std::map<std::string, Names> expected;
    for (const CommandText& command : allCommands()) {
        // Unlike the completion, the synopsis shows neither --help nor aliases.
        expected[std::string(command.name)] = optionsOf(command, false);
    }
    EXPECT_EQ(shown, expected);
}

TEST_F(ManualPage, DescribesEveryOptionAndEveryCommand) {
    Names described;
    const std::string options = section("OPTIONS");
    const std::regex head(R"(\.TP\n([^\n]+))");
    for (auto it = std::sregex_iterator(options.begin(), options.end(), head); it != std::sregex_iterator();
         ++it) {
        const Names names = optionNamesIn((*it)[1].str());
        described.insert(names.begin(), names.end());
    }
    // Every spelling of every option, aliases included, must head a .TP entry, and no other option
    // may.
    Names expected = optionsTakingValue(true);
    const Names flags = optionsTakingValue(false);
    expected.insert(flags.begin(), flags.end());
    EXPECT_EQ(described, expected);

    Names commands;
    const std::string commandSection = section("COMMANDS");
    const std::regex commandHead(R"(\.TP\n\.B ([^\n]+))");
    for (auto it = std::sregex_iterator(commandSection.begin(), commandSection.end(), commandHead);
         it != std::sregex_iterator(); ++it) {
        commands.insert((*it)[1].str());
    }
    Names expectedCommands;
    for (const CommandText& command : allCommands()) {
        expectedCommands.emplace(command.name);
    }
    // --version is described among the commands as well.
    expectedCommands.insert("--version");
    EXPECT_EQ(commands, expectedCommands);
}

TEST_F(ManualPage, NamesEveryPrintBoxForWith) {
    const std::string options = section("OPTIONS");
    const std::size_t start = options.find(".BI --with");
    ASSERT_NE(start, std::string::npos);
    // The --with paragraph ends at the next .TP, or at the section's end if none follows.
    const std::string paragraph = options.substr(start, options.find(".TP", start) - start);
    // The values in bold: ".BR prediction ," or ".B periods".
    Names bold;
    // Only values on their own .B or .BR line count. Other bold words in the paragraph are not
    // read.
    const std::regex value(R"(\n\.BR? ([a-z]+))");
    for (auto it = std::sregex_iterator(paragraph.begin(), paragraph.end(), value);
         it != std::sregex_iterator(); ++it) {
        bold.insert((*it)[1].str());
    }
    Names expected = words(withNameList());
    expected.emplace(kNoBoxesName);
    EXPECT_EQ(bold, expected);
}

} // namespace
} // namespace biteclock::cli
