#pragma once

#include <QByteArray>
#include <QStringList>

/// Whether the system's zone database holds the name: Qt's zones and also the links ("US/Eastern",
/// "Europe/Kiev") and the Etc zones ("Etc/GMT+5", "GMT") that Qt's list of available zones leaves
/// out. A path or a POSIX rule string is never taken for a name.
bool zoneDatabaseHolds(const QByteArray& ianaId);

/// Every zone name the system's zone database holds, links and Etc zones included, sorted.
QStringList zoneDatabaseNames();
