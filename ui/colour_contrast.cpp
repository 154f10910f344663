#include "colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace colour_contrast {

namespace {

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

} // namespace

double luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double ratio(const QColor& first, const QColor& second) {
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor mixed(const QColor& from, const QColor& to, double share) {
    const double s = std::clamp(share, 0.0, 1.0);
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * s),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * s),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * s));
}

QColor over(const QColor& colour, const QColor& background) {
    QColor opaque = mixed(background, colour, colour.alphaF());
    opaque.setAlpha(255);
    return opaque;
}

QColor blackOrWhiteOn(const QColor& background) {
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ratio(black, background) >= ratio(white, background) ? black : white;
}

QColor readableOn(const QColor& preferred, const QColor& background, double minimum) {
    const QColor base = over(background, QColor(Qt::white));
    const QColor start = over(preferred, base);
    if (ratio(start, base) >= minimum) {
        return start;
    }
    // Further the way the colour already leans from the background keeps its look; when that end
    // cannot reach the minimum, the other end is taken from the background itself.
    const bool lighter = luminance(start) >= luminance(base);
    const QColor sameSide(lighter ? Qt::white : Qt::black);
    const QColor otherSide(lighter ? Qt::black : Qt::white);
    QColor from = start;
    QColor to = sameSide;
    if (ratio(sameSide, base) < minimum * 1.01) {
        from = base;
        to = ratio(otherSide, base) > ratio(sameSide, base) ? otherSide : sameSide;
        if (ratio(to, base) < minimum * 1.01) {
            return to;
        }
    }
    // On this way the ratio only grows: halve the step until the least move that reaches it is found.
    // A little to spare, so that the colour still reaches it in 8 bits per channel.
    const double target = minimum * 1.01;
    double low = 0;
    double high = 1;
    for (int step = 0; step < 20; ++step) {
        const double middle = (low + high) / 2;
        (ratio(mixed(from, to, middle), base) >= target ? high : low) = middle;
    }
    return QColor(mixed(from, to, high).rgb());
}

} // namespace colour_contrast
