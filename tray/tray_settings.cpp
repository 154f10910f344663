/*
 * Reads and writes the companion's keys in one shared settings section through SettingsStore.
 * Every read goes through text(), which flag() and number() parse, and every write goes through
 * write() to the same section. The icon and data-window setters store their switches as "1" or
 * "0", while the notice flag is stored in the store's own boolean text. The place and its zone
 * come from the shared place helpers rather than from keys named here.
 */
#include "tray_settings.h"

#include "default_place.h"
#include "number_text.h"
#include "settings_store.h"
#include "stored_location.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

// A hand-edited look-ahead can never make the companion compute for more than a year at start-up.
constexpr int kMaxDaysInAdvance = 366;

// The setters store check states in this form, and flag() reads them back.
QString checkText(bool checked) {
    return checked ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

QString TraySettings::text(const QString& key, const QString& defaultValue) const {
    return store_.read(SettingsStore::kShared, SettingsStore::kSettings, key, defaultValue);
}

bool TraySettings::flag(const QString& key, bool defaultValue) const {
    // The default is handed over as its own boolean text so that a missing key parses to the same
    // value; defaultValue also goes to toBool for the parse itself.
    return SettingsStore::toBool(text(key, SettingsStore::boolText(defaultValue)), defaultValue);
}

double TraySettings::number(const QString& key, double defaultValue) const {
    // The null default marks a key the store has no value for; a stored empty text is not null and
    // goes on to be parsed.
    const QString stored = text(key, QString());
    if (stored.isNull()) {
        return defaultValue;
    }
    // Only the number at the start of the text counts; an infinite or NaN result becomes 0, not
    // the default.
    const double value = biteclock::leadingNumber(stored.toStdString());
    return std::isfinite(value) ? value : 0;
}

void TraySettings::write(const QString& key, const QString& value) {
    store_.write(SettingsStore::kShared, SettingsStore::kSettings, key, value);
}

bool TraySettings::tipsShown() const {
    return flag(QStringLiteral("textipshow"), true);
}

bool TraySettings::moonNorth() const {
    return flag(QStringLiteral("moonorth"), true);
}

bool TraySettings::showMoon() const {
    return flag(QStringLiteral("showmoon"), true);
}

bool TraySettings::showFish() const {
    return flag(QStringLiteral("showfish"), true);
}

bool TraySettings::alarmOn() const {
    return flag(QStringLiteral("runalarm"), false);
}

QString TraySettings::fishPath() const {
    return text(QStringLiteral("fishpath"), defaultFishPath());
}

QString TraySettings::defaultFishPath() {
    return QCoreApplication::applicationDirPath();
}

bool TraySettings::displayForm() const {
    return flag(QStringLiteral("displayform"), true);
}

QString TraySettings::dayType() const {
    return text(QStringLiteral("daytype"), QStringLiteral("0"));
}

int TraySettings::daysInAdvance() const {
    // Example: a stored "12.9" truncates to 12, "-3" clamps to 0 and "1000" clamps to 366; a
    // missing key gives 0.
    const double days = number(QStringLiteral("daysinadvance"), 0);
    return static_cast<int>(std::clamp(std::trunc(days), 0.0, static_cast<double>(kMaxDaysInAdvance)));
}

biteclock::ObserverLocation TraySettings::location() const {
    // The place as every program reads it; the companion shows no name.
    biteclock::ObserverLocation l = storedCurrentLocation(store_);
    // Cleared on this local copy only; nothing is written back to the store.
    l.name.clear();
    return l;
}

bool TraySettings::placeSet() const {
    return placeIsSet(store_);
}

PlaceZone TraySettings::zone() const {
    // The zone is worked out with the same offset location() reads, so the two agree on the
    // place's hours.
    return storedPlaceZone(store_, location().gmtHours);
}

bool TraySettings::noTrayNoticeGiven() const {
    // Defaults to false, so the notice counts as not given until setNoTrayNoticeGiven stores true.
    return flag(QStringLiteral("traynotice"), false);
}

void TraySettings::setShowMoon(bool wanted) {
    write(QStringLiteral("showmoon"), checkText(wanted));
}

void TraySettings::setShowFish(bool wanted) {
    write(QStringLiteral("showfish"), checkText(wanted));
}

void TraySettings::setDisplayForm(bool shown) {
    write(QStringLiteral("displayform"), checkText(shown));
}

void TraySettings::setNoTrayNoticeGiven() {
    // Written with SettingsStore::boolText, the same form flag() passes as its default, rather
    // than with checkText.
    write(QStringLiteral("traynotice"), SettingsStore::boolText(true));
}
