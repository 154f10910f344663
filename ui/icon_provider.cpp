/*
 * Maps picture numbers to SVG resources and draws them. exists() bounds the two numbered ranges,
 * resourcePath() builds a path only for those, and pixmap() and icon() both refuse unknown numbers
 * before handing that path to SvgIconEngine.
 */
#include "icon_provider.h"

#include "svg_icon_engine.h"

#include <QWidget>
#include <cmath>

bool IconProvider::exists(int id) {
    return (id >= kFirstMoonPicture && id <= kLastMoonPicture) ||
           (id >= kFirstRatingPicture && id <= kLastRatingPicture);
}

QString IconProvider::resourcePath(int id) {
    if (!exists(id)) {
        return {};
    }
    return QStringLiteral(":/icons/%1.svg").arg(id);
}

QPixmap IconProvider::pixmap(int id, QSize size, qreal devicePixelRatio) {
    if (!exists(id) || size.isEmpty() || !(devicePixelRatio > 0)) {
        return {};
    }
    // The size is rounded up into device pixels, so the drawing never comes out smaller than its
    // place: 13x13 at ratio 1.25 asks for 17x17 pixels (16.25 rounded up).
    const QSize pixels(static_cast<int>(std::ceil(size.width() * devicePixelRatio)),
                       static_cast<int>(std::ceil(size.height() * devicePixelRatio)));
    QPixmap picture = SvgIconEngine::render(resourcePath(id), pixels);
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

QPixmap IconProvider::pixmap(int id, QSize size, const QWidget* shownOn) {
    // Without a widget, the picture is drawn at ratio 1.
    return pixmap(id, size, shownOn != nullptr ? shownOn->devicePixelRatioF() : 1.0);
}

QIcon IconProvider::icon(int id) {
    if (!exists(id)) {
        return {};
    }
    return QIcon(new SvgIconEngine(resourcePath(id)));
}

QString IconProvider::applicationIconPath() {
    return QStringLiteral(":/application/biteclock.svg");
}

QIcon IconProvider::applicationIcon() {
    return QIcon(new SvgIconEngine(applicationIconPath()));
}
