/*
 * Turns the output of the restore_tide_db tool into plain structures that tests compare against.
 * makeInstalledDump finds the installed harmonics file and runs the tool into a temporary folder.
 * It reads back dump.txt and dump.xml, removes the folder and parses the text. installedDump keeps
 * that result in a function-local static, so the tool runs at most once per successful start.
 * parseDumpText reads the text in a fixed order through meaningfulLines and a Reader: the
 * constituent count and rows, the start year, the equilibrium table, the node factor table, then
 * stations until the lines run out. subordinateOffsets does not parse the XML; it searches its
 * text for the station's block.
 */
#include "tide_dump.h"

#include "tide_file.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace tidetest {

namespace {

// The international foot; used for the datum offset and every amplitude when a station's units
// word is "feet".
constexpr double kMetresPerFoot = 0.3048;

// The dump's lines without its comments; the "key: value" comments above each line are kept with it.
struct Line {
    std::string text;
    std::map<std::string, std::string> comments;
};

// Carriage returns are dropped, so CRLF dumps read like LF ones. A "#" line gives a key from index
// 2 up to its colon, so "# station_id: 9414290" gives station_id -> "9414290". A "#" line without
// a colon is discarded. Comments pile up until the next real line and are then cleared, so each
// line carries only those written since the previous real line. A repeated key keeps the later
// value.
std::vector<Line> meaningfulLines(const std::string& text) {
    std::vector<Line> lines;
    std::map<std::string, std::string> comments;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty() && line.front() == '#') {
            const std::size_t colon = line.find(':');
            if (colon != std::string::npos && line.size() > 2) {
                const std::size_t valueStart = line.find_first_not_of(' ', colon + 1);
                comments[line.substr(2, colon - 2)] =
                    valueStart == std::string::npos ? "" : line.substr(valueStart);
            }
            continue;
        }
        // Lines of only spaces or tabs are skipped without clearing the pending comments, so a
        // blank line between a comment and its line keeps them together.
        if (line.find_first_not_of(" \t") == std::string::npos) {
            continue;
        }
        lines.push_back({line, comments});
        comments.clear();
    }
    return lines;
}

// A cursor over the meaningful lines. take hands out references into lines_, which stay valid
// while the Reader lives. A truncated dump throws instead of reading past the end.
class Reader {
public:
    explicit Reader(std::vector<Line> lines)
        : lines_(std::move(lines)) {}
    bool done() const { return next_ >= lines_.size(); }
    const Line& take() {
        if (done()) {
            throw std::runtime_error("the dump ends early");
        }
        return lines_[next_++];
    }

private:
    std::vector<Line> lines_;
    std::size_t next_ = 0;
};

// std::stoi throws on text that does not start with a number, and ignores anything after the
// number.
int toInt(const std::string& s) {
    return std::stoi(s);
}

// A table of `count` numbers for every constituent, each after its name line, closed by "*END*".
void readYearTable(Reader& reader, TideDump& dump, bool equilibrium) {
    // Both tables store their count in yearCount, so the second table's count is the one kept.
    const int years = toInt(reader.take().text);
    dump.yearCount = years;
    for (DumpConstituent& c : dump.constituents) {
        std::istringstream name(reader.take().text);
        std::string word;
        name >> word;
        // Rows must come in the same order as the constituent list read before; only the first
        // word of the name line is compared.
        if (word != c.name) {
            throw std::runtime_error("table row " + word + " where " + c.name + " was expected");
        }
        std::vector<double>& values = equilibrium ? c.equilibriumDegrees : c.nodeFactors;
        // Every number on a line is appended, so a table can wrap over several lines. A line with
        // no numbers just moves on. With a count of 3 and lines "1 2" and "3 4", the vector ends
        // with 4 values, because the last line is read whole.
        while (static_cast<int>(values.size()) < years) {
            std::istringstream numbers(reader.take().text);
            double v = 0;
            while (numbers >> v) {
                values.push_back(v);
            }
        }
    }
    // After the last constituent, the next meaningful line must hold the closing marker.
    if (reader.take().text.find("*END*") == std::string::npos) {
        throw std::runtime_error("a year table lacks its *END*");
    }
}

// A station takes three lines, then one row per constituent. The rows are taken in order and their
// names are not checked against the constituent list.
DumpStation readStation(Reader& reader, std::size_t constituents) {
    DumpStation s;
    const Line& nameLine = reader.take();
    s.name = nameLine.text;
    const auto id = nameLine.comments.find("station_id");
    // A station without these comments gets an empty id or datum; byId then cannot find it by id.
    s.id = id != nameLine.comments.end() ? id->second : "";
    const auto datum = nameLine.comments.find("datum");
    s.datum = datum != nameLine.comments.end() ? datum->second : "";
    std::istringstream zone(reader.take().text);
    zone >> s.meridian >> s.zone;
    std::istringstream level(reader.take().text);
    double offset = 0;
    level >> offset >> s.units;
    // Only "feet" is converted, so an offset of 2.5 feet becomes 0.762 m; "meters" and "knots"
    // values keep their numbers.
    const double metres = s.units == "feet" ? kMetresPerFoot : 1.0;
    s.datumOffsetM = offset * metres;
    for (std::size_t c = 0; c < constituents; ++c) {
        std::istringstream row(reader.take().text);
        std::string name;
        double amplitude = 0;
        double epoch = 0;
        // A row with missing numbers leaves the amplitude and epoch at 0.
        row >> name >> amplitude >> epoch;
        s.amplitudeM.push_back(amplitude * metres);
        s.epochDegrees.push_back(epoch);
    }
    return s;
}

// Returns the text between the first name=" in the block and the next quote, or empty when the
// attribute is absent.
std::string attribute(const std::string& block, const std::string& name) {
    const std::string key = name + "=\"";
    const std::size_t at = block.find(key);
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t start = at + key.size();
    return block.substr(start, block.find('"', start) - start);
}

// The value="..." of `<tag` inside `part`, or empty.
std::string tagValue(const std::string& part, const std::string& tag) {
    // The tag is cut at its "/>" before the value attribute is looked up, so a later tag's value
    // is not picked up.
    const std::size_t at = part.find("<" + tag + " ");
    if (at == std::string::npos) {
        return {};
    }
    return attribute(part.substr(at, part.find("/>", at) - at), "value");
}

// Each output is replaced only when its tag has a non-empty value, so absent tags keep the
// DumpOffsets defaults (+00:00, 1, 0). std::stod throws on a non-numeric value.
void applyOffsets(const std::string& part, std::string& timeAdd, double& multiply, double& addFeet) {
    if (const std::string t = tagValue(part, "timeadd"); !t.empty()) {
        timeAdd = t;
    }
    if (const std::string m = tagValue(part, "levelmultiply"); !m.empty()) {
        multiply = std::stod(m);
    }
    if (const std::string a = tagValue(part, "leveladd"); !a.empty()) {
        addFeet = std::stod(a);
    }
}

// A file that cannot be opened yields an empty string; makeInstalledDump treats that as a failure.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// An unset PATH falls back to "/usr/bin:/bin". Empty entries are skipped rather than taken as the
// current folder.
bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        if (!folder.empty() && ::access((folder + "/" + program).c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

InstalledDump makeInstalledDump() {
    InstalledDump dump;
    dump.tcdPath = biteclock::findTideFile({}, {}, biteclock::systemTideFolders());
    // The tool is checked before the file, so a machine lacking both reports the missing tool.
    if (!onPath("restore_tide_db")) {
        dump.error =
            "restore_tide_db (Debian's tcd-utils) is not installed: the harmonics file cannot be dumped";
        return dump;
    }
    if (dump.tcdPath.empty()) {
        dump.error = "no harmonics file is installed (xtide-data)";
        return dump;
    }
    std::string folder = (std::filesystem::temp_directory_path() / "tide-dump-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place, which is why the string's own buffer is passed.
    if (!::mkdtemp(folder.data())) {
        dump.error = "cannot make a temporary folder";
        return dump;
    }
    // The paths are wrapped in single quotes for the shell, and the tool's output is discarded.
    // The tool is given the base name "dump", and the two files are then read as dump.txt and
    // dump.xml.
    const std::string command =
        "restore_tide_db '" + dump.tcdPath + "' '" + folder + "/dump' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    dump.text = fileText(folder + "/dump.txt");
    dump.xml = fileText(folder + "/dump.xml");
    std::error_code ignored;
    // The folder is removed whatever the tool did. The error_code overload keeps a failed removal
    // from throwing.
    std::filesystem::remove_all(folder, ignored);
    // A zero status is not enough; both files must also have content.
    if (status != 0 || dump.text.empty() || dump.xml.empty()) {
        dump.error = "restore_tide_db failed on " + dump.tcdPath;
        return dump;
    }
    // A malformed dump throws from here, out through installedDump's static initialisation. That
    // initialisation is then tried again on the next call.
    dump.parsed = parseDumpText(dump.text);
    return dump;
}

} // namespace

// A linear search that returns the first station with the id, or nullptr. The pointer stays valid
// while references is not changed.
const DumpStation* TideDump::byId(const std::string& id) const {
    for (const DumpStation& s : references) {
        if (s.id == id) {
            return &s;
        }
    }
    return nullptr;
}

TideDump parseDumpText(const std::string& text) {
    Reader reader(meaningfulLines(text));
    TideDump dump;
    const int count = toInt(reader.take().text);
    for (int c = 0; c < count; ++c) {
        std::istringstream row(reader.take().text);
        DumpConstituent constituent;
        row >> constituent.name >> constituent.speedDegreesPerHour;
        dump.constituents.push_back(constituent);
    }
    dump.startYear = toInt(reader.take().text);
    // The equilibrium table comes before the node factor table in the dump; swapping these calls
    // would fill the wrong vectors.
    readYearTable(reader, dump, true);
    readYearTable(reader, dump, false);
    // Every remaining line belongs to a station, so a short last station throws "the dump ends
    // early".
    while (!reader.done()) {
        dump.references.push_back(readStation(reader, dump.constituents.size()));
    }
    return dump;
}

// Returns nullopt only when the station_id is not in the text at all. A found station with no
// offset tags still yields an entry with the default offsets.
std::optional<DumpOffsets> subordinateOffsets(const std::string& xml, const std::string& stationId) {
    const std::size_t idAt = xml.find("station_id=\"" + stationId + "\"");
    if (idAt == std::string::npos) {
        return std::nullopt;
    }
    // The block runs from the nearest opening tag before the id to the first closing tag after it.
    const std::size_t start = xml.rfind("<subordinatestation", idAt);
    const std::size_t end = xml.find("</subordinatestation>", idAt);
    const std::string block = xml.substr(start, end - start);
    DumpOffsets o;
    o.name = attribute(block, "name");
    o.reference = attribute(block, "reference");
    // With simple offsets, high and low are read from the same text, so both get the same time,
    // multiplier and added feet.
    if (const std::size_t simple = block.find("<simpleoffsets>"); simple != std::string::npos) {
        applyOffsets(block.substr(simple), o.highTimeAdd, o.highMultiply, o.highAddFeet);
        applyOffsets(block.substr(simple), o.lowTimeAdd, o.lowMultiply, o.lowAddFeet);
        return o;
    }
    const std::size_t max = block.find("<max>");
    const std::size_t min = block.find("<min>");
    if (max != std::string::npos) {
        applyOffsets(block.substr(max, block.find("</max>", max) - max), o.highTimeAdd, o.highMultiply,
                     o.highAddFeet);
    }
    if (min != std::string::npos) {
        applyOffsets(block.substr(min, block.find("</min>", min) - min), o.lowTimeAdd, o.lowMultiply,
                     o.lowAddFeet);
    }
    return o;
}

// The first character is taken as the sign and skipped, so "-01:30" gives -(1*60 + 30) = -90 and
// "+00:45" gives 45.
int signedMinutes(const std::string& hhmm) {
    const int sign = hhmm.front() == '-' ? -1 : 1;
    const std::size_t colon = hhmm.find(':');
    return sign * (std::stoi(hhmm.substr(1, colon - 1)) * 60 + std::stoi(hhmm.substr(colon + 1)));
}

const InstalledDump& installedDump() {
    // A function-local static is built once, even with several threads, and every caller shares
    // the same object.
    static const InstalledDump dump = makeInstalledDump();
    return dump;
}

} // namespace tidetest
