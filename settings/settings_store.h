#pragma once

#include "unreadable_settings.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QSettings;

/// The per-user settings both programs keep: texts addressed by application ("Bitetray" for what
/// both programs read, "Biteclock" for the main window's own), section and key. Sections are
/// written with backslashes ("Settings", "Settings\Locations\"); each application is one INI file
/// in the user's configuration folder, "Biteclock/<application>.ini".
class SettingsStore {
public:
    static inline const QString kShared = QStringLiteral("Bitetray");
    static inline const QString kMain = QStringLiteral("Biteclock");
    static inline const QString kSettings = QStringLiteral("Settings");
    static inline const QString kLocations = QStringLiteral("Settings\\Locations\\");

    SettingsStore() = default;
    /// Flushes what was written to the files.
    void sync() const;

    /// The stored text, or the default when the key is missing.
    QString read(const QString& application, const QString& section, const QString& key,
                 const QString& defaultValue = {}) const;
    /// True when the key is stored, whatever its text.
    bool contains(const QString& application, const QString& section, const QString& key) const;
    /// The file that holds an application's settings.
    QString fileName(const QString& application) const;
    /// False when that file is there but cannot be read as it is (and so is never read).
    bool usable(const QString& application) const;
    /// Why an application's file cannot be read as it is (see unreadable_settings::reasonFor); empty
    /// when it can, or when there is none. Such a file's keys all read as missing.
    QString unreadableReason(const QString& application) const;
    /// Moves an application's unreadable file aside, unchanged, so that the next write starts a new
    /// file; none when the file is readable or missing. The writes below do this themselves, so that
    /// such a file is never overwritten; a program calls it first to tell the user. When the file
    /// cannot be moved it is left alone, writes to it are dropped, and that one attempt is returned
    /// again.
    std::optional<SetAsideFile> setAsideUnreadable(const QString& application);
    /// Creates or replaces a key.
    void write(const QString& application, const QString& section, const QString& key, const QString& value);
    /// Removes one key (nothing in a file that cannot be read, whose keys are all missing).
    void removeKey(const QString& application, const QString& section, const QString& key);
    /// Removes a whole section with its keys and the sections below it.
    void removeSection(const QString& application, const QString& section);
    /// The keys of a section, in the store's order.
    QStringList keys(const QString& application, const QString& section) const;

    /// Boolean texts as the programs write them.
    static QString boolText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }
    /// Reads "True"/"False" (any case), or a number (non-zero is true); anything else gives the default.
    static bool toBool(const QString& text, bool defaultValue);

    /// The section of one named location. A name holding "/" or "\" is escaped so that it can
    /// never address another section.
    static QString locationSection(const QString& name);
    /// The location name that locationSection() escaped.
    static QString locationName(const QString& escapedName);

    /// The QSettings group path of a section (backslashes to slashes, no trailing slash).
    static QString groupPath(const QString& section);

private:
    // One open store per application, shared by copies: opening a file for every key read costs
    // more than the almanac's whole daily computation. Null when the application's file (or the
    // organisation's file beside it) is something other than a regular file, a FIFO or a folder
    // say: such a file is never opened, so that nothing waits on it; its keys read as missing and
    // writes to it are dropped. The same holds for a file that cannot be read as it is, until it is
    // set aside.
    QSettings* open(const QString& application) const;
    // The open store to write to, after setting an unreadable file aside; null when there is none.
    QSettings* writable(const QString& application);

    struct Slot {
        std::shared_ptr<QSettings> settings;
        QString application;
        bool checked = false;
        QString unreadable;                   ///< why the file cannot be read as it is
        std::optional<SetAsideFile> setAside; ///< the attempt to move it that failed
    };
    Slot& slotFor(const QString& application) const { return *(application == kShared ? shared_ : main_); }
    mutable std::shared_ptr<Slot> shared_ = std::make_shared<Slot>();
    mutable std::shared_ptr<Slot> main_ = std::make_shared<Slot>();
};
