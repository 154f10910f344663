#pragma once

#include <QDateTime>
#include <QString>

/// A settings file that could not be read as it is, and where it was put.
struct SetAsideFile {
    QString file;   ///< the settings file's own name
    QString reason; ///< why it could not be read ("it is not UTF-8 text")
    QString copy;   ///< where it is now, unchanged; empty when it could not be moved
    QString error;  ///< why it could not be moved; empty when it was
};

namespace unreadable_settings {

/// Larger than any settings file the programs write by far: such a file is not read at all.
constexpr qint64 kLargestFileBytes = 1024 * 1024;

/// Why the INI file at `path` cannot be read faithfully, as a phrase for a message ("it is not
/// UTF-8 text"); empty when it can be, or when there is no such file. A folder or another
/// non-regular file is never opened (a FIFO would block), an oversized one never read. Text that is
/// not UTF-8 (names in another encoding would be merged into one), NUL bytes, UTF-16 and anything
/// Qt's INI reader reports as malformed all count as unreadable.
QString reasonFor(const QString& path);

/// Renames the file (or whatever is) at `path` beside itself as "<name>.unreadable-<yyyyMMdd-HHmm>",
/// with "-2", "-3"... when that name is taken, never replacing anything. `reason` is carried into
/// the result.
SetAsideFile setAside(const QString& path, const QString& reason, const QDateTime& now);

/// What a program tells the user about a file it set aside (or could not), `program` being the
/// program's name.
QString noteFor(const SetAsideFile& file, const QString& program);

} // namespace unreadable_settings
