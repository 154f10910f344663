// The pictures on a screen at twice the scale: a window's labels are drawn at two device pixels to
// the pixel, and the pictures handed to them are drawn from their images at that ratio, so that
// they are as sharp as the text beside them.
#include "icon_provider.h"
#include "sandbox_home.h"
#include "svg_reference.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

TEST(ScaledPictures, ALabelsPictureIsDrawnAtTheLabelsRatio) {
    QWidget window;
    auto* picture = new QLabel(&window);
    picture->setFixedSize(40, 40);
    picture->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(picture);
    window.show();
    ASSERT_EQ(picture->devicePixelRatioF(), 2.0);

    for (const int id : {100, 201}) {
        const QPixmap pixmap = IconProvider::pixmap(id, QSize(32, 32), picture);
        EXPECT_EQ(pixmap.size(), QSize(64, 64)) << id;
        EXPECT_EQ(pixmap.devicePixelRatio(), 2.0) << id;
        EXPECT_EQ(pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  svgDrawnDirectly(IconProvider::resourcePath(id), 64))
            << id;

        // What the label shows, grabbed at the screen's ratio, is the picture pixel for pixel.
        picture->setPixmap(pixmap);
        const QImage shown = picture->grab().toImage();
        ASSERT_EQ(shown.size(), QSize(80, 80));
        QImage expected(80, 80, QImage::Format_ARGB32_Premultiplied);
        expected.fill(picture->palette().color(QPalette::Window));
        QPainter(&expected).drawImage(8, 8, svgDrawnDirectly(IconProvider::resourcePath(id), 64));
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied), expected) << id;
    }
}

TEST(ScaledPictures, IconsAndTheWindowIconAreDrawnForTheScreensRatio) {
    // Without a ratio given, an icon takes the application's.
    const QPixmap moon = IconProvider::icon(106).pixmap(QSize(22, 22));
    EXPECT_EQ(moon.size(), QSize(44, 44));
    EXPECT_EQ(moon.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              svgDrawnDirectly(IconProvider::resourcePath(106), 44));
    const QPixmap application = IconProvider::applicationIcon().pixmap(QSize(48, 48));
    EXPECT_EQ(application.size(), QSize(96, 96));
}

} // namespace

int main(int argc, char** argv) {
    const SandboxHome home;
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
