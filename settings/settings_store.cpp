/*
 * Keeps the application's INI settings through QSettings, in a slot that slotFor picks for each
 * application, opened lazily by open(). A slot is checked once. If unreadable_settings gives a
 * reason for the file, or the organisation file exists but is not a regular file, the slot is left
 * without a QSettings: reads then give their defaults and removals do nothing. Only write goes
 * through writable, which first sets an unreadable file aside and opens again. Sections written
 * with backslashes become QSettings group paths, and location names are escaped so that one name
 * stays one group.
 */
#include "settings_store.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSettings>

namespace {

// The organisation name that QSettings uses for both the folder and its fallback file.
constexpr auto kOrganisation = "Biteclock";

// The key's full path within the application's file.
QString keyPath(const QString& section, const QString& key) {
    const QString group = SettingsStore::groupPath(section);
    // For example, section "Settings" with key "Paper" gives "Settings/Paper"; an empty section
    // gives the bare key.
    return group.isEmpty() ? key : group + QLatin1Char('/') + key;
}

// Where QSettings keeps the user's INI files (its own path, which a program may have set, and set
// again: it is asked each time a store opens a file). Asked of a store of a name nobody uses, since
// making a store reads its files at once.
QString configFolder() {
    const QSettings probe(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Biteclock-path-probe"),
                          QStringLiteral("probe"));
    // Two levels up from the probe's file: <folder>/Biteclock-path-probe/probe.ini gives <folder>.
    return QFileInfo(QFileInfo(probe.fileName()).path()).path();
}

QString applicationFile(const QString& application) {
    // For example, <folder>/Biteclock/Main.ini for application "Main", the same file QSettings
    // opens for this organisation and application.
    return configFolder() + QLatin1Char('/') + QLatin1String(kOrganisation) + QLatin1Char('/') + application +
           QLatin1String(".ini");
}

// A missing file is fine (it is made on the first write); anything else must be a regular file.
bool regularOrMissing(const QString& path) {
    const QFileInfo info(path);
    return !info.exists() || info.isFile();
}

} // namespace

QSettings* SettingsStore::open(const QString& application) const {
    Slot& slot = slotFor(application);
    // The slot is opened again when it was never checked, when a successful set-aside has cleared
    // checked, or when it last held another application.
    if (!slot.checked || slot.application != application) {
        slot.checked = true;
        slot.application = application;
        // The old QSettings is dropped first, so a refused file leaves the slot null rather than
        // holding the old object.
        slot.settings.reset();
        slot.unreadable = unreadable_settings::reasonFor(applicationFile(application));
        // QSettings also reads the organisation's own file as a fallback.
        const QString organisationFile =
            configFolder() + QLatin1Char('/') + QLatin1String(kOrganisation) + QLatin1String(".ini");
        if (slot.unreadable.isEmpty() && regularOrMissing(organisationFile)) {
            slot.settings = std::make_shared<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                        QString::fromLatin1(kOrganisation), application);
        }
    }
    // Null whenever the file was refused.
    return slot.settings.get();
}

bool SettingsStore::usable(const QString& application) const {
    return open(application) != nullptr;
}

QString SettingsStore::unreadableReason(const QString& application) const {
    // open() fills in the reason as it goes; its result is not needed here.
    open(application);
    return slotFor(application).unreadable;
}

std::optional<SetAsideFile> SettingsStore::setAsideUnreadable(const QString& application) {
    open(application);
    Slot& slot = slotFor(application);
    // Gives back an earlier failed move instead of trying again, or none when the file reads fine.
    if (slot.unreadable.isEmpty() || slot.setAside) {
        return slot.setAside;
    }
    SetAsideFile moved = unreadable_settings::setAside(applicationFile(application), slot.unreadable,
                                                       QDateTime::currentDateTime());
    if (moved.error.isEmpty()) {
        slot.checked = false; // opened again, on no file
    } else {
        // Only a failed move is remembered, which keeps later writes from retrying it.
        slot.setAside = moved;
    }
    return moved;
}

QSettings* SettingsStore::writable(const QString& application) {
    if (QSettings* s = open(application)) {
        return s;
    }
    // Still null after this when the move failed.
    setAsideUnreadable(application);
    return open(application);
}

void SettingsStore::sync() const {
    // Both slots are flushed; a slot with no QSettings is skipped.
    for (const auto& slot : {shared_, main_}) {
        if (slot->settings) {
            slot->settings->sync();
        }
    }
}

QString SettingsStore::groupPath(const QString& section) {
    QString path = section;
    // For example, "Settings\Locations\Home\" becomes "Settings/Locations/Home".
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (path.endsWith(QLatin1Char('/'))) {
        path.chop(1);
    }
    return path;
}

QString SettingsStore::read(const QString& application, const QString& section, const QString& key,
                            const QString& defaultValue) const {
    const QSettings* s = open(application);
    // A store that could not be opened reads as a missing key.
    const QVariant value = s != nullptr ? s->value(keyPath(section, key)) : QVariant();
    if (!value.isValid()) {
        return defaultValue;
    }
    return value.toString();
}

bool SettingsStore::contains(const QString& application, const QString& section, const QString& key) const {
    const QSettings* s = open(application);
    return s != nullptr && s->contains(keyPath(section, key));
}

QString SettingsStore::fileName(const QString& application) const {
    const QSettings* s = open(application);
    // Still names the expected file when the store could not be opened, so messages can point at
    // it.
    return s != nullptr ? s->fileName() : applicationFile(application);
}

void SettingsStore::write(const QString& application, const QString& section, const QString& key,
                          const QString& value) {
    if (QSettings* s = writable(application)) {
        s->setValue(keyPath(section, key), value);
    }
}

void SettingsStore::removeKey(const QString& application, const QString& section, const QString& key) {
    // An empty key is turned away so the call cannot become a removal of a whole section or of the
    // whole store.
    if (key.isEmpty()) {
        return;
    }
    // Uses open rather than writable: removing from an unreadable file does nothing instead of
    // setting the file aside.
    if (QSettings* s = open(application)) {
        s->remove(keyPath(section, key));
    }
}

void SettingsStore::removeSection(const QString& application, const QString& section) {
    const QString path = groupPath(section);
    if (path.isEmpty()) {
        return; // never the whole store
    }
    if (QSettings* s = open(application)) {
        s->remove(path);
    }
}

QStringList SettingsStore::keys(const QString& application, const QString& section) const {
    QSettings* s = open(application);
    if (s == nullptr) {
        return {};
    }
    // childKeys lists only the section's direct keys, not its subsections; the group is closed
    // again so later paths are not prefixed with it.
    s->beginGroup(groupPath(section));
    const QStringList keys = s->childKeys();
    s->endGroup();
    return keys;
}

// For example, " TRUE " gives true, "0.0" false, "-1" true, and "yes" the default.
bool SettingsStore::toBool(const QString& text, bool defaultValue) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        return false;
    }
    bool ok = false;
    const double number = t.toDouble(&ok);
    if (ok) {
        return number != 0;
    }
    return defaultValue;
}

QString SettingsStore::locationSection(const QString& name) {
    QString escaped;
    escaped.reserve(name.size());
    // Slashes and backslashes are escaped because groupPath would split them into nested groups,
    // and "%" is escaped so names round-trip: "a%2Fb" is stored as "a%252Fb" and reads back as
    // "a%2Fb".
    for (const QChar c : name) {
        if (c == QLatin1Char('%')) {
            escaped += QLatin1String("%25");
        } else if (c == QLatin1Char('/')) {
            escaped += QLatin1String("%2F");
        } else if (c == QLatin1Char('\\')) {
            escaped += QLatin1String("%5C");
        } else {
            escaped += c;
        }
    }
    return kLocations + escaped;
}

QString SettingsStore::locationName(const QString& escapedName) {
    QString name;
    name.reserve(escapedName.size());
    for (qsizetype i = 0; i < escapedName.size(); ++i) {
        // Near the end of the text the view is shorter than three characters and matches none of
        // the escapes.
        const QStringView rest = QStringView(escapedName).mid(i, 3);
        if (rest == QLatin1String("%25")) {
            name += QLatin1Char('%');
            i += 2;
        } else if (rest.compare(QLatin1String("%2F"), Qt::CaseInsensitive) == 0) {
            name += QLatin1Char('/');
            i += 2;
        } else if (rest.compare(QLatin1String("%5C"), Qt::CaseInsensitive) == 0) {
            name += QLatin1Char('\\');
            i += 2;
        } else {
            name += escapedName[i];
        }
    }
    return name;
}
