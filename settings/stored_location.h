#pragma once

#include "observer.h"
#include "settings_store.h"

#include <QString>

/// The current location as the daily computation reads it from application "Bitetray": missing
/// coordinates give 0, "N", "W" and an offset of 13 hours, and a store without any place gives
/// defaultPlace(). The name is the stored "currentloc".
biteclock::ObserverLocation storedCurrentLocation(SettingsStore& store);
