// The day view's tides: the day's high and low waters, the station they are for, and the day timeline.
#include "day_timeline.h"
#include "day_timeline_feed.h"
#include "day_view.h"
#include "muted_label.h"

#include <QGroupBox>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

namespace {

/// The most high and low waters a day has (two of each, and one more around a day's end).
constexpr int kMostTideLines = 5;

/// A station's line runs long: it is broken after commas into lines of about this many characters.
constexpr qsizetype kStationLineChars = 32;

/// `text` broken after its commas so that no line runs past `chars` where a comma allows it.
QString brokenAtCommas(const QString& text, qsizetype chars) {
    const QStringList parts = text.split(QStringLiteral(", "));
    QString out;
    qsizetype lineLength = 0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString piece = i + 1 < parts.size() ? parts[i] + QLatin1Char(',') : parts[i];
        if (lineLength > 0 && lineLength + 1 + piece.size() > chars) {
            out += QLatin1Char('\n');
            lineLength = 0;
        } else if (lineLength > 0) {
            out += QLatin1Char(' ');
            ++lineLength;
        }
        out += piece;
        lineLength += piece.size();
    }
    return out;
}

} // namespace

void DayView::buildTides(QWidget* parent) {
    tidesFrame = new QGroupBox(QObject::tr("Tides"), parent);
    auto* tides = new QVBoxLayout(tidesFrame);
    tideTimes = new QLabel(tidesFrame);
    tideTimes->setAccessibleName(QObject::tr("High and low waters"));
    tideTimes->setTextInteractionFlags(Qt::NoTextInteraction);
    tideTimes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tideStation = new QLabel(tidesFrame);
    tideStation->setAccessibleName(QObject::tr("Tide station"));
    // A station's name can be long; it is broken into lines (see brokenAtCommas) rather than widening
    // the day's column. Not word wrap: a label that wraps has no height of its own for the window's
    // size hint.
    tideFootnote = new MutedLabel(tidesFrame);
    tideFootnote->setText(QObject::tr("Not for navigation"));
    tideFootnote->setAccessibleName(QObject::tr("Tide footnote"));
    tides->addWidget(tideTimes);
    tides->addWidget(tideStation);
    tides->addWidget(tideFootnote);
    tidesFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    timeline = new DayTimeline(parent);
    timeline->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void DayView::showTides(const biteclock::AlmanacDay& day, const QString& tideNote) {
    const std::optional<biteclock::TideDay>& tides = day.tideDay;
    const QString missing = missingTidesText(tides, tideNote);
    QStringList lines;
    if (tides && missing.isEmpty()) {
        for (const biteclock::TideEvent& event : tides->events) {
            lines.append(tideEventLine(event, day.observer.zoneOffsetHours, day.designators()));
        }
    }
    if (!missing.isEmpty()) {
        lines.append(missing);
    }
    tideTimes->setText(lines.join(QLatin1Char('\n')));
    // The frame keeps one height from day to day, whatever the number of tides.
    tideTimes->setMinimumHeight(tideTimes->fontMetrics().lineSpacing() * kMostTideLines);
    tideStation->setText(tides ? brokenAtCommas(tideStationLine(tides->place), kStationLineChars)
                               : QString());
    tideStation->setVisible(tides.has_value());
    tideFootnote->setVisible(tides.has_value());
}

void DayView::showTimeline(const DayTimelineData& data) {
    timeline->setData(data);
}
