/*
 * Draws a vector image file at whatever pixel size a QIcon asks for, parsing the file anew on each
 * request. pixmap() and paint() both go through scaledPixmap(), which renders at the given size
 * and, for any mode other than Normal, passes the result through the style's generated icon
 * pixmap. paint() multiplies the target rectangle by the painter device's pixel ratio first. A
 * clone keeps only the path.
 */
#include "svg_icon_engine.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <utility>

SvgIconEngine::SvgIconEngine(QString path)
    : path_(std::move(path)) {}

// An empty size or a file that does not parse gives a null pixmap.
QPixmap SvgIconEngine::render(const QString& path, const QSize& size) {
    if (size.isEmpty()) {
        return {};
    }
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        return {};
    }
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The image is drawn to fill the whole target rectangle.
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return picture;
}

QPixmap SvgIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return scaledPixmap(size, mode, state, 1.0);
}

QPixmap SvgIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State /*state*/,
                                    qreal /*scale*/) {
    // The size is in device pixels already; the icon sets the ratio on what it hands out.
    QPixmap picture = render(path_, size);
    // A style exists only in a widget application; elsewhere the rendered picture is returned
    // unaltered.
    if (mode != QIcon::Normal && !picture.isNull() &&
        qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QStyleOption option;
        option.palette = QApplication::palette();
        picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
    }
    return picture;
}

void SvgIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
    // A 16 by 16 rectangle at ratio 2 renders 32 by 32 pixels; marking the pixmap with ratio 2
    // makes it draw back into the 16 by 16 rectangle.
    QPixmap picture = scaledPixmap(rect.size() * ratio, mode, state, ratio);
    picture.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, picture);
}

// Any size can be rendered, so the size asked for is the size given.
QSize SvgIconEngine::actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) {
    return size;
}

QIconEngine* SvgIconEngine::clone() const {
    return new SvgIconEngine(path_);
}

QString SvgIconEngine::key() const {
    return QStringLiteral("BiteclockSvgIconEngine");
}

// QFile::exists also checks resource paths such as ":/icons/100.svg".
bool SvgIconEngine::isNull() {
    return !QFile::exists(path_);
}
