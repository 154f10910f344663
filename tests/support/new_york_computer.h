#pragma once

#include "qt_time_zone_source.h"

#include <QDateTime>
#include <QTimeZone>

/// Winter in New York: a computer keeping New York time, its offset today -5.
inline const QtTimeZoneSource& newYorkComputer() {
    static const QtTimeZoneSource source(QTimeZone("America/New_York"),
                                         QDateTime(QDate(2026, 12, 9), QTime(12, 0), Qt::UTC));
    return source;
}
