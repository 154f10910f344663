#pragma once

#include <QIconEngine>
#include <QString>

/// An icon drawn from a vector image at whatever size and device pixel ratio it is asked for, so
/// that it is sharp in a menu, a window's title bar or a tray at any scale.
class SvgIconEngine : public QIconEngine {
public:
    /// `path` names the image, usually a resource (":/icons/100.svg").
    explicit SvgIconEngine(QString path);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

    /// The image drawn into a transparent square of `size` device pixels.
    static QPixmap render(const QString& path, const QSize& size);

private:
    QString path_;
};
