#pragma once

#include "journal_entry.h"

#include <QString>
#include <vector>

/// The journal folder: one file per entry, "jour" + number + ".dat". File names are only ever
/// built from entry numbers 1 to 32767, and a symbolic link under an entry's name is neither read
/// nor written through, so nothing outside the folder is read or written. The folder itself may be
/// a link (to a folder on another disk, say): it is the user's choice of where the journal lives.
class JournalStore {
public:
    /// How reading an entry went.
    enum class ReadStatus {
        Missing,    ///< no such file: the normal end of the journal
        Read,       ///< read whole
        Damaged,    ///< read as far as it goes (cut short, or not a journal file)
        TooLarge,   ///< larger than 1 MB; its first megabyte was read
        Unreadable, ///< there but cannot be opened or read
        Link,       ///< a symbolic link: neither it nor what it points to is read
    };

    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        biteclock::JournalEntry entry;
        QString error; ///< why an unreadable file could not be read
    };

    struct SaveResult {
        bool saved = false;
        bool refusedLink = false; ///< the entry's name is a symbolic link, left as it is
        QString error;            ///< why not
    };

    struct MoveResult {
        bool moved = false;
        QString error;       ///< why not
        QString deletedPath; ///< where the file now lies in the deleted folder
    };

    /// The entries of the folder.
    struct Listing {
        std::vector<int> numbers; ///< entry numbers with anything under their name, in ascending order
        QString error;            ///< why the folder could not be read; empty when it was or is not there
    };

    explicit JournalStore(QString folder);

    /// "journal" in the user's data folder for this program.
    static QString defaultFolder();

    const QString& folder() const { return folder_; }
    /// The file of an entry number (1 to 32767).
    QString filePath(int number) const;
    /// "jour" + number + ".dat".
    static QString fileName(int number);

    /// Reads a regular file only: a link is Link (its error says where it points), a folder, pipe or
    /// device under the name is Unreadable.
    ReadResult read(int number) const;
    /// Refuses (refusedLink) a name that is a symbolic link, leaving the link and what it points to.
    /// Writes the entry to a temporary file in the folder and renames it over the entry's file, so
    /// that the old file stays whole until the new one is complete. Creates the folder when missing.
    SaveResult save(int number, const biteclock::JournalEntry& entry) const;
    /// The highest entry number that has a file (or a link, or anything else); 0 when there is none.
    int lastEntryNumber() const;
    /// The entry numbers with anything under their name ("jour007.dat" is no entry's). A folder that is
    /// not there has none; one that is there but cannot be listed (no permission, a file or a broken
    /// link in its place) gives why.
    Listing list() const;

    /// "deleted" inside the journal folder.
    QString deletedFolder() const;
    /// Moves the entry's file, byte for byte, into "deleted" inside the journal folder (made when
    /// missing); a name already taken there gets a distinct name ("jour5-2.dat", "jour5-3.dat"...).
    /// Nothing is destroyed: no file is ever replaced.
    MoveResult moveToDeleted(int number) const;
    /// Moves a file moveToDeleted put away back to its entry number; refused (error) when that number
    /// has a file again, or when the path does not name a file directly inside the deleted folder.
    MoveResult restoreDeleted(int number, const QString& deletedPath) const;

private:
    QString folder_;
};
