#include "source_date_epoch.h"

namespace biteclock::cli {

std::optional<std::int64_t> sourceDateEpochSeconds(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::int64_t seconds = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        // Stops before the sum can overflow, however many digits follow.
        seconds = seconds * 10 + (c - '0');
        if (seconds > kLastEpochSecond) {
            return std::nullopt;
        }
    }
    return seconds;
}

} // namespace biteclock::cli
