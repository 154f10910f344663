/*
 * Resolves a location's time-zone options into a ZoneChoice. --place, when given, wins and
 * supplies the place, its coordinates and its zone. Otherwise --tz names a zone, with "local"
 * meaning the computer's own. With neither, an empty choice is returned. Each failure writes one
 * line to err and returns none.
 */
#include "zone_choice.h"

#include "place_search.h"
#include "terminal_text.h"
#include "zone_date_offsets.h"

#include <cmath>
#include <ostream>

namespace biteclock::cli {
namespace {

void splitAngle(double value, char positive, char negative, double& degrees, double& minutes,
                std::string& letter) {
    const double magnitude = std::fabs(value);
    degrees = std::floor(magnitude);
    minutes = (magnitude - degrees) * 60;
    letter = std::string(1, value < 0 ? negative : positive);
}

} // namespace

std::optional<ZoneChoice> chooseZone(const LocationOptions& options, std::ostream& err) {
    ZoneChoice choice;
    std::optional<ZoneDateOffsets> zone;
    if (options.placeQuery) {
        const auto places = findPlaces(*options.placeQuery);
        if (places.empty()) {
            err << "biteclock-cli: --place: no town matches " << quotedForTerminal(*options.placeQuery)
                << " (see biteclock-cli places NAME)\n";
            return std::nullopt;
        }
        // Only the first match is used.
        const Place& best = places.front();
        zone = ZoneDateOffsets::named(QByteArray::fromStdString(best.zone));
        if (!zone) {
            err << "biteclock-cli: --place: the zone " << quotedForTerminal(best.zone) << " of "
                << terminalSafe(best.label()) << " is not in this computer's time zone data\n";
            return std::nullopt;
        }
        ObserverLocation l;
        l.name = best.name;
        splitAngle(best.latitudeDeg, 'N', 'S', l.latitudeDegrees, l.latitudeMinutes, l.northOrSouth);
        splitAngle(best.longitudeDeg, 'E', 'W', l.longitudeDegrees, l.longitudeMinutes, l.westOrEast);
        choice.place = l;
        choice.latitudeDeg = best.latitudeDeg;
        choice.longitudeDeg = best.longitudeDeg;
        choice.placeLabel = best.label();
    } else if (options.zoneName && *options.zoneName == "local") {
        zone = ZoneDateOffsets::local();
        if (!zone) {
            const std::string tz = qgetenv("TZ").toStdString();
            err << "biteclock-cli: --tz local: "
                << (tz.empty() ? std::string("the computer's time zone setting")
                               : "the TZ variable " + quotedForTerminal(tz))
                << " names no time zone this computer knows; set TZ to an IANA name such as "
                   "America/New_York\n";
            return std::nullopt;
        }
    } else if (options.zoneName) {
        zone = ZoneDateOffsets::named(QByteArray::fromStdString(*options.zoneName));
        if (!zone) {
            err << "biteclock-cli: --tz: no time zone is named " << quotedForTerminal(*options.zoneName)
                << "; expected an IANA name such as America/New_York, or local\n";
            return std::nullopt;
        }
    } else {
        // With no zone given, the choice has no zone and no offsets.
        return choice;
    }
    // The zone name stored is the resolved zone's id.
    choice.zone = zone->id().toStdString();
    // zone is set on every path that reaches here, since each failure has already returned.
    choice.offsets = std::make_shared<const ZoneDateOffsets>(std::move(*zone));
    return choice;
}

} // namespace biteclock::cli
