#pragma once

#include "settings_store.h"

/// Removes the settings of both programs from the store, as on a first start.
inline void removeBothSettings(SettingsStore& store) {
    store.removeSection(SettingsStore::kMain, SettingsStore::kSettings);
    store.removeSection(SettingsStore::kShared, SettingsStore::kSettings);
}
