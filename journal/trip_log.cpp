#include "trip_log.h"

#include "almanac_day.h"
#include "clock_text.h"
#include "daily_refresh.h"
#include "entry_number.h"
#include "trip_date_check.h"
#include "vector_state.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

using biteclock::AlmanacDay;
using biteclock::DateSerial;

/// Minutes after midnight of an "hh:mm AMPM" period text; none for a blank period or "Can't Calc".
std::optional<int> periodMinutes(std::string_view text, const biteclock::ClockDesignators& designators) {
    const auto time = biteclock::readEventClockText(text, designators);
    return time ? std::optional<int>(time->hour * 60 + time->minute) : std::nullopt;
}

/// A context that computes dates as the main window does when it opens on them.
AlmanacDay placeContext(const TripPlace& place) {
    AlmanacDay day(biteclock::AlmanacFlavour::Main, place.designators);
    day.observer = place.observer;
    day.moonorth = place.moonNorth;
    day.dateOffsets = place.offsets;
    return day;
}

TripAlmanac computeAlmanac(AlmanacDay& day, const TripPlace& place, DateSerial date) {
    // Each date as from a new context (nothing kept from the date before), in its own offset.
    day.clearDayResults();
    day.JournalPhaseLabel = false;
    day.lookAhead = false;
    day.ShowPhaseLabels = true;
    if (place.offsets) {
        day.observer = biteclock::observerOnDate(place.observer, *place.offsets, date);
    }
    biteclock::moveToDate(day, date);
    biteclock::loadPhaseTableFor(day, date);
    day.calcmoon();
    day.AlmanacDate = date;
    day.majorminor();
    day.AlmanacDate = date;

    TripAlmanac a;
    a.moonAge = day.MoonAge;
    a.moonPictureId = day.MoonPictureId;
    a.rating = day.DayRating;
    a.ratingText = day.RatingText;
    a.upperMajor = day.main.Text4;
    a.lowerMajor = day.main.Text5;
    a.riseMinor = day.main.Text8;
    a.setMinor = day.main.Text7;
    a.upperMajorMinutes = periodMinutes(a.upperMajor, place.designators);
    a.lowerMajorMinutes = periodMinutes(a.lowerMajor, place.designators);
    a.riseMinorMinutes = periodMinutes(a.riseMinor, place.designators);
    a.setMinorMinutes = periodMinutes(a.setMinor, place.designators);
    a.utcOffsetHours = day.observer.zoneOffsetHours;
    return a;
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

/// The almanac of each distinct date, computed in date order so that the context's tables and moon
/// days carry over from one date to the next.
class DateAlmanacs {
public:
    DateAlmanacs(std::vector<DateSerial> dates, const TripPlace& place)
        : dates_(std::move(dates)) {
        std::sort(dates_.begin(), dates_.end());
        dates_.erase(std::unique(dates_.begin(), dates_.end()), dates_.end());
        almanacs_.reserve(dates_.size());
        // Reading the folder can leave the vector registers in a state that slows every sine after it.
        releaseUpperVectorState();
        AlmanacDay day = placeContext(place);
        for (const DateSerial date : dates_) {
            almanacs_.push_back(computeAlmanac(day, place, date));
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
    AlmanacDay day = placeContext(place);
    return computeAlmanac(day, place, date);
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
    for (TripRecord& r : log.trips) {
        if (r.date) {
            r.almanac = *almanacs.find(*r.date);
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
    for (const int number : numbers) {
        auto record = readRecord(store, number);
        if (!record) {
            continue; // gone since it was listed
        }
        if (record->date) {
            // A file changed since its date was read has its date computed on its own.
            const TripAlmanac* known = almanacs.find(*record->date);
            record->almanac = known != nullptr ? *known : tripAlmanac(place, *record->date);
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
