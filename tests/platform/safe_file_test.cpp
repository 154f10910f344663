// Writing a file whole or not at all: a full disk, names that are not regular files, links, and names
// that are not UTF-8.
#include "file_size_limit.h"
#include "safe_file.h"
#include "temporary_files.h"
#include "tiny_tmpfs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Read by the name's own bytes: QFile would turn a name that is not UTF-8 into another one.
QByteArray contents(const QByteArray& nativePath) {
    // Opened in binary mode by the raw bytes. A name that cannot be opened yields a marker that
    // none of the expected contents match, so the comparison fails instead of the test stopping
    // here.
    std::ifstream in(nativePath.toStdString(), std::ios::binary);
    if (!in) {
        return "<unreadable>";
    }
    std::ostringstream bytes;
    // Streaming the whole buffer keeps every byte, zeros included.
    bytes << in.rdbuf();
    return QByteArray::fromStdString(bytes.str());
}

// Goes through QFile::encodeName so the bytes are the same file name Qt would use for this
// QString.
QByteArray contents(const QString& path) {
    return contents(QFile::encodeName(path));
}

// A fatal ASSERT in a void helper returns from the helper only, not from the calling test.
void writePlain(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Hidden entries are listed because the leftover temporary files are dot-names such as
// .year.ics.<pid>-<tag>.part. Sorting by name lets tests compare against a fixed list.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

class SafeFileTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    // Each test gets its own folder, removed with the fixture.
    QTemporaryDir dir;
    // 200 KiB of 'x': the tests below expect writing it to fail both under the 4096-byte
    // FileSizeLimit and on the tiny tmpfs.
    const QByteArray big = QByteArray(200 * 1024, 'x');
};

} // namespace

TEST_F(SafeFileTest, ANewFileAndAReplacedOneKeepingItsPermissions) {
    // With umask 022 a new file is expected to get 0666 & ~022 = 0644. The old mask is put back
    // right after the write so nothing else runs under the changed one.
    const mode_t previous = ::umask(022);
    const SafeFileResult first = writeFileSafely(path(QStringLiteral("a.txt")), QByteArrayView("first"));
    ::umask(previous);
    ASSERT_TRUE(first.written) << first.reason.toStdString();
    EXPECT_EQ(contents(path(QStringLiteral("a.txt"))), "first");
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path(QStringLiteral("a.txt"))).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);

    // Setting 0600 before the second write checks that a replacement keeps the existing file's
    // mode instead of taking a fresh one from the umask.
    ASSERT_EQ(::chmod(QFile::encodeName(path(QStringLiteral("a.txt"))).constData(), 0600), 0);
    ASSERT_TRUE(writeFileSafely(path(QStringLiteral("a.txt")), QByteArrayView("second")).written);
    EXPECT_EQ(contents(path(QStringLiteral("a.txt"))), "second");
    ASSERT_EQ(::stat(QFile::encodeName(path(QStringLiteral("a.txt"))).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // Only a.txt remains, so neither write left a temporary file behind.
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("a.txt")});
}

TEST_F(SafeFileTest, AFullTmpfsLeavesTheOldFileAndNoTemporaryFile) {
    const TinyTmpfs disk;
    // Without the mount the test is skipped rather than failed.
    if (!disk.mounted()) {
        GTEST_SKIP() << "a tmpfs cannot be mounted here (needs the superuser)";
    }
    const QString target = disk.filePath(QStringLiteral("cal.pdf"));
    // The small first write has to fit, so the later failure comes from the big write alone.
    ASSERT_TRUE(writeFileSafely(target, QByteArrayView("the old calendar")).written);
    const SafeFileResult result = writeFileSafely(target, big);
    EXPECT_FALSE(result.written);
    EXPECT_FALSE(result.notRegularFile);
    // The reason is the system's text for ENOSPC, and safeFileError puts the target name and "
    // could not be written: " in front of it.
    EXPECT_EQ(result.reason, QStringLiteral("No space left on device"));
    EXPECT_EQ(contents(target), "the old calendar");
    EXPECT_EQ(disk.entries(), QStringList{QStringLiteral("cal.pdf")});
    EXPECT_EQ(safeFileError(target, result),
              target + QStringLiteral(" could not be written: No space left on device"));
}

TEST_F(SafeFileTest, AFileSizeLimitActsAsAFullDiskAnywhere) {
    const QString target = path(QStringLiteral("entry.dat"));
    ASSERT_TRUE(writeFileSafely(target, QByteArrayView("old")).written);
    SafeFileResult result;
    {
        // The block bounds the limit's lifetime, so only this write runs under it. The write then
        // fails with the EFBIG text "File too large" on any file system, not just a small one.
        const FileSizeLimit limit(4096);
        result = writeFileSafely(target, big);
    }
    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.reason, QStringLiteral("File too large"));
    EXPECT_EQ(contents(target), "old");
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("entry.dat")});
}

TEST_F(SafeFileTest, AFileWrittenInPiecesAppearsOnlyWhenFinished) {
    const QString target = path(QStringLiteral("fishing.ics"));
    ASSERT_TRUE(writeFileSafely(target, QByteArrayView("the old calendar")).written);
    {
        // The writer takes the content in pieces, and the target changes only after a successful
        // finish.
        SafeFileWriter writer(target);
        EXPECT_TRUE(writer.write(QByteArrayView("BEGIN:VCALENDAR\r\n")));
        EXPECT_TRUE(writer.write(QByteArrayView("END:VCALENDAR\r\n")));
        // Not finished: left behind, it is removed and the old file stays.
        EXPECT_EQ(entries(dir.path()).size(), 2);
        EXPECT_EQ(contents(target), "the old calendar");
    }
    // Once the writer is destroyed without finish, only the old file is left.
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("fishing.ics")});
    EXPECT_EQ(contents(target), "the old calendar");

    SafeFileWriter writer(target);
    // 1000 pieces of 10 bytes give 10000 bytes, compared whole after finish.
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(writer.write(QByteArrayView("0123456789")));
    }
    ASSERT_TRUE(writer.finish().written);
    EXPECT_EQ(contents(target), QByteArray("0123456789").repeated(1000));
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("fishing.ics")});

    // A piece that fails ends the writing; finishing then tells why and keeps the old file.
    SafeFileResult result;
    {
        const FileSizeLimit limit(4096);
        SafeFileWriter limited(target);
        EXPECT_TRUE(limited.write(QByteArrayView("small")));
        // After one piece fails, even a small piece returns false, and finish reports the first
        // failure's reason.
        EXPECT_FALSE(limited.write(big));
        EXPECT_FALSE(limited.write(QByteArrayView("more")));
        result = limited.finish();
    }
    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.reason, QStringLiteral("File too large"));
    EXPECT_EQ(contents(target), QByteArray("0123456789").repeated(1000));
    EXPECT_EQ(entries(dir.path()), QStringList{QStringLiteral("fishing.ics")});
}

// Each name is taken by something other than a regular file: a FIFO, a folder, a link to the FIFO
// and a dangling link. A device node is added when it can be made.
TEST_F(SafeFileTest, NamesTakenByAnythingButARegularFileAreRefusedAndLeftAlone) {
    const QString fifo = path(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString folder = path(QStringLiteral("folder"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString linkToFifo = path(QStringLiteral("link-to-fifo"));
    ASSERT_TRUE(QFile::link(fifo, linkToFifo));
    const QString dangling = path(QStringLiteral("dangling"));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("nothing")), dangling));
    QStringList refused = {fifo, folder, linkToFifo, dangling};
    // A device node of its own (the null device's numbers), never one under /dev.
    const QString device = path(QStringLiteral("device"));
    // mknod of a character device usually needs privilege. When it fails, the device is simply
    // left out of the checked names.
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        refused.append(device);
    }
    for (const QString& name : refused) {
        const SafeFileResult result = writeFileSafely(name, QByteArrayView("%PDF-"));
        EXPECT_FALSE(result.written) << name.toStdString();
        EXPECT_TRUE(result.notRegularFile) << name.toStdString();
        // The same refusal text is expected for every kind, with notRegularFile set.
        EXPECT_EQ(result.reason, QStringLiteral("It is not a regular file.")) << name.toStdString();
    }
    // Every object is afterwards still what it was, so the refusal happened before anything was
    // replaced.
    EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(QFileInfo(linkToFifo).isSymLink());
    EXPECT_TRUE(QFileInfo(dangling).isSymLink());
    // Writing through the dangling link must not create the file it points to.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("nothing"))));
    EXPECT_TRUE(QDir(folder).isEmpty());
}

// A regular file made read-only (0444) is refused both by its own name and through a link.
// notRegularFile stays false because the file is regular.
TEST_F(SafeFileTest, AReadOnlyFileIsRefusedAndKeptEvenThroughALink) {
    const QString kept = path(QStringLiteral("kept.ics"));
    ASSERT_TRUE(writeFileSafely(kept, QByteArrayView("BEGIN:VCALENDAR")).written);
    ASSERT_EQ(::chmod(QFile::encodeName(kept).constData(), 0444), 0);
    const QString link = path(QStringLiteral("link.ics"));
    ASSERT_TRUE(QFile::link(kept, link));
    for (const QString& name : {kept, link}) {
        const SafeFileResult result = writeFileSafely(name, QByteArrayView("replaced"));
        EXPECT_FALSE(result.written) << name.toStdString();
        EXPECT_FALSE(result.notRegularFile);
        // Compared with the system's message for EACCES rather than a fixed string, so the
        // expectation follows the locale.
        EXPECT_EQ(result.reason, QString::fromLocal8Bit(std::strerror(EACCES))) << name.toStdString();
    }
    EXPECT_EQ(contents(kept), "BEGIN:VCALENDAR");
    // No temporary file is left, and the link was not replaced by a regular file.
    EXPECT_EQ(entries(dir.path()), (QStringList{QStringLiteral("kept.ics"), QStringLiteral("link.ics")}));
}

TEST_F(SafeFileTest, AProgramStoppedByASignalWhileWritingLeavesNoNewFile) {
    // For each signal, a child starts a write and raises the signal before finishing. The parent
    // checks that the child died of that very signal and left nothing in the folder.
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
        const QByteArray target = QFile::encodeName(path(QStringLiteral("year.ics")));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Set up before the writer exists, so the test expects that a signal arriving
            // mid-write leaves no temporary file and still ends the process with that signal.
            temporary_files::removeOnSignals();
            SafeFileWriter writer(target);
            writer.write(QByteArrayView("BEGIN:VCALENDAR\r\n"));
            ::raise(signalNumber);
            ::_exit(0); // not reached
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalNumber) << signalNumber;
        // Empty: year.ics was never created and the temporary file is gone.
        EXPECT_EQ(entries(dir.path()), QStringList()) << signalNumber;
    }
}

TEST_F(SafeFileTest, NewFilesLeftByAProgramThatWasKilledAreClearedByTheNextWrite) {
    // A process that has ended: its id names no running process any more.
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) {
        ::_exit(0);
    }
    // Reaping the child means its id no longer names even a zombie.
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    // The three names follow .<target>.<pid>-<tag>.part. One is by the dead id for year.ics, one
    // by this running process for year.ics, and one by the dead id for another target.
    const QString stale = QStringLiteral(".year.ics.%1-1f2e.part").arg(gone);
    const QString running = QStringLiteral(".year.ics.%1-3c4d.part").arg(::getpid());
    const QString otherName = QStringLiteral(".month.ics.%1-5e6f.part").arg(gone);
    for (const QString& name : {stale, running, otherName}) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("half a calendar");
    }
    // The write to year.ics is the step expected to clear the stale file.
    ASSERT_TRUE(writeFileSafely(path(QStringLiteral("year.ics")), QByteArrayView("BEGIN:VCALENDAR")).written);
    // Only the dead writer's file of this very name goes; a running writer's and another name's stay.
    EXPECT_EQ(entries(dir.path()), (QStringList{otherName, running, QStringLiteral("year.ics")}));
}

// Writing through a link to a regular file updates the file it points to, and link.pdf stays a
// symlink rather than becoming a regular file.
TEST_F(SafeFileTest, ALinkToAFileIsWrittenThroughAndStaysALink) {
    const QString real = path(QStringLiteral("real.pdf"));
    writePlain(real, "old");
    const QString link = path(QStringLiteral("link.pdf"));
    ASSERT_TRUE(QFile::link(real, link));
    ASSERT_TRUE(writeFileSafely(link, QByteArrayView("new")).written);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contents(real), "new");
}

TEST_F(SafeFileTest, ANameThatIsNotUtf8IsWrittenByteForByte) {
    // Built as raw bytes with 0xff, which is not valid UTF-8, so the byte-name path is used and no
    // QString conversion takes place.
    const QByteArray name = QFile::encodeName(dir.path()) + "/n\xff.pdf";
    ASSERT_TRUE(writeFileSafely(name, QByteArrayView("bytes")).written);
    EXPECT_EQ(contents(name), "bytes");
    struct stat info {};
    EXPECT_EQ(::stat(name.constData(), &info), 0) << "the file has exactly the name given";
    // The same name with the U+FFFD replacement bytes in place of 0xff must not exist, which shows
    // the name was not passed through a decoder.
    const QByteArray replaced = QFile::encodeName(dir.path()) + "/n\xef\xbf\xbd.pdf";
    EXPECT_NE(::stat(replaced.constData(), &info), 0) << "no file under a name with U+FFFD";
    ::unlink(name.constData()); // QTemporaryDir could not remove it by its name
}

// A missing parent folder fails with the ENOENT text. An empty byte name fails with some non-empty
// reason. Neither leaves anything in the folder.
TEST_F(SafeFileTest, AMissingFolderOrAnEmptyNameIsAFailureWithAReason) {
    const SafeFileResult missing =
        writeFileSafely(path(QStringLiteral("no/such/a.txt")), QByteArrayView("x"));
    EXPECT_FALSE(missing.written);
    EXPECT_EQ(missing.reason, QStringLiteral("No such file or directory"));
    const SafeFileResult empty = writeFileSafely(QByteArray(), QByteArrayView("x"));
    EXPECT_FALSE(empty.written);
    EXPECT_FALSE(empty.reason.isEmpty());
    EXPECT_TRUE(entries(dir.path()).isEmpty());
}
