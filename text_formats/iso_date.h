#pragma once

#include "date_serial.h"

#include <string>

namespace biteclock {

/// "YYYY-MM-DD", the year always four digits.
std::string isoDate(DateSerial serial);

} // namespace biteclock
