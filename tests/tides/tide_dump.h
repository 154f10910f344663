#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tidetest {

/// A constituent as the text dump of the harmonics file lists it.
struct DumpConstituent {
    std::string name;
    double speedDegreesPerHour = 0;
    std::vector<double> equilibriumDegrees; ///< one per year from TideDump::startYear
    std::vector<double> nodeFactors;
};

/// A reference station of the text dump: heights already in metres.
struct DumpStation {
    std::string name;
    std::string id;                 ///< the "# station_id:" comment above it
    std::string datum;              ///< the "# datum:" comment above it
    std::string meridian;           ///< "+00:00"
    std::string zone;               ///< ":America/Los_Angeles"
    std::string units;              ///< "feet", "meters", "knots"
    double datumOffsetM = 0;        ///< feet turned to metres
    std::vector<double> amplitudeM; ///< one per constituent, 0 for an "x 0 0" line
    std::vector<double> epochDegrees;

    bool isCurrent() const { return units.rfind("knots", 0) == 0; }
};

/// dump.txt of `restore_tide_db`: constituents, their yearly tables and the reference stations.
struct TideDump {
    int startYear = 0;
    int yearCount = 0;
    std::vector<DumpConstituent> constituents;
    std::vector<DumpStation> references;

    const DumpStation* byId(const std::string& id) const;
};

/// A subordinate station's offsets from dump.xml, as written there (levels to add in feet).
struct DumpOffsets {
    std::string name;
    std::string reference;
    std::string highTimeAdd = "+00:00"; ///< "+HH:MM" / "-HH:MM"
    std::string lowTimeAdd = "+00:00";
    double highMultiply = 1;
    double lowMultiply = 1;
    double highAddFeet = 0;
    double lowAddFeet = 0;
};

/// Parses dump.txt's text; throws std::runtime_error on a malformed file.
TideDump parseDumpText(const std::string& text);
/// The offsets of the subordinate station with this station_id in dump.xml's text.
std::optional<DumpOffsets> subordinateOffsets(const std::string& xml, const std::string& stationId);
/// Minutes of a "+HH:MM" / "-HH:MM" time.
int signedMinutes(const std::string& hhmm);

/// The installed harmonics file dumped once per test program by `restore_tide_db` into a temporary
/// folder; `error` says why not (then the texts are empty).
struct InstalledDump {
    std::string tcdPath;
    std::string text; ///< dump.txt
    std::string xml;  ///< dump.xml
    std::string error;
    TideDump parsed;
};
const InstalledDump& installedDump();

} // namespace tidetest
