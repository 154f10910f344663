/*
 * Looks up the towns that match the command's query and appends one line per match to `out`: a
 * JSON object (JSON Lines) for the JSON format, and otherwise a text line of label, latitude,
 * longitude, zone and population. When nothing matches, one message goes to `err` and `out` is
 * left untouched.
 */
#include "places_command.h"

#include "json_string.h"
#include "place_search.h"
#include "terminal_text.h"

#include <cstdio>
#include <ostream>

namespace biteclock::cli {
namespace {

// Fixed five decimals, so 40.7 is written "40.70000".
std::string degreesText(double degrees) {
    char text[32];
    std::snprintf(text, sizeof text, "%.5f", degrees);
    return text;
}

// Strings go through appendJsonString; coordinates and population are written as bare numbers, and
// a newline ends each object.
void appendPlaceJson(std::string& out, const Place& p) {
    out += "{\"name\":";
    appendJsonString(out, p.name);
    out += ",\"state\":";
    appendJsonString(out, p.state);
    out += ",\"country\":";
    appendJsonString(out, p.country);
    out += ",\"country_code\":";
    appendJsonString(out, p.countryCode);
    out += ",\"latitude\":" + degreesText(p.latitudeDeg);
    out += ",\"longitude\":" + degreesText(p.longitudeDeg);
    out += ",\"zone\":";
    appendJsonString(out, p.zone);
    out += ",\"population\":" + std::to_string(p.population) + "}\n";
}

} // namespace

bool appendPlaces(const PlacesCommand& command, std::string& out, std::ostream& err) {
    const auto places = findPlaces(command.query);
    // An empty result is a failure, so the caller can give a non-zero exit.
    if (places.empty()) {
        err << "biteclock-cli: places: no town matches " << quotedForTerminal(command.query) << '\n';
        return false;
    }
    for (const Place& p : places) {
        if (command.format == OutputFormat::Json) {
            appendPlaceJson(out, p);
            continue;
        }
        // The list's names are its own data, but a terminal is still kept from acting on them.
        out += terminalSafe(p.label()) + "  " + degreesText(p.latitudeDeg) + "  " +
               degreesText(p.longitudeDeg) + "  " + terminalSafe(p.zone) + "  " +
               std::to_string(p.population) + '\n';
    }
    return true;
}

} // namespace biteclock::cli
