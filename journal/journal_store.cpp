/*
 * Keeps journal entries as files named "jour<number>.dat" in one folder, using journal_file's text
 * format for their contents. read checks the name with lstat and opens it with O_NOFOLLOW, so a
 * link is reported, never followed; save refuses a link and hands the encoded bytes to
 * writeFileSafely. list scans the folder for exactly the names fileName produces, and
 * moveToDeleted and restoreDeleted move files into and out of a "deleted" subfolder without ever
 * replacing an existing file.
 */
#include "journal_store.h"

#include "entry_number.h"
#include "file_move.h"
#include "journal_file.h"
#include "safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

JournalStore::JournalStore(QString folder)
    : folder_(std::move(folder)) {}

QString JournalStore::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/journal");
}

QString JournalStore::fileName(int number) {
    // No padding: entry 7 is "jour7.dat" and entry 123 is "jour123.dat".
    return QStringLiteral("jour%1.dat").arg(number);
}

QString JournalStore::filePath(int number) const {
    return QDir(folder_).filePath(fileName(number));
}

namespace {

QString systemError(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

/// What a link under an entry's name is, for the message that it is not read or written.
QString linkDescription(const QByteArray& path) {
    std::array<char, 4096> target{};
    // readlink does not add a terminator, so only the returned length is used.
    const ssize_t length = ::readlink(path.constData(), target.data(), target.size());
    const QString where =
        length < 0 ? QStringLiteral("?") : QFile::decodeName(QByteArray(target.data(), length));
    struct stat pointed {};
    // stat follows the link, so success means its target exists; any failure other than a loop is
    // worded as the target not being there.
    if (::stat(path.constData(), &pointed) == 0) {
        return QStringLiteral("It is a link to %1; the journal reads and writes only its own files.")
            .arg(where);
    }
    if (errno == ELOOP) {
        return QStringLiteral("It is a link to %1, which leads round in a loop.").arg(where);
    }
    return QStringLiteral("It is a link to %1, which is not there.").arg(where);
}

} // namespace

// A missing file or folder returns the result as constructed, with no error, which marks the end
// of the journal.
JournalStore::ReadResult JournalStore::read(int number) const {
    ReadResult result;
    const QByteArray path = QFile::encodeName(filePath(number));
    struct stat entry {};
    if (::lstat(path.constData(), &entry) != 0) {
        // No file, or no folder for it: the normal end of the journal.
        if (errno != ENOENT && errno != ENOTDIR) {
            result.status = ReadStatus::Unreadable;
            result.error = systemError(errno);
        }
        return result;
    }
    if (S_ISLNK(entry.st_mode)) {
        result.status = ReadStatus::Link;
        result.error = linkDescription(path);
        return result;
    }
    // Set ahead so each early return below carries Unreadable unless it changes the status.
    result.status = ReadStatus::Unreadable;
    // A folder, a pipe or a device under the entry's name would block or make no sense.
    if (!S_ISREG(entry.st_mode)) {
        result.error = QStringLiteral("It is not an ordinary file.");
        return result;
    }
    // Never through a link put there since the look above, and never blocking on a pipe.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP) {
            result.status = ReadStatus::Link;
            result.error = linkDescription(path);
        } else {
            result.error = systemError(errno);
        }
        return result;
    }
    QFile file;
    // fstat checks the opened descriptor itself, so a name swapped for something else between
    // lstat and open is still refused.
    if (struct stat opened{}; ::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        result.error = QStringLiteral("It is not an ordinary file.");
        return result;
    }
    // With AutoCloseHandle the QFile closes the descriptor when done; only a failed open leaves it
    // to be closed here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        result.error = file.errorString();
        return result;
    }
    // One byte more than the limit tells an oversized file apart: with a limit of N, any file of N
    // + 1 bytes or more yields N + 1 bytes and is marked TooLarge, and only its first N are
    // parsed.
    const QByteArray bytes = file.read(static_cast<qint64>(biteclock::kJournalFileMaxBytes) + 1);
    if (file.error() != QFileDevice::NoError) {
        result.error = file.errorString();
        return result;
    }
    const bool tooLarge = static_cast<std::size_t>(bytes.size()) > biteclock::kJournalFileMaxBytes;
    const qsizetype used = tooLarge ? static_cast<qsizetype>(biteclock::kJournalFileMaxBytes) : bytes.size();
    const biteclock::JournalFileRead read =
        biteclock::readJournalFile(std::string_view(bytes.constData(), static_cast<std::size_t>(used)));
    // The entry is returned even for a damaged or oversized file, holding whatever items were
    // read.
    result.entry = read.entry;
    if (tooLarge) {
        result.status = ReadStatus::TooLarge;
    } else {
        result.status = read.complete ? ReadStatus::Read : ReadStatus::Damaged;
    }
    return result;
}

JournalStore::SaveResult JournalStore::save(int number, const biteclock::JournalEntry& entry) const {
    SaveResult result;
    if (!QDir().mkpath(folder_)) {
        result.error = QStringLiteral("The folder could not be created.");
        return result;
    }
    const QByteArray path = QFile::encodeName(filePath(number));
    // A link at the entry's name is left alone and flagged with refusedLink, so nothing is written
    // through it.
    if (struct stat name{}; ::lstat(path.constData(), &name) == 0 && S_ISLNK(name.st_mode)) {
        result.refusedLink = true;
        result.error = linkDescription(path) + QStringLiteral(" It was left as it is.");
        return result;
    }
    const std::string bytes = biteclock::writeJournalFile(entry);
    const SafeFileResult written =
        writeFileSafely(filePath(number), QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!written.written) {
        result.error = written.reason;
        return result;
    }
    result.saved = true;
    return result;
}

int JournalStore::lastEntryNumber() const {
    const std::vector<int> numbers = list().numbers;
    // 0 both for an empty journal and when the listing fails, since list then drops its numbers.
    return numbers.empty() ? 0 : numbers.back();
}

JournalStore::Listing JournalStore::list() const {
    Listing listing;
    const QByteArray path = QFile::encodeName(folder_);
    struct stat folder {};
    // A missing folder is a journal with no entries, not an error.
    if (::lstat(path.constData(), &folder) != 0) {
        // Not there (yet): a journal with no entries.
        if (errno != ENOENT && errno != ENOTDIR) {
            listing.error = systemError(errno);
        }
        return listing;
    }
    DIR* dir = ::opendir(path.constData());
    if (dir == nullptr) {
        listing.error = systemError(errno);
        return listing;
    }
    for (;;) {
        // readdir returns null both at the end and on failure; errno, cleared first, tells them
        // apart.
        errno = 0;
        const dirent* item = ::readdir(dir);
        if (item == nullptr) {
            if (errno != 0) {
                listing.error = systemError(errno);
            }
            break;
        }
        const std::string_view name(item->d_name);
        // "jour" and ".dat" make 8 characters, so at least 9 leaves room for a number.
        if (name.size() < 9 || name.substr(0, 4) != "jour" || name.substr(name.size() - 4) != ".dat") {
            continue;
        }
        // Only the names the journal writes: "jour007.dat" is not entry 7's file.
        const auto number = parseEntryNumber(QString::fromLatin1(name.substr(4, name.size() - 8)));
        // The number is parsed and its name rebuilt; only a byte-for-byte match counts as an
        // entry.
        if (number && fileName(*number).toLatin1() == QByteArrayView(name)) {
            listing.numbers.push_back(*number);
        }
    }
    ::closedir(dir);
    if (!listing.error.isEmpty()) {
        // After a read error the partial list is dropped, so callers never act on half a folder.
        listing.numbers.clear();
    }
    // Ascending, so lastEntryNumber can take the last one.
    std::sort(listing.numbers.begin(), listing.numbers.end());
    return listing;
}

QString JournalStore::deletedFolder() const {
    return QDir(folder_).filePath(QStringLiteral("deleted"));
}

namespace {

/// The name a put-away file takes: the entry's own name, then "jour5-2.dat", "jour5-3.dat"...
QString deletedName(int number, int attempt) {
    if (attempt == 1) {
        return JournalStore::fileName(number);
    }
    return QStringLiteral("jour%1-%2.dat").arg(number).arg(attempt);
}

// Names tried before giving up: a folder with this many put-away copies of one entry is not one the
// program made.
constexpr int kMaxDeletedNames = 10000;

bool nameTaken(const QString& path) {
    const QFileInfo info(path);
    // QFileInfo::exists follows links and reports false for a dangling one; isSymLink still counts
    // that name as taken.
    return info.exists() || info.isSymLink();
}

} // namespace

JournalStore::MoveResult JournalStore::moveToDeleted(int number) const {
    MoveResult result;
    const QFileInfo info(filePath(number));
    if (!nameTaken(info.filePath())) {
        result.error = QStringLiteral("Entry %1 has no file.").arg(number);
        return result;
    }
    if (info.isDir()) {
        result.error = QStringLiteral("%1 is a folder, not an entry file.").arg(info.filePath());
        return result;
    }
    const QString deleted = deletedFolder();
    if (!QDir().mkpath(deleted)) {
        result.error = QStringLiteral("The folder %1 could not be created.").arg(deleted);
        return result;
    }
    // Names are tried in order: "jour5.dat", "jour5-2.dat" and so on up to kMaxDeletedNames.
    for (int attempt = 1; attempt <= kMaxDeletedNames; ++attempt) {
        const QString target = QDir(deleted).filePath(deletedName(number, attempt));
        if (nameTaken(target)) {
            continue;
        }
        const FileMoveResult move = moveFileWithoutReplacing(info.filePath(), target);
        if (move.moved) {
            result.moved = true;
            result.deletedPath = target;
            return result;
        }
        // Taken since the test above: the next name.
        if (!move.targetTaken) {
            result.error = move.reason;
            return result;
        }
    }
    result.error =
        QStringLiteral("The folder %1 has no free name left for entry %2.").arg(deleted).arg(number);
    return result;
}

JournalStore::MoveResult JournalStore::restoreDeleted(int number, const QString& deletedPath) const {
    MoveResult result;
    const QFileInfo put(deletedPath);
    // Only what moveToDeleted put away comes back: a file directly inside the deleted folder.
    const QString putFolder = QFileInfo(put.absolutePath()).canonicalFilePath();
    if (putFolder.isEmpty() || putFolder != QFileInfo(deletedFolder()).canonicalFilePath() || put.isDir() ||
        !nameTaken(put.filePath())) {
        result.error = QStringLiteral("%1 is not a file in the journal's deleted folder.").arg(deletedPath);
        return result;
    }
    const QString target = filePath(number);
    const QString again = QStringLiteral("Entry %1 has a file again; it was not replaced.").arg(number);
    if (nameTaken(target)) {
        result.error = again;
        return result;
    }
    const FileMoveResult move = moveFileWithoutReplacing(put.filePath(), target);
    if (!move.moved) {
        // A name taken between the check and the move gets the same message as one taken before
        // it.
        result.error = move.targetTaken ? again : move.reason;
        return result;
    }
    result.moved = true;
    // The path the file was moved from, as given.
    result.deletedPath = put.filePath();
    return result;
}
