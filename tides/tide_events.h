#pragma once

#include "tide_tables.h"

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace biteclock {

enum class TideKind : std::uint8_t { Low, High };

/// A high or low water: the instant to the second and the height above the station's datum.
struct TideEvent {
    TideKind kind = TideKind::High;
    UtcSeconds utcSeconds = 0;
    double heightM = 0;

    friend bool operator==(const TideEvent&, const TideEvent&) = default;
};

/// Adjacent highs and lows whose heights differ by less than this are a wiggle, not a tide.
inline constexpr double kSmallestTideM = 0.03;

/// The high and low waters of a span; `uncoveredYear` names a year of the span the tables have no
/// tables for, and then `events` is empty.
struct TideEvents {
    std::vector<TideEvent> events;
    std::optional<int> uncoveredYear;

    bool ok() const { return !uncoveredYear; }
};

/// "no tide tables for 2150"
std::string noTideTablesText(int year);

/// The extremes of a reference station's curve with instants in [fromUtc, toUtc), each found from
/// the tables of its own year, before any wiggle is dropped. A turn that the old year's curve places
/// after midnight on 1 January and the new year's before it comes from the new year's curve. Years
/// the tables lack give nothing.
std::vector<TideEvent> curveExtremes(const TideTables& tables, const TideStation& reference,
                                     UtcSeconds fromUtc, UtcSeconds toUtc);

/// Alternates highs and lows (of two in a row the more extreme stays), then drops adjacent pairs
/// whose heights differ by less than `smallestM`, the smallest difference first, until none is left.
std::vector<TideEvent> dropSmallPairs(std::vector<TideEvent> events, double smallestM = kSmallestTideM);

/// A subordinate station's high or low water from its reference station's: the time moved and the
/// height scaled and raised by the station's offsets for that kind of tide.
TideEvent subordinateEvent(const SubordinateOffsets& offsets, const TideEvent& reference);

/// Years of a reference station's high and low waters that several caches share, one per thread:
/// a year any of them has computed is handed to the others.
class TideYearStore {
public:
    /// The events of `year` at the station, if a cache has put them here.
    std::shared_ptr<const std::vector<TideEvent>> find(const TideTables& tables, std::size_t station,
                                                       int year) const;
    void put(const TideTables& tables, std::size_t station, int year,
             std::shared_ptr<const std::vector<TideEvent>> events);

private:
    struct Key {
        const TideTables* tables;
        std::size_t station;
        int year;
        friend auto operator<=>(const Key&, const Key&) = default;
    };
    mutable std::mutex mutex_;
    std::map<Key, std::shared_ptr<const std::vector<TideEvent>>> years_;
};

/// A reference station's high and low waters year by year, kept for reuse; each year is computed
/// with two days of its neighbours so its wiggles are judged the same at either end.
class TideEventCache {
public:
    const std::vector<TideEvent>& referenceYear(const TideTables& tables, const TideStation& reference,
                                                int year);
    /// Takes years from `store`, and puts there those this cache computes.
    void share(std::shared_ptr<TideYearStore> store) { store_ = std::move(store); }

private:
    struct Entry {
        const TideTables* tables = nullptr;
        std::size_t station = 0;
        int year = 0;
        std::shared_ptr<const std::vector<TideEvent>> events;
    };
    std::array<Entry, 4> entries_{};
    std::size_t next_ = 0;
    std::shared_ptr<TideYearStore> store_;
};

/// The high and low waters of any tide station with instants in [fromUtc, toUtc).
TideEvents tideEvents(const TideTables& tables, const TideStation& station, UtcSeconds fromUtc,
                      UtcSeconds toUtc, TideEventCache& cache);

} // namespace biteclock
