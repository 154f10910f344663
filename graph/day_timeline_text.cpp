/*
 * Writes the timeline's labels and its whole-day description. Clock texts given in the data are
 * used as they are; minuteText formats the fallback minutes. description builds its lines in a
 * fixed order and sorts only a copy of the tide events.
 */
#include "day_timeline_text.h"

#include <QStringList>
#include <algorithm>

namespace day_timeline_text {

namespace {

constexpr int kMinutesPerDay = 1440;

void addPeriods(QStringList& lines, const QString& name,
                const std::array<std::optional<DayTimelineBand>, 2>& periods) {
    for (const std::optional<DayTimelineBand>& period : periods) {
        if (period) {
            // Each present period gets its own line, in array order; absent ones add nothing.
            lines.append(name + QLatin1Char(' ') + bandText(*period));
        }
    }
}

} // namespace

QString minuteText(int minute) {
    const int inDay =
        minute == kMinutesPerDay ? minute : ((minute % kMinutesPerDay) + kMinutesPerDay) % kMinutesPerDay;
    return QStringLiteral("%1:%2")
        .arg(inDay / 60, 2, 10, QLatin1Char('0'))
        .arg(inDay % 60, 2, 10, QLatin1Char('0'));
}

QString heightText(double heightM, double heightScale, const QString& units) {
    const double shown = heightM * heightScale;
    // A height that rounds to zero reads "0.0", not "-0.0".
    return QString::number(std::abs(shown) < 0.05 ? 0.0 : shown, 'f', 1) + QLatin1Char(' ') + units;
}

QString bandText(const DayTimelineBand& band) {
    if (!band.clockText.isEmpty()) {
        return band.clockText;
    }
    return minuteText(band.startMinute) + QLatin1Char('-') + minuteText(band.endMinute);
}

QString tideTimeText(const DayTimelineTide& tide) {
    return tide.clockText.isEmpty() ? minuteText(tide.minute) : tide.clockText;
}

QString description(const DayTimelineData& data) {
    QStringList lines;
    if (!data.caption.isEmpty()) {
        lines.append(data.caption);
    }
    // The no-curve text is listed only while the curve is empty and the text is set; a curve
    // present hides it.
    if (data.tideCurve.empty() && !data.noCurveText.isEmpty()) {
        lines.append(data.noCurveText);
    }
    std::vector<DayTimelineTide> tides = data.tideEvents;
    // A stable sort keeps tides at the same minute in the order the data gave them.
    std::stable_sort(tides.begin(), tides.end(),
                     [](const DayTimelineTide& a, const DayTimelineTide& b) { return a.minute < b.minute; });
    for (const DayTimelineTide& tide : tides) {
        lines.append((tide.isHigh ? QStringLiteral("High water ") : QStringLiteral("Low water ")) +
                     tideTimeText(tide) + QStringLiteral(", ") +
                     heightText(tide.heightM, data.heightScale, data.unitsText));
    }
    addPeriods(lines, QStringLiteral("Major period"), data.majorPeriods);
    addPeriods(lines, QStringLiteral("Minor period"), data.minorPeriods);
    return lines.join(QLatin1Char('\n'));
}

} // namespace day_timeline_text
