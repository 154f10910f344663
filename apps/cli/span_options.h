#pragma once

#include "option_table.h"

namespace biteclock::cli {

/// "range": days from --from as JSON Lines or CSV.
CommandEntry rangeCommandEntry();
/// "ical": the fishing times of days from --from as an iCalendar file.
CommandEntry icalCommandEntry();

} // namespace biteclock::cli
