#pragma once

#include "option_table.h"

namespace biteclock::cli {

/// "tides": the high and low waters of days at a place's tide station or a named one.
CommandEntry tidesCommandEntry();
/// "stations": tide stations by name, or the nearest to a place.
CommandEntry stationsCommandEntry();

} // namespace biteclock::cli
