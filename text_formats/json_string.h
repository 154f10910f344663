#pragma once

#include <string>
#include <string_view>

namespace biteclock {

/// `text` as a JSON string, quotes included: quotes, backslashes and control characters escaped,
/// every other byte (UTF-8 included) kept as it is.
void appendJsonString(std::string& out, std::string_view text);

} // namespace biteclock
