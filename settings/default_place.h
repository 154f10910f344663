#pragma once

#include "observer.h"

class SettingsStore;

/// The place the main window, the tray companion and the command line compute with while the store
/// holds none: latitude 0 degrees 0 minutes "N", longitude 0 degrees 0 minutes "W", 13 hours east of
/// Greenwich for every date (no zone rules, whatever the computer's zone).
biteclock::ObserverLocation defaultPlace();

/// Whether the store holds a place of the user's: a location name, or any of the current place's
/// coordinate, hemisphere, offset or zone keys. A first start has none.
bool placeIsSet(SettingsStore& store);
