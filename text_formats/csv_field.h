#pragma once

#include <string>
#include <string_view>

namespace biteclock {

/// A CSV field, quoted when it holds a comma, a quote, a line break or blanks or tabs at either end.
void appendCsvField(std::string& out, std::string_view text);

/// A CSV field always quoted, its quotes doubled.
void appendQuotedCsvField(std::string& out, std::string_view text);

} // namespace biteclock
