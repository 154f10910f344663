/*
 * Holds the location options that every command shares, the reading of --format and dates, and
 * small checks used by the commands' own tables. kLocationOptions is the one list of location
 * options: findLocationOption filters it by a LocationSet for reading, and locationOptionTexts
 * filters it the same way for the usage, so both agree on which options a command takes. Each
 * reader stores its value in LocationOptions or reports a single message through reader.fail,
 * quoting the user's text with quotedForTerminal.
 */
#include "shared_options.h"

#include "number_options.h"
#include "option_table.h"
#include "terminal_text.h"

#include <algorithm>
#include <array>

namespace biteclock::cli {
namespace {

// Only these exact lowercase words are formats; "JSON" is none.
std::optional<OutputFormat> parseFormat(const std::string& text) {
    if (text == "text") {
        return OutputFormat::Text;
    }
    if (text == "json") {
        return OutputFormat::Json;
    }
    if (text == "csv") {
        return OutputFormat::Csv;
    }
    return std::nullopt;
}

using Reader = OptionReader;
using Text = const std::string&;

// The range is inclusive at both ends: 9.5 and 13 are taken, 13.5 is refused. A refused value
// leaves any earlier gmtHours as it was.
void readGmt(Reader& reader, Text, Text v, LocationOptions& location) {
    const auto hours = parseNumber(v);
    if (!hours || *hours < -12 || *hours > 13) {
        reader.fail("--gmt: expected hours east of Greenwich from -12 to 13 (fractions allowed), got " +
                    quotedForTerminal(v));
    } else {
        location.gmtHours = hours;
    }
}

// The result is stored before it is checked, so a refused value also clears any latitude read
// earlier.
void readLatitude(Reader& reader, Text, Text v, LocationOptions& location) {
    location.latitudeDeg = parseLatitude(v);
    if (!location.latitudeDeg) {
        reader.fail("--lat: expected decimal degrees above -90 and below 90 (north positive) or DD:MM "
                    "with N or S, got " +
                    quotedForTerminal(v));
    }
}

void readLongitude(Reader& reader, Text, Text v, LocationOptions& location) {
    location.longitudeDeg = parseLongitude(v);
    if (!location.longitudeDeg) {
        reader.fail("--lon: expected decimal degrees above -180 and below 180 (east positive) or DDD:MM "
                    "with E or W, got " +
                    quotedForTerminal(v));
    }
}

struct LocationOption {
    Option<LocationOptions> option;
    bool givesOffset; ///< also taken by a command that needs only the offset
};

// The usage lists these in this order. --place passes " \t," as characters that do not count as
// content, so a value made only of them is refused.
const std::array<LocationOption, 7> kLocationOptions{{
    {{{.name = "--lat",
       .value = "L",
       .help = "latitude, decimal degrees north positive (40.7, -33.87) or DD:MM with N/S (40:30S)"},
      &readLatitude},
     false},
    {{{.name = "--lon",
       .value = "L",
       .help = "longitude, decimal degrees east positive (-74, 151.2) or DDD:MM with E/W (74:00W)"},
      &readLongitude},
     false},
    {{{.name = "--gmt",
       .value = "H",
       .help = "hours east of Greenwich, -12 to 13, fractions allowed (-4, 9.5)"},
      &readGmt},
     true},
    {{{.name = "--tz",
       .value = "ZONE",
       .help = "a time zone instead of --gmt: an IANA name (America/New_York) or local, the\n"
               "computer's zone; each date is computed in its own offset (below)"},
      [](Reader& reader, Text option, Text v, LocationOptions& location) {
          readFilled(reader, option, v, "expected a time zone name such as America/New_York, or local",
                     location.zoneName);
      }},
     true},
    {{{.name = "--place",
       .value = "NAME",
       .help = "the best match of \"places NAME\": its coordinates and zone (instead of --lat,\n"
               "--lon, --gmt, --tz and --location)"},
      [](Reader& reader, Text option, Text v, LocationOptions& location) {
          readFilled(reader, option, v, "expected the name of a town", location.placeQuery, " \t,");
      }},
     true},
    {{{.name = "--location", .value = "NAME", .help = "a location saved in Biteclock"},
      [](Reader& reader, Text option, Text v, LocationOptions& location) {
          readFilled(reader, option, v, "expected the name of a saved location", location.locationName);
      }},
     false},
    {{{.name = "--south", .help = "show the Moon pictures as seen from the southern hemisphere"},
      [](Reader&, Text, Text, LocationOptions& location) { location.south = true; }},
     false},
}};

// All takes every option, OffsetOnly only those marked givesOffset (--gmt, --tz and --place), and
// None takes none.
bool inSet(const LocationOption& o, LocationSet set) {
    return set == LocationSet::All || (set == LocationSet::OffsetOnly && o.givesOffset);
}

// These are only listed for the usage; they take no reader.
const std::array<OptionText, 2> kProgramOptions{{
    {.name = "--help", .alias = "-h", .help = "this text"},
    {.name = "--version", .help = "the version"},
}};

} // namespace

// The name must match exactly. An option outside `set` gives nullptr, as an unknown one does.
const Option<LocationOptions>* findLocationOption(const std::string& name, LocationSet set) {
    const auto found = std::find_if(kLocationOptions.begin(), kLocationOptions.end(),
                                    [&](const LocationOption& o) { return o.option.text.name == name; });
    return found != kLocationOptions.end() && inSet(*found, set) ? &found->option : nullptr;
}

std::vector<OptionText> locationOptionTexts(LocationSet set) {
    std::vector<OptionText> texts;
    for (const LocationOption& o : kLocationOptions) {
        if (inSet(o, set)) {
            texts.push_back(o.option.text);
        }
    }
    return texts;
}

std::span<const OptionText> programOptionTexts() {
    return kProgramOptions;
}

// Under JsonCsv, "xml" and "text" both get "expected json or csv". Under TextJson, "csv" gets
// "expected text or json". On any failure `format` keeps its earlier value.
void readFormat(OptionReader& reader, const std::string& value, FormatChoice choice, OutputFormat& format) {
    const auto f = parseFormat(value);
    // A word that is no format at all is told every format there is, even where one of them is
    // refused; the refused one is told apart.
    if (!f) {
        reader.fail(choice == FormatChoice::JsonCsv
                        ? "--format: expected json or csv, got " + quotedForTerminal(value)
                        : "--format: expected text, json or csv, got " + quotedForTerminal(value));
    } else if (choice == FormatChoice::JsonCsv && *f == OutputFormat::Text) {
        reader.fail("--format: expected json or csv, got " + quotedForTerminal(value));
    } else if (choice == FormatChoice::TextJson && *f == OutputFormat::Csv) {
        reader.fail("--format: expected text or json, got " + quotedForTerminal(value));
    } else {
        format = *f;
    }
}

// The result is returned even when it failed, so the caller sees nullopt and the message has
// already been recorded.
std::optional<DateSerial> readDate(OptionReader& reader, const std::string& option,
                                   const std::string& value) {
    const auto date = parseIsoDate(value);
    if (!date) {
        reader.fail(option + ": expected a date YYYY-MM-DD from 1901-01-01 to 2200-12-31, got " +
                    quotedForTerminal(value));
    }
    return date;
}

// With no ignored characters, any non-empty value counts. With ignored " \t,", " , " is not filled
// and "Oslo" is.
bool isFilled(const std::string& value, std::string_view ignored) {
    return ignored.empty() ? !value.empty() : value.find_first_not_of(ignored) != std::string::npos;
}

} // namespace biteclock::cli
