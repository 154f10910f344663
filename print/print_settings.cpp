/*
 * Loads and saves the print window's choices through the settings store. Each data box of
 * kPrintBoxes is read and written through its member pointer under its own key, and the paper text
 * is kept under "Paper". What save writes ("1" or "0") is exactly what load reads back.
 */
#include "print_settings.h"

#include "settings_store.h"

namespace {

// The text is trimmed, so " 1 " counts as ticked, while "true" or "2" give the fallback.
bool readBox(const SettingsStore& store, const QString& key, bool fallback) {
    const QString text = store.read(SettingsStore::kMain, SettingsStore::kSettings, key).trimmed();
    if (text == QLatin1String("1")) {
        return true;
    }
    if (text == QLatin1String("0")) {
        return false;
    }
    return fallback;
}

void writeBox(SettingsStore& store, const QString& key, bool ticked) {
    store.write(SettingsStore::kMain, SettingsStore::kSettings, key,
                ticked ? QStringLiteral("1") : QStringLiteral("0"));
}

QString keyOf(const PrintBox& box) {
    return QString::fromLatin1(box.settingsKey.data(), static_cast<qsizetype>(box.settingsKey.size()));
}

} // namespace

CalendarOptions PrintSettings::load() const {
    // A default-built CalendarOptions supplies each box's fallback and the paper text's default.
    const CalendarOptions defaults;
    CalendarOptions o;
    for (const PrintBox& box : kPrintBoxes) {
        // For example, with box.ticked pointing at one bool member, that member of o gets the
        // stored "1" or "0", or the default's value.
        o.*box.ticked = readBox(store_, keyOf(box), defaults.*box.ticked);
    }
    o.paperText = store_.read(SettingsStore::kMain, SettingsStore::kSettings, QStringLiteral("Paper"),
                              defaults.paperText);
    return o;
}

void PrintSettings::save(const CalendarOptions& options) {
    for (const PrintBox& box : kPrintBoxes) {
        writeBox(store_, keyOf(box), options.*box.ticked);
    }
    store_.write(SettingsStore::kMain, SettingsStore::kSettings, QStringLiteral("Paper"), options.paperText);
}
