#pragma once

// A vector image drawn straight into pixels, as the reference the picture tests compare against.
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QSvgRenderer>

/// The vector image at `path` drawn into `side` x `side` pixels, antialiased, on a transparent field.
inline QImage svgDrawnDirectly(const QString& path, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer(path).render(&painter, QRectF(0, 0, side, side));
    return image;
}
