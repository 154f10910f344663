/*
 * Loads a harmonics (.tcd) file into TideTables through the tcd library, which keeps the open file
 * in global state. readTideFile serialises all reads on one process-wide mutex and remembers each
 * successful path's result. readLocked opens the file, copies the constituents with their per-year
 * tables, and adds reference stations in record order, then the subordinates whose reference was
 * loaded, converting feet to metres. findTideFile, systemTideFolders and loadTideTables choose the
 * path: the setting first, then the environment variable, then the last-sorting matching file in
 * the XDG data folders.
 */
#include "tide_file.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <string_view>
#include <system_error>
#include <tcd.h>

namespace biteclock {

namespace {

// A function-local static is built on first use and shared by every call in the process.
std::mutex& fileMutex() {
    static std::mutex mutex;
    return mutex;
}

std::string text(const char* chars) {
    return chars ? std::string(chars) : std::string();
}

bool endsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

double metresPer(const std::string& units) {
    // Only the exact text "feet" is scaled; any other unit is taken as metres.
    return units == "feet" ? kMetresPerFoot : 1.0;
}

// Offsets are stored as hours * 100 + minutes, with the sign on the whole.
int offsetMinutes(NV_INT32 stored) {
    // For example, stored -130 gives sign -1 and magnitude 130, so 1 * 60 + 30 = 90, giving -90
    // minutes; 245 gives 165.
    const int sign = stored < 0 ? -1 : 1;
    const int magnitude = std::abs(static_cast<int>(stored));
    return sign * (magnitude / 100 * 60 + magnitude % 100);
}

void readConstituents(const DB_HEADER_PUBLIC& header, TideTables& tables) {
    tables.firstYear = header.start_year;
    tables.yearCount = static_cast<int>(header.number_of_years);
    for (NV_U_INT32 c = 0; c < header.constituents; ++c) {
        const auto i = static_cast<NV_INT32>(c);
        TideConstituent constituent{text(get_constituent(i)), get_speed(i), {}, {}};
        // One equilibrium argument and one node factor per year from firstYear; YearCurve indexes
        // them by year - firstYear.
        for (int y = 0; y < tables.yearCount; ++y) {
            constituent.equilibriumDegrees.push_back(get_equilibrium(i, y));
            constituent.nodeFactors.push_back(get_node_factor(i, y));
        }
        tables.constituents.push_back(std::move(constituent));
    }
}

bool isCurrent(const TIDE_RECORD& record) {
    const std::string units = text(get_level_units(record.level_units));
    // Stations whose units start with "knots", or whose name ends in " Current", are treated as
    // currents and skipped by the caller.
    return units.rfind("knots", 0) == 0 || endsWith(record.header.name, " Current");
}

TideStation stationOf(const TIDE_RECORD& record) {
    TideStation s;
    s.id = record.station_id;
    s.name = record.header.name;
    s.latitudeDegrees = record.header.latitude;
    s.longitudeDegrees = record.header.longitude;
    s.zone = text(get_tzfile(record.header.tzfile));
    // A leading ':' on the zone name is removed, so only the bare zone name is kept.
    if (!s.zone.empty() && s.zone.front() == ':') {
        s.zone.erase(0, 1);
    }
    return s;
}

void addReference(const TIDE_RECORD& record, std::size_t constituents, TideTables& tables) {
    TideStation s = stationOf(record);
    const double metres = metresPer(text(get_level_units(record.level_units)));
    s.datum = text(get_datum(record.datum));
    // Heights are converted to metres here, and so are the amplitudes below.
    s.datumOffsetM = record.datum_offset * metres;
    // A meridian other than Greenwich moves every phase lag by the constituent's turn in that time.
    const double zoneHours = offsetMinutes(record.zone_offset) / 60.0;
    // With zone_offset -500, zoneHours is -5, so a constituent of 30 degrees per hour has its
    // epoch raised by 150 degrees.
    for (std::size_t c = 0; c < constituents; ++c) {
        // Zero-amplitude constituents are left out, so `c` is kept as the index into
        // tables.constituents.
        if (record.amplitude[c] != 0.0F) {
            const double speed = tables.constituents[c].speedDegreesPerHour;
            s.harmonics.push_back({c, record.amplitude[c] * metres, record.epoch[c] - speed * zoneHours});
        }
    }
    s.index = tables.stations.size();
    tables.stations.push_back(std::move(s));
}

void addSubordinate(const TIDE_RECORD& record, std::size_t reference, TideTables& tables) {
    TideStation s = stationOf(record);
    const double metres = metresPer(text(get_level_units(record.level_units)));
    s.reference = reference;
    // A subordinate's heights come from its reference's, so it reports the reference's datum.
    s.datum = tables.stations[reference].datum;
    s.offsets.highTimeMinutes = offsetMinutes(record.max_time_add);
    s.offsets.lowTimeMinutes = offsetMinutes(record.min_time_add);
    // A stored multiplier of 0 is read as 1, leaving heights unscaled.
    s.offsets.highLevelMultiply = record.max_level_multiply != 0.0F ? record.max_level_multiply : 1.0;
    s.offsets.lowLevelMultiply = record.min_level_multiply != 0.0F ? record.min_level_multiply : 1.0;
    s.offsets.highLevelAddM = record.max_level_add * metres;
    s.offsets.lowLevelAddM = record.min_level_add * metres;
    s.index = tables.stations.size();
    tables.stations.push_back(std::move(s));
}

TideFileResult readLocked(const std::string& path) {
    // The copy exists because open_tide_db takes a non-const char pointer.
    std::string writable = path;
    if (!open_tide_db(writable.data())) {
        return {nullptr, "cannot read the tide file " + path};
    }
    auto tables = std::make_shared<TideTables>();
    tables->source = path;
    const DB_HEADER_PUBLIC header = get_tide_db_header();
    readConstituents(header, *tables);
    // References first, so that each subordinate finds its reference's index.
    std::map<NV_INT32, std::size_t> referenceIndex;
    // referenceIndex maps a reference's record number to its position in `stations`. Subordinates
    // are read again in a second pass because the one TIDE_RECORD buffer is reused.
    std::vector<std::pair<NV_INT32, NV_INT32>> subordinates; // record, its reference's record
    auto record = std::make_unique<TIDE_RECORD>();
    for (NV_U_INT32 r = 0; r < header.number_of_records; ++r) {
        const auto number = static_cast<NV_INT32>(r);
        // Unreadable records and current stations are skipped.
        if (read_tide_record(number, record.get()) < 0 || isCurrent(*record)) {
            continue;
        }
        if (record->header.record_type == REFERENCE_STATION) {
            referenceIndex[number] = tables->stations.size();
            addReference(*record, tables->constituents.size(), *tables);
        } else {
            subordinates.emplace_back(number, record->header.reference_station);
        }
    }
    for (const auto& [number, reference] : subordinates) {
        const auto found = referenceIndex.find(reference);
        // Subordinates whose reference was not loaded, or that cannot be read a second time, are
        // dropped.
        if (found != referenceIndex.end() && read_tide_record(number, record.get()) >= 0) {
            addSubordinate(*record, found->second, *tables);
        }
    }
    // The file is closed before either outcome returns; only a failed open returns without
    // closing.
    close_tide_db();
    // A file with no stations or no years of tables is treated as an error.
    if (tables->stations.empty() || tables->yearCount <= 0) {
        return {nullptr, "the tide file " + path + " has no tide stations"};
    }
    return {std::move(tables), {}};
}

} // namespace

TideFileResult readTideFile(const std::string& path) {
    // Only successes are remembered, so a failing path is tried again on the next call; callers
    // share the tables through the shared_ptr.
    static std::map<std::string, TideFileResult> read;
    // The lock is held across both the lookup and the read, so two callers never use the library
    // at once.
    const std::lock_guard lock(fileMutex());
    const auto found = read.find(path);
    if (found != read.end()) {
        return found->second;
    }
    std::error_code error;
    // The error_code overload does not throw; a missing path or a failed check both count as no
    // file.
    if (!std::filesystem::is_regular_file(path, error)) {
        return {nullptr, "no tide file at " + path};
    }
    TideFileResult result = readLocked(path);
    if (result.tables) {
        read[path] = result;
    }
    return result;
}

std::string findTideFile(std::string_view chosen, std::string_view fromEnvironment,
                         const std::vector<std::string>& folders) {
    if (!chosen.empty()) {
        return std::string(chosen);
    }
    if (!fromEnvironment.empty()) {
        return std::string(fromEnvironment);
    }
    for (const std::string& folder : folders) {
        std::error_code error;
        std::string newest;
        // With the error_code overload, a missing or unreadable folder yields no entries instead
        // of throwing.
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            const std::string name = entry.path().filename().string();
            // The chosen file is the greatest full path by string comparison: "harmonics-b.tcd"
            // beats "harmonics-a.tcd".
            if (name.rfind("harmonics", 0) == 0 && endsWith(name, ".tcd") && entry.path().string() > newest) {
                newest = entry.path().string();
            }
        }
        if (!newest.empty()) {
            return newest;
        }
    }
    return {};
}

std::vector<std::string> systemTideFolders() {
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    std::string list = dirs && *dirs ? dirs : "/usr/local/share:/usr/share";
    std::vector<std::string> folders;
    std::size_t start = 0;
    // This splits on ':' and skips empty pieces, so "/a::/b" gives "/a/xtide" and "/b/xtide". `<=`
    // lets the last piece run to the end once find returns npos, which min clamps.
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        if (end > start) {
            folders.push_back(list.substr(start, end - start) + "/xtide");
        }
        start = end + 1;
    }
    return folders;
}

TideFileResult loadTideTables(std::string_view chosen) {
    const char* variable = std::getenv(kTideFileVariable);
    const std::string path = findTideFile(chosen, variable ? variable : "", systemTideFolders());
    if (path.empty()) {
        // An empty path means no setting, no environment variable and no matching file in any
        // folder.
        return {nullptr, "no tide file is installed (the xtide-data package brings one)"};
    }
    return readTideFile(path);
}

} // namespace biteclock
