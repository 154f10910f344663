#include "trip_log.h"

#include "entry_number.h"
#include "trip_date_check.h"
#include "vector_state.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

using biteclock::DateSerial;

/// Minutes after midnight of a period as the day shows it; none for a period the day does not have.
std::optional<int>
periodMinutes(const std::optional<biteclock::FishingPeriods>& periods,
              std::optional<biteclock::DateTimeSeconds> biteclock::FishingPeriods::*period) {
    if (!periods || !(*periods.*period)) {
        return std::nullopt;
    }
    return static_cast<int>(biteclock::timeOf(*(*periods.*period)) / 60);
}

TripAlmanac computeAlmanac(biteclock::DayCache& cache, const TripPlace& place, DateSerial date) {
    using biteclock::FishingPeriods;
    // Each date as a window that opens on it shows it, in its own offset.
    TripAlmanac a;
    a.day = biteclock::computeDayRecord(place, date, cache);
    const biteclock::DayValue& v = a.day.value;
    if (v.phase.rating) {
        a.moonAge = v.phase.rating->moonAge;
        a.moonPictureId = v.phase.rating->moonPictureId;
    } else {
        a.moonAge = 0;
        a.moonPictureId = 0;
    }
    a.rating = v.ratingPoints();
    a.ratingText = a.day.ratingText;
    a.upperMajor = a.day.fields.Text4;
    a.lowerMajor = a.day.fields.Text5;
    a.riseMinor = a.day.fields.Text8;
    a.setMinor = a.day.fields.Text7;
    a.upperMajorMinutes = periodMinutes(v.periods, &FishingPeriods::upperMajor);
    a.lowerMajorMinutes = periodMinutes(v.periods, &FishingPeriods::lowerMajor);
    a.riseMinorMinutes = periodMinutes(v.periods, &FishingPeriods::riseMinor);
    a.setMinorMinutes = periodMinutes(v.periods, &FishingPeriods::setMinor);
    a.utcOffsetHours = v.utcOffsetHours;
    return a;
}

/// The trip's tide, from its date's almanac and its trip time.
void addTide(TripRecord& record, const TripPlace& place, biteclock::TideEventCache& cache) {
    if (!record.almanac || !record.date) {
        return;
    }
    record.almanac->tide.reset();
    if (const auto minutes = tripTideMinutes(record.entry.tripTime)) {
        record.almanac->tide = tripTide(place, *record.date, record.almanac->utcOffsetHours, *minutes, cache);
    }
}

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// The record of one file, without its almanac; none when the file is not there.
std::optional<TripRecord> readRecord(const JournalStore& store, int number) {
    JournalStore::ReadResult read = store.read(number);
    if (read.status == JournalStore::ReadStatus::Missing) {
        return std::nullopt;
    }
    TripRecord record;
    record.number = number;
    record.status = read.status;
    record.error = std::move(read.error);
    record.entry = std::move(read.entry);
    const biteclock::JournalEntry& e = record.entry;
    if (!e.day.empty()) {
        record.date = storedTripDate({fromUtf8(e.day), fromUtf8(e.month), fromUtf8(e.year)});
    }
    return record;
}

/// The almanac of each distinct date, computed in date order so that the tables and moon days
/// carry over from one date to the next.
class DateAlmanacs {
public:
    DateAlmanacs(std::vector<DateSerial> dates, const TripPlace& place)
        : dates_(std::move(dates)) {
        std::sort(dates_.begin(), dates_.end());
        dates_.erase(std::unique(dates_.begin(), dates_.end()), dates_.end());
        almanacs_.reserve(dates_.size());
        // Reading the folder can leave the vector registers in a state that slows every sine after it.
        releaseUpperVectorState();
        biteclock::DayCache cache(place.designators);
        for (const DateSerial date : dates_) {
            almanacs_.push_back(computeAlmanac(cache, place, date));
        }
    }

    /// The almanac of a date given to the constructor; none for another.
    const TripAlmanac* find(DateSerial date) const {
        const auto at = std::lower_bound(dates_.begin(), dates_.end(), date);
        if (at == dates_.end() || *at != date) {
            return nullptr;
        }
        return &almanacs_[static_cast<std::size_t>(at - dates_.begin())];
    }

private:
    std::vector<DateSerial> dates_;
    std::vector<TripAlmanac> almanacs_;
};

} // namespace

TripAlmanac tripAlmanac(const TripPlace& place, DateSerial date) {
    biteclock::DayCache cache(place.designators);
    return computeAlmanac(cache, place, date);
}

TripLog loadTripLog(const QString& folder, const TripPlace& place) {
    const JournalStore store(folder);
    JournalStore::Listing listing = store.list();
    TripLog log;
    log.folderError = std::move(listing.error);
    std::vector<DateSerial> dates;
    for (const int number : listing.numbers) {
        if (auto record = readRecord(store, number)) {
            if (record->date) {
                dates.push_back(*record->date);
            }
            log.trips.push_back(std::move(*record));
        }
    }
    const DateAlmanacs almanacs(std::move(dates), place);
    biteclock::TideEventCache tides;
    for (TripRecord& r : log.trips) {
        if (r.date) {
            r.almanac = *almanacs.find(*r.date);
            addTide(r, place, tides);
        }
    }
    return log;
}

std::vector<TripRecord> readTripLog(const QString& folder, const TripPlace& place) {
    return loadTripLog(folder, place).trips;
}

bool visitTrips(const QString& folder, const std::vector<int>& numbers, const TripPlace& place,
                const std::function<bool(const TripRecord&)>& visit) {
    const JournalStore store(folder);
    // The dates first, so that they are computed in date order as loadTripLog computes them.
    std::vector<DateSerial> dates;
    for (const int number : numbers) {
        if (const auto record = readRecord(store, number); record && record->date) {
            dates.push_back(*record->date);
        }
    }
    const DateAlmanacs almanacs(std::move(dates), place);
    biteclock::TideEventCache tides;
    for (const int number : numbers) {
        auto record = readRecord(store, number);
        if (!record) {
            continue; // gone since it was listed
        }
        if (record->date) {
            // A file changed since its date was read has its date computed on its own.
            const TripAlmanac* known = almanacs.find(*record->date);
            record->almanac = known != nullptr ? *known : tripAlmanac(place, *record->date);
            addTide(*record, place, tides);
        }
        if (!visit(*record)) {
            return false;
        }
    }
    return true;
}

std::optional<TripRecord> readTrip(const QString& folder, int number, const TripPlace& place) {
    if (number < kFirstEntryNumber || number > kLastEntryNumber) {
        return std::nullopt;
    }
    auto record = readRecord(JournalStore(folder), number);
    if (record && record->date) {
        record->almanac = tripAlmanac(place, *record->date);
        biteclock::TideEventCache tides;
        addTide(*record, place, tides);
    }
    return record;
}

std::string tripStatusName(JournalStore::ReadStatus status) {
    switch (status) {
    case JournalStore::ReadStatus::Missing:
        return "missing";
    case JournalStore::ReadStatus::Read:
        return "read";
    case JournalStore::ReadStatus::Damaged:
        return "damaged";
    case JournalStore::ReadStatus::TooLarge:
        return "too large";
    case JournalStore::ReadStatus::Unreadable:
        return "unreadable";
    case JournalStore::ReadStatus::Link:
        return "link";
    }
    return "unreadable";
}
