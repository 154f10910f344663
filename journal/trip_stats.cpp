/*
 * Counts the trips into fixed groups, by the day's rating, moon phase band, overlap of the trip
 * time with a fishing period, and tide stage. From those counts each group gives its share of good
 * catches and its average quantity. tripStats creates every group first, so a group with no trips
 * still appears. Only trips with an almanac are counted; a trip without a readable time span or
 * without a tide is left out of that one breakdown only.
 */
#include "trip_stats.h"

#include "trip_catch.h"
#include "trip_time_span.h"

namespace {

// A period counts as lasting 120 minutes from its time.
constexpr int kPeriodWindowMinutes = 120;

TripGroup named(std::string name) {
    TripGroup group;
    group.name = std::move(name);
    return group;
}

// Every trip counts toward trips, but only a readable quantity counts toward withQuantity, which
// is what averageQuantity divides by.
void count(TripGroup& group, const TripRecord& trip) {
    ++group.trips;
    if (isGoodCatch(trip.entry.catchRating)) {
        ++group.goodCatches;
    }
    if (const auto quantity = fishQuantity(trip.entry.quantity)) {
        ++group.withQuantity;
        group.quantitySum += *quantity;
    }
}

bool meets(const std::optional<int>& periodMinutes, int startMinutes, int endMinutes) {
    // The period's window [p, p+120) against the trip's [start, end). E.g. a period at 600 and a
    // trip from 690 to 780: 690 < 720 and 600 < 780, so they meet. A period the day lacks never
    // meets.
    return periodMinutes && startMinutes < *periodMinutes + kPeriodWindowMinutes &&
           *periodMinutes < endMinutes;
}

// Any rating other than 33, 66 or 100, 0 included, lands in the first group, Poor.
std::size_t gradeIndex(int rating) {
    switch (rating) {
    case 33:
        return 1;
    case 66:
        return 2;
    case 100:
        return 3;
    default:
        return 0;
    }
}

} // namespace

std::optional<double> TripGroup::goodCatchShare() const {
    // None for an empty group rather than a division by zero.
    if (trips == 0) {
        return std::nullopt;
    }
    return static_cast<double>(goodCatches) / trips;
}

std::optional<double> TripGroup::averageQuantity() const {
    if (withQuantity == 0) {
        return std::nullopt;
    }
    return quantitySum / withQuantity;
}

MoonPhaseBand moonPhaseBand(int moonAge) {
    // E.g. age 2 or 27 is New Moon, 7 First Quarter, 14 Full Moon, 22 Last Quarter.
    if (moonAge <= 3 || moonAge >= 26) {
        return MoonPhaseBand::NewMoon;
    }
    if (moonAge <= 10) {
        return MoonPhaseBand::FirstQuarter;
    }
    if (moonAge <= 18) {
        return MoonPhaseBand::FullMoon;
    }
    return MoonPhaseBand::LastQuarter;
}

std::string moonPhaseBandName(MoonPhaseBand band) {
    switch (band) {
    case MoonPhaseBand::NewMoon:
        return "New Moon";
    case MoonPhaseBand::FirstQuarter:
        return "First Quarter";
    case MoonPhaseBand::FullMoon:
        return "Full Moon";
    case MoonPhaseBand::LastQuarter:
        return "Last Quarter";
    }
    return "New Moon";
}

PeriodOverlap periodOverlap(const TripAlmanac& almanac, int startMinutes, int endMinutes) {
    // Majors are checked first, so a trip meeting both a major and a minor period counts as Major.
    if (meets(almanac.upperMajorMinutes, startMinutes, endMinutes) ||
        meets(almanac.lowerMajorMinutes, startMinutes, endMinutes)) {
        return PeriodOverlap::Major;
    }
    if (meets(almanac.riseMinorMinutes, startMinutes, endMinutes) ||
        meets(almanac.setMinorMinutes, startMinutes, endMinutes)) {
        return PeriodOverlap::Minor;
    }
    return PeriodOverlap::Neither;
}

std::string tideStageGroupName(biteclock::TideStage stage) {
    switch (stage) {
    case biteclock::TideStage::Rising:
        return "Rising";
    case biteclock::TideStage::Falling:
        return "Falling";
    case biteclock::TideStage::NearHigh:
        return "Near high";
    case biteclock::TideStage::NearLow:
        return "Near low";
    }
    return "Rising";
}

TripStats tripStats(const std::vector<TripRecord>& trips) {
    TripStats stats;
    // In the order gradeIndex returns: Poor 0, Fair 1, Good 2, Excellent 3.
    stats.byGrade = {named("Poor"), named("Fair"), named("Good"), named("Excellent")};
    // The bands and stages are added in the order that the static_casts below use as indices.
    for (const MoonPhaseBand band : {MoonPhaseBand::NewMoon, MoonPhaseBand::FirstQuarter,
                                     MoonPhaseBand::FullMoon, MoonPhaseBand::LastQuarter}) {
        stats.byPhase.push_back(named(moonPhaseBandName(band)));
    }
    stats.byPeriod = {named("Major period"), named("Minor period"), named("No period")};
    for (const auto stage : {biteclock::TideStage::Rising, biteclock::TideStage::Falling,
                             biteclock::TideStage::NearHigh, biteclock::TideStage::NearLow}) {
        stats.byTide.push_back(named(tideStageGroupName(stage)));
    }

    for (const TripRecord& trip : trips) {
        // trips counts every record; dated counts only those with an almanac, which are the only
        // ones grouped.
        ++stats.trips;
        if (!trip.almanac) {
            continue;
        }
        ++stats.dated;
        const TripAlmanac& almanac = *trip.almanac;
        count(stats.byGrade[gradeIndex(almanac.rating)], trip);
        count(stats.byPhase[static_cast<std::size_t>(moonPhaseBand(almanac.moonAge))], trip);
        if (const auto span = tripTimeSpan(trip.entry.tripTime)) {
            const PeriodOverlap overlap = periodOverlap(almanac, span->startMinutes, span->endMinutes);
            count(stats.byPeriod[static_cast<std::size_t>(overlap)], trip);
        }
        if (almanac.tide) {
            count(stats.byTide[static_cast<std::size_t>(almanac.tide->stage)], trip);
        }
    }
    return stats;
}
