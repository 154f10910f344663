#pragma once

#include <QColor>
#include <QPalette>

/// The day timeline's colours, taken from the widget's palette so that the timeline reads under a
/// light or a dark desktop palette alike.
struct DayTimelineColours {
    QColor background; ///< around the plot: the window's colour
    QColor text;       ///< the caption, the hour and height labels, 4.5:1 against the background
    QColor muted;      ///< the words shown when there is no curve, 4.5:1 against both shades
    QColor frame;      ///< the plot's outline, 3:1 against the background
    QColor grid;       ///< the 3-hour and height grid, softer than the frame
    QColor day;        ///< the plot while the Sun is up
    QColor night;      ///< the plot while it is down, darker than the day under any palette
    QColor major;      ///< the major periods' bands, see-through, stronger than the minor ones
    QColor minor;      ///< the minor periods' bands, see-through, of another hue
    QColor curve;      ///< the tide curve and its markers, 3:1 against the day's and the night's shade
    QColor now;        ///< the present minute's line, 3:1 against both shades

    /// The colours of a widget palette's active group.
    static DayTimelineColours of(const QPalette& palette);
};
