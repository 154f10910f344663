/*
 * Decides which zone names the system's tz database holds, and lists them. A name passes when Qt
 * lists it, or when it looks like a plain relative name and a file of that name sits in one of the
 * zone folders. The list joins Qt's names with the compact source's zone and link names that pass
 * the same test.
 */
#include "zone_names.h"

#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <algorithm>

namespace {

// The folders Qt reads zone files from on this platform.
constexpr const char* kZoneFolders[] = {"/usr/share/zoneinfo/", "/usr/lib/zoneinfo/",
                                        "/usr/share/lib/zoneinfo/"};

// Only letters, digits and / _ - + pass, with no leading, trailing or doubled slash, so
// "/etc/localtime" or "../x" never reaches the file check.
bool nameLike(const QByteArray& id) {
    const bool characters = std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
               c == '_' || c == '-' || c == '+';
    });
    return characters && !id.isEmpty() && !id.startsWith('/') && !id.endsWith('/') && !id.contains("//");
}

// The zone ("Z name ...") and link ("L target name") names of the database's compact source, which
// Debian's tzdata installs beside the zone files.
QStringList namesInCompactSource() {
    QStringList names;
    for (const char* folder : kZoneFolders) {
        QFile source(QString::fromLatin1(folder) + QStringLiteral("tzdata.zi"));
        if (!source.open(QIODevice::ReadOnly)) {
            continue;
        }
        while (!source.atEnd()) {
            // simplified() collapses runs of whitespace, so split(' ') yields clean words.
            const QList<QByteArray> words = source.readLine().simplified().split(' ');
            if (words.size() >= 2 && words[0] == "Z") {
                names.append(QString::fromLatin1(words[1]));
            } else if (words.size() >= 3 && words[0] == "L") {
                names.append(QString::fromLatin1(words[2]));
            }
        }
        // Only the first folder whose file opens is read.
        break;
    }
    return names;
}

} // namespace

bool zoneDatabaseHolds(const QByteArray& ianaId) {
    if (QTimeZone::isTimeZoneIdAvailable(ianaId)) {
        return true;
    }
    if (!nameLike(ianaId)) {
        return false;
    }
    return std::any_of(std::begin(kZoneFolders), std::end(kZoneFolders), [&ianaId](const char* folder) {
        return QFileInfo(QString::fromLatin1(QByteArray(folder) + ianaId)).isFile();
    });
}

QStringList zoneDatabaseNames() {
    QStringList names;
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
        names.append(QString::fromLatin1(id));
    }
    for (const QString& name : namesInCompactSource()) {
        // Source names still face the file check, so a name with no zone file is dropped.
        if (zoneDatabaseHolds(name.toLatin1())) {
            names.append(name);
        }
    }
    names.sort();
    // A name found both in Qt's list and in the source is kept once.
    names.removeDuplicates();
    return names;
}
