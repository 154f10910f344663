/*
 * Tests JournalStore against a real temporary folder, where entry n lives in jour<n>.dat: save
 * writes the bytes of writeJournalFile, read parses them back with a status, and lastEntryNumber
 * finds the highest entry file. Each test gets a fresh QTemporaryDir with the store rooted at its
 * journal subfolder, which does not exist until a save or the test creates it. Later groups cover
 * damaged, oversized, Windows-1252 and link files, and failed saves that must leave the earlier
 * file whole. They also cover moveToDeleted and restoreDeleted, which shift files byte for byte
 * between the folder and its deleted subfolder and refuse paths and targets they must not touch.
 */
#include "file_bytes.h"
#include "file_size_limit.h"
#include "journal_file.h"
#include "journal_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using biteclock::JournalEntry;
using Status = JournalStore::ReadStatus;

namespace {

using test_files::contents;
using test_files::writeBytes;

// The same notes always give an equal entry, so an entry read back can be compared with a second
// call; only the notes differ between uses.
JournalEntry trip(const std::string& notes) {
    JournalEntry e;
    e.day = "12";
    e.month = "3";
    e.year = "1999";
    e.notes = notes;
    e.windDirection = "North";
    return e;
}

class JournalStoreTest : public ::testing::Test {
protected:
    QTemporaryDir temp;
    // Members initialise in declaration order: temp exists before folder is built from its path,
    // and folder is set before store is constructed on it.
    QString folder = temp.path() + QStringLiteral("/journal");
    JournalStore store{folder};
};

} // namespace

// --- Names ---

TEST_F(JournalStoreTest, FilesAreNamedJourNumberDat) {
    EXPECT_EQ(JournalStore::fileName(1), QStringLiteral("jour1.dat"));
    // The number is written as plain decimal with no padding, up to 32767, the largest value
    // checked here.
    EXPECT_EQ(JournalStore::fileName(32767), QStringLiteral("jour32767.dat"));
    EXPECT_EQ(store.filePath(2), folder + QStringLiteral("/jour2.dat"));
}

// --- Saving and reading ---

TEST_F(JournalStoreTest, SaveCreatesTheFolderAndWritesTheFile) {
    const auto saved = store.save(1, trip("first"));
    EXPECT_TRUE(saved.saved) << saved.error.toStdString();
    const std::string expected = biteclock::writeJournalFile(trip("first"));
    EXPECT_EQ(contents(store.filePath(1)), QByteArray::fromStdString(expected));
}

TEST_F(JournalStoreTest, ReadGivesBackWhatWasSaved) {
    // Quotes, a comma, a CRLF inside the notes and a two-byte UTF-8 sequence must all survive the
    // write and read round trip unchanged.
    ASSERT_TRUE(store.save(3, trip("a \"quoted\", two-line\r\nnote \xC3\xA9")).saved);
    const auto read = store.read(3);
    EXPECT_EQ(read.status, Status::Read);
    EXPECT_EQ(read.entry, trip("a \"quoted\", two-line\r\nnote \xC3\xA9"));
}

TEST_F(JournalStoreTest, SaveReplacesTheWholeFile) {
    // A 5000-character entry followed by a short one: the file must shrink to exactly the short
    // entry's bytes, and no other file may remain in the folder.
    ASSERT_TRUE(store.save(1, trip(std::string(5000, 'x'))).saved);
    ASSERT_TRUE(store.save(1, trip("short")).saved);
    EXPECT_EQ(contents(store.filePath(1)),
              QByteArray::fromStdString(biteclock::writeJournalFile(trip("short"))));
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("jour1.dat")});
}

TEST_F(JournalStoreTest, MissingFileIsTheEndOfTheJournal) {
    EXPECT_EQ(store.read(1).status, Status::Missing);
    // With no folder at all, reading reports Missing rather than an error, and the last entry
    // number is 0.
    EXPECT_EQ(store.lastEntryNumber(), 0);
}

TEST_F(JournalStoreTest, LastEntryNumberCountsOnlyEntryFiles) {
    ASSERT_TRUE(store.save(2, trip("")).saved);
    ASSERT_TRUE(store.save(10, trip("")).saved);
    // jour077.dat has a leading zero, jour99999.dat is past the 32767 checked for names, and
    // journal.dat has no number; none of them counts. The answer is 10, the highest saved number,
    // not 2, the count of saved files.
    writeBytes(folder + QStringLiteral("/jour077.dat"), "x");
    writeBytes(folder + QStringLiteral("/jour99999.dat"), "x");
    writeBytes(folder + QStringLiteral("/journal.dat"), "x");
    EXPECT_EQ(store.lastEntryNumber(), 10);
}

// --- Files that are not what they should be ---

TEST_F(JournalStoreTest, TruncatedFileReadsAsFarAsItGoesAndIsLeftAlone) {
    QDir().mkpath(folder);
    // The first 60 bytes of a valid file still hold the day and the notes; read must report
    // Damaged yet fill in what it parsed, and must not rewrite the cut file.
    const QByteArray cut = QByteArray::fromStdString(biteclock::writeJournalFile(trip("kept"))).left(60);
    writeBytes(store.filePath(1), cut);
    const auto read = store.read(1);
    EXPECT_EQ(read.status, Status::Damaged);
    EXPECT_EQ(read.entry.day, "12");
    EXPECT_EQ(read.entry.notes, "kept");
    EXPECT_EQ(contents(store.filePath(1)), cut);
}

TEST_F(JournalStoreTest, HugeFileIsReadOnlyToOneMegabyte) {
    QDir().mkpath(folder);
    QByteArray huge = QByteArray::fromStdString(biteclock::writeJournalFile(trip("start")));
    // 3 MiB of padding after a valid entry: read stops at one megabyte and reports TooLarge, keeps
    // the entry parsed from the start, and leaves the file at its full size.
    huge += QByteArray(3 * 1024 * 1024, 'z');
    writeBytes(store.filePath(4), huge);
    const auto read = store.read(4);
    EXPECT_EQ(read.status, Status::TooLarge);
    EXPECT_EQ(read.entry.notes, "start");
    EXPECT_EQ(contents(store.filePath(4)).size(), huge.size());
}

TEST_F(JournalStoreTest, FolderUnderTheEntrysNameIsUnreadable) {
    // A directory at the path of jour5.dat must read as Unreadable with a message, not as Missing.
    QDir().mkpath(store.filePath(5));
    const auto read = store.read(5);
    EXPECT_EQ(read.status, Status::Unreadable);
    EXPECT_FALSE(read.error.isEmpty());
}

TEST_F(JournalStoreTest, OlderWindows1252FileReads) {
    QDir().mkpath(folder);
    // The bytes B0 and E9 here are not valid UTF-8; read must decode the file as Windows-1252 and
    // give the two-byte UTF-8 forms C2 B0 and C3 A9.
    writeBytes(store.filePath(1), "\"Date:\",\"1\",\"2\",\"1998\"\r\n\"Notes:\",\"18\xB0 caf\xE9\"\r\n");
    const auto read = store.read(1);
    EXPECT_EQ(read.entry.notes, "18\xC2\xB0 caf\xC3\xA9");
}

// --- Failures ---

TEST_F(JournalStoreTest, FolderThatCannotBeCreatedIsReported) {
    // A plain file named blocker makes blocker/journal impossible to create, so the save must
    // report failure with a message.
    writeBytes(temp.path() + QStringLiteral("/blocker"), "x");
    const JournalStore blocked(temp.path() + QStringLiteral("/blocker/journal"));
    const auto saved = blocked.save(1, trip("lost?"));
    EXPECT_FALSE(saved.saved);
    EXPECT_FALSE(saved.error.isEmpty());
}

TEST_F(JournalStoreTest, FullDiskDuringSaveLeavesThePreviousVersionWhole) {
    ASSERT_TRUE(store.save(1, trip("the old trip")).saved);
    const QByteArray before = contents(store.filePath(1));
    JournalStore::SaveResult saved;
    {
        // The limit lives only inside the braces, so the 4000-character save runs under it and
        // fails part way, while the checks below read the files without it.
        const FileSizeLimit limit(200);
        saved = store.save(1, trip(std::string(4000, 'n')));
    }
    EXPECT_FALSE(saved.saved);
    EXPECT_FALSE(saved.error.isEmpty());
    // The old file must be byte-identical and the only file present, so nothing written during the
    // failed save may remain.
    EXPECT_EQ(contents(store.filePath(1)), before);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("jour1.dat")})
        << "no temporary file is left behind";
}

// --- Deleting and undoing ---

namespace {

// Bytes no writer of the journal would make: Windows-1252, a cut-off quote, a NUL and no line end.
const QByteArray kOddBytes("\"Date:\",\"1\",\"2\",\"1999\"\r\n\"Notes:\",\"caf\xE9 \"\"x\0y", 36);

} // namespace

TEST_F(JournalStoreTest, DeleteMovesTheFileByteForByteIntoTheDeletedFolder) {
    ASSERT_TRUE(QDir().mkpath(folder));
    writeBytes(store.filePath(4), kOddBytes);
    // The bytes are moved unchanged even though they would not parse; moveToDeleted returns their
    // new path under deleted, which lastEntryNumber does not scan.
    const auto moved = store.moveToDeleted(4);
    ASSERT_TRUE(moved.moved) << moved.error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(store.filePath(4)));
    EXPECT_EQ(moved.deletedPath, folder + QStringLiteral("/deleted/jour4.dat"));
    EXPECT_EQ(contents(moved.deletedPath), kOddBytes);
    EXPECT_EQ(store.read(4).status, Status::Missing);
    EXPECT_EQ(store.lastEntryNumber(), 0) << "the deleted folder's files are not entries";
}

TEST_F(JournalStoreTest, UndoPutsTheSameBytesBackUnderTheEntrysNumber) {
    ASSERT_TRUE(QDir().mkpath(folder));
    writeBytes(store.filePath(4), kOddBytes);
    const auto moved = store.moveToDeleted(4);
    ASSERT_TRUE(moved.moved);
    // restoreDeleted takes the number to restore to and the path that moveToDeleted returned;
    // afterwards the copy in deleted is gone.
    const auto restored = store.restoreDeleted(4, moved.deletedPath);
    ASSERT_TRUE(restored.moved) << restored.error.toStdString();
    EXPECT_EQ(contents(store.filePath(4)), kOddBytes);
    EXPECT_FALSE(QFileInfo::exists(moved.deletedPath));
}

// Deleting entry 3 three times (saved again in between) keeps all three files, each under its own name.
TEST_F(JournalStoreTest, ANameTakenInTheDeletedFolderGetsAnotherOne) {
    QStringList paths;
    for (const char* notes : {"first", "second", "third"}) {
        ASSERT_TRUE(store.save(3, trip(notes)).saved);
        const auto moved = store.moveToDeleted(3);
        ASSERT_TRUE(moved.moved) << moved.error.toStdString();
        paths << moved.deletedPath;
    }
    // The first deletion keeps the plain name; when that name is taken, -2 and then -3 are added
    // before .dat.
    EXPECT_EQ(paths, (QStringList{folder + QStringLiteral("/deleted/jour3.dat"),
                                  folder + QStringLiteral("/deleted/jour3-2.dat"),
                                  folder + QStringLiteral("/deleted/jour3-3.dat")}));
    EXPECT_EQ(store.read(3).status, Status::Missing);
    const QStringList notes{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(biteclock::readJournalFile(contents(paths[i]).toStdString()).entry.notes,
                  notes[i].toStdString());
    }
    // The second one back: the others stay where they are.
    ASSERT_TRUE(store.restoreDeleted(3, paths[1]).moved);
    // Restoring the middle copy moves only that file, so entry 3 reads as second while the other
    // two copies stay in deleted.
    EXPECT_EQ(store.read(3).entry.notes, "second");
    EXPECT_TRUE(QFileInfo::exists(paths[0]));
    EXPECT_TRUE(QFileInfo::exists(paths[2]));
}

TEST_F(JournalStoreTest, UndoIsRefusedWhenTheNumberHasAFileAgain) {
    ASSERT_TRUE(store.save(2, trip("deleted one")).saved);
    const auto moved = store.moveToDeleted(2);
    ASSERT_TRUE(moved.moved);
    ASSERT_TRUE(store.save(2, trip("new one")).saved);
    const QByteArray newer = contents(store.filePath(2));
    const QByteArray older = contents(moved.deletedPath);

    // Entry 2 was saved again after the delete, so restoring over it is refused; both files keep
    // their bytes, and the error gives the reason.
    const auto restored = store.restoreDeleted(2, moved.deletedPath);
    EXPECT_FALSE(restored.moved);
    EXPECT_TRUE(restored.error.contains(QStringLiteral("has a file again"))) << restored.error.toStdString();
    EXPECT_EQ(contents(store.filePath(2)), newer);
    EXPECT_EQ(contents(moved.deletedPath), older);
}

// Undo brings back only what delete put away: nothing from elsewhere is moved into the journal.
TEST_F(JournalStoreTest, UndoTakesOnlyFilesOfTheDeletedFolder) {
    ASSERT_TRUE(store.save(1, trip("kept")).saved);
    const QString outside = temp.path() + QStringLiteral("/elsewhere.dat");
    writeBytes(outside, "\"Date:\"");
    // Five paths restoreDeleted must refuse: a file outside the journal, a live entry, a path that
    // climbs out of deleted with .., a missing file under deleted, and the deleted folder itself.
    // None may become entry 5 or disturb entry 1.
    for (const QString& path :
         {outside, folder + QStringLiteral("/jour1.dat"), folder + QStringLiteral("/deleted/../jour1.dat"),
          folder + QStringLiteral("/deleted/missing.dat"), folder + QStringLiteral("/deleted")}) {
        const auto restored = store.restoreDeleted(5, path);
        EXPECT_FALSE(restored.moved) << path.toStdString();
        EXPECT_FALSE(restored.error.isEmpty());
    }
    EXPECT_TRUE(QFileInfo::exists(outside));
    EXPECT_EQ(store.read(5).status, Status::Missing);
    EXPECT_EQ(store.read(1).entry.notes, "kept");
}

TEST_F(JournalStoreTest, DeletingWhatIsNotThereOrNotAFileIsRefused) {
    const auto none = store.moveToDeleted(9);
    EXPECT_FALSE(none.moved);
    EXPECT_FALSE(none.error.isEmpty());
    // A directory under the name of jour6.dat is not an entry file, so moveToDeleted refuses it
    // and the directory stays in place.
    ASSERT_TRUE(QDir().mkpath(store.filePath(6)));
    const auto folderEntry = store.moveToDeleted(6);
    EXPECT_FALSE(folderEntry.moved);
    EXPECT_TRUE(QFileInfo(store.filePath(6)).isDir());
}

// A deleted folder that cannot be made (a file holds its name) leaves the entry where it is.
TEST_F(JournalStoreTest, DeleteFailsWholeWhenTheDeletedFolderCannotBeMade) {
    ASSERT_TRUE(store.save(1, trip("stays")).saved);
    // deletedFolder() gives the subfolder's path; a plain file there means the folder cannot be
    // made, and entry 1 must still read as before.
    writeBytes(store.deletedFolder(), "not a folder");
    const auto moved = store.moveToDeleted(1);
    EXPECT_FALSE(moved.moved);
    EXPECT_FALSE(moved.error.isEmpty());
    EXPECT_EQ(store.read(1).entry.notes, "stays");
}

// --- Links under an entry's name ---

// A link is the journal's only as a name: what it points to, inside the folder or out, is never read
// or replaced, and the link itself stays as the user made it.
TEST_F(JournalStoreTest, ALinkUnderAnEntrysNameIsNeitherReadNorWrittenThrough) {
    const QString outside = temp.path() + QStringLiteral("/outside.dat");
    const QByteArray outsideBytes = QByteArray::fromStdString(biteclock::writeJournalFile(trip("not mine")));
    writeBytes(outside, outsideBytes);
    ASSERT_TRUE(store.save(1, trip("mine")).saved);
    // Entry 2 links to a file outside the folder and entry 3 links to entry 1 inside it; both must
    // be treated alike.
    ASSERT_TRUE(QFile::link(outside, store.filePath(2)));
    ASSERT_TRUE(QFile::link(store.filePath(1), store.filePath(3)));
    const QByteArray first = contents(store.filePath(1));

    for (const int number : {2, 3}) {
        SCOPED_TRACE(number);
        const auto read = store.read(number);
        EXPECT_EQ(read.status, Status::Link);
        // A link reads as an empty JournalEntry with status Link, never with the target's
        // contents.
        EXPECT_EQ(read.entry, JournalEntry{});
        EXPECT_FALSE(read.error.isEmpty());

        const auto saved = store.save(number, trip("replaced?"));
        EXPECT_FALSE(saved.saved);
        // refusedLink marks the failed save as refused because of the link, and the name stays a
        // symlink afterwards.
        EXPECT_TRUE(saved.refusedLink);
        EXPECT_FALSE(saved.error.isEmpty());
        EXPECT_TRUE(QFileInfo(store.filePath(number)).isSymLink());
    }
    EXPECT_NE(store.read(2).error.indexOf(outside), -1) << "the message names where the link points";
    EXPECT_EQ(contents(outside), outsideBytes);
    // Neither target changes: the outside file and entry 1 both keep their bytes.
    EXPECT_EQ(contents(store.filePath(1)), first);
}
