#include "unreadable_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>
#include <filesystem>
#include <system_error>

namespace unreadable_settings {

namespace {

QString contentReason(const QByteArray& bytes) {
    if (bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff")) {
        return QStringLiteral("it is UTF-16 text, not UTF-8");
    }
    if (bytes.contains('\0')) {
        return QStringLiteral("it holds NUL bytes: it is not a text file");
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    [[maybe_unused]] const QString decoded = utf8(bytes); // decoding is what sets the error
    if (utf8.hasError()) {
        // Qt would read every such byte as the same replacement character: two names that differ
        // only there would become one, and writing the file back would lose the other.
        return QStringLiteral("it is not UTF-8 text");
    }
    return {};
}

} // namespace

QString reasonFor(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return {}; // made on the first write
    }
    if (info.isDir()) {
        return QStringLiteral("it is a folder, not a file");
    }
    if (!info.isFile()) {
        return QStringLiteral("it is not a regular file");
    }
    if (info.size() > kLargestFileBytes) {
        return QStringLiteral("it is %1 bytes long, far more than a settings file").arg(info.size());
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("it cannot be opened: %1").arg(file.errorString());
    }
    if (const QString reason = contentReason(file.read(kLargestFileBytes + 1)); !reason.isEmpty()) {
        return reason;
    }
    const QSettings parsed(path, QSettings::IniFormat);
    if (parsed.status() == QSettings::FormatError) {
        return QStringLiteral("its lines are not all sections and key=value pairs");
    }
    return {};
}

SetAsideFile setAside(const QString& path, const QString& reason, const QDateTime& now) {
    SetAsideFile result{path, reason, {}, {}};
    const QString stem =
        path + QStringLiteral(".unreadable-") + now.toString(QStringLiteral("yyyyMMdd-HHmm"));
    QString copy = stem;
    for (int n = 2; QFileInfo::exists(copy) || QFileInfo(copy).isSymLink(); ++n) {
        copy = stem + QLatin1Char('-') + QString::number(n);
    }
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(path).toStdString(), QFile::encodeName(copy).toStdString(),
                            error);
    if (error) {
        result.error = QString::fromStdString(error.message());
    } else {
        result.copy = copy;
    }
    return result;
}

QString noteFor(const SetAsideFile& file, const QString& program) {
    const QString head = QStringLiteral("The settings file\n%1\ncould not be read: %2.")
                             .arg(QDir::toNativeSeparators(file.file), file.reason);
    if (file.error.isEmpty()) {
        return head + QStringLiteral("\n\nIt has been set aside unchanged as\n%1\nso that nothing in it is "
                                     "lost, and %2 starts without the settings it held.")
                          .arg(QDir::toNativeSeparators(file.copy), program);
    }
    return head + QStringLiteral("\n\nIt could not be set aside (%1), so %2 leaves it as it is and does not "
                                 "save its settings there in this run.")
                      .arg(file.error, program);
}

} // namespace unreadable_settings
