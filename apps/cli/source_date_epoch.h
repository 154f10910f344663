#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace biteclock::cli {

/// The last second SOURCE_DATE_EPOCH may name: 9999-12-31 23:59:59 UTC.
inline constexpr std::int64_t kLastEpochSecond = 253402300799;

/// SOURCE_DATE_EPOCH's seconds since 1970-01-01 00:00 UTC: digits only (as `date +%s` writes
/// them), from 0 to kLastEpochSecond; none for anything else, a sign, a blank or a fraction
/// included.
std::optional<std::int64_t> sourceDateEpochSeconds(std::string_view text);

} // namespace biteclock::cli
