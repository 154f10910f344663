#pragma once

#include <QColor>

/// How far apart two colours read, by the relative luminance of sRGB colours: 1 (the same) to 21
/// (black on white). Text wants 4.5 against what lies behind it, lines and shapes 3.
namespace colour_contrast {

constexpr double kText = 4.5;
constexpr double kGraphics = 3.0;

/// The colour's relative luminance, 0 (black) to 1 (white); alpha is ignored.
double luminance(const QColor& colour);

/// The contrast ratio of two opaque colours, 1 to 21, the same either way round.
double ratio(const QColor& first, const QColor& second);

/// A see-through colour as it shows over an opaque background.
QColor over(const QColor& colour, const QColor& background);

/// `preferred` (laid over `background`) when it reaches `minimum` against it; otherwise the colour
/// moved towards white or black, whichever the background allows more of, just far enough to reach
/// it (or as far as it goes). The result is opaque.
QColor readableOn(const QColor& preferred, const QColor& background, double minimum = kText);

/// Black or white, whichever reads better on `background`.
QColor blackOrWhiteOn(const QColor& background);

/// The colour `share` (0 to 1) of the way from `from` to `to`.
QColor mixed(const QColor& from, const QColor& to, double share);

} // namespace colour_contrast
