// The pictures drawn from their vector images: at the device pixel ratio they are shown at, with a
// rim that keeps the dark ones in view on a dark window, and the application's icon on every window.
#include "colour_contrast.h"
#include "desktop_identity.h"
#include "icon_provider.h"
#include "svg_icon_engine.h"
#include "svg_reference.h"

#include <QGuiApplication>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QSvgRenderer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

QImage asArgb(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(IconScale, APictureForTwiceTheScaleIsDrawnFromItsImageAtDoubleSize) {
    for (const int id : {100, 103, 106, 201, 204}) {
        const QPixmap pixmap = IconProvider::pixmap(id, QSize(32, 32), 2.0);
        EXPECT_EQ(pixmap.size(), QSize(64, 64)) << id;
        EXPECT_EQ(pixmap.devicePixelRatio(), 2.0) << id;
        EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(32, 32)) << id;
        const QImage reference = svgDrawnDirectly(IconProvider::resourcePath(id), 64);
        EXPECT_EQ(asArgb(pixmap), reference) << id;
        // Not the 32 pixel picture blown up, which is what blurs.
        const QImage blownUp = svgDrawnDirectly(IconProvider::resourcePath(id), 32)
                                   .scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_NE(asArgb(pixmap), blownUp) << id;
    }
    // A ratio between whole numbers still covers every device pixel.
    EXPECT_EQ(IconProvider::pixmap(201, QSize(32, 32), 1.25).size(), QSize(40, 40));
}

TEST(IconScale, AnIconIsDrawnAfreshForEachSizeAndRatio) {
    const QIcon icon = IconProvider::icon(100);
    for (const auto& [side, ratio] : {std::pair{16, 2.0}, std::pair{22, 2.0}, std::pair{32, 1.0},
                                      std::pair{32, 2.0}, std::pair{24, 1.5}}) {
        const QPixmap pixmap = icon.pixmap(QSize(side, side), ratio);
        const int pixels = static_cast<int>(std::lround(side * ratio));
        ASSERT_EQ(pixmap.size(), QSize(pixels, pixels)) << side << " at " << ratio;
        EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
        EXPECT_EQ(asArgb(pixmap), svgDrawnDirectly(IconProvider::resourcePath(100), pixels))
            << side << " at " << ratio;
    }
    // A disabled menu entry's icon is greyed by the style, not left as it is.
    EXPECT_NE(asArgb(icon.pixmap(QSize(32, 32), 1.0, QIcon::Disabled)),
              svgDrawnDirectly(IconProvider::resourcePath(100), 32));
}

/// The picture laid on a square of one colour.
QImage onFill(int id, const QColor& fill, int side = 32) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(fill);
    QPainter painter(&image);
    painter.drawPixmap(0, 0, IconProvider::pixmap(id, QSize(side, side)));
    return image;
}

/// On each of `rays` lines from outside the square towards `centre`, the best contrast a pixel
/// reaches against the fill before the line gets within `inner` pixels of the centre.
std::vector<double> edgeContrasts(const QImage& image, const QColor& fill, QPointF centre, double inner,
                                  int rays = 48) {
    std::vector<double> best;
    const double outer = image.width() / 2.0 + 2;
    for (int ray = 0; ray < rays; ++ray) {
        const double angle = 2 * M_PI * ray / rays;
        double most = 1;
        for (double r = outer; r >= inner; r -= 0.25) {
            const QPoint at(static_cast<int>(std::floor(centre.x() + r * std::cos(angle))),
                            static_cast<int>(std::floor(centre.y() + r * std::sin(angle))));
            if (image.rect().contains(at)) {
                most = std::max(most, colour_contrast::ratio(image.pixelColor(at), fill));
            }
        }
        best.push_back(most);
    }
    return best;
}

TEST(IconOutline, TheNewMoonAndTheExcellentFishStandOutOnDarkAndLightWindows) {
    struct Picture {
        int id;
        QPointF centre;
        double inner; // within the outline
    };
    // The fish's body is an ellipse; its outline is met before its middle third.
    const Picture pictures[] = {{100, {16, 16}, 12.5}, {201, {14.5, 16}, 5}};
    const QColor darkFills[] = {QColor(0x1b, 0x1e, 0x20), QColor(0x2a, 0x2e, 0x32), QColor(0x23, 0x23, 0x23)};
    for (const Picture& picture : pictures) {
        for (const QColor& fill : darkFills) {
            const QImage image = onFill(picture.id, fill);
            const std::vector<double> rim = edgeContrasts(image, fill, picture.centre, picture.inner);
            // A light rim all the way round (the fish's fin and tail leave a few thin places), and
            // mostly far lighter than the outline alone would be.
            const auto readable =
                std::count_if(rim.begin(), rim.end(), [](double c) { return c >= colour_contrast::kText; });
            EXPECT_GE(readable, static_cast<long>(rim.size() * 9 / 10))
                << picture.id << " on " << fill.name().toStdString();
            std::vector<double> sorted = rim;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_GE(sorted[sorted.size() / 2], 7.0) << picture.id << " on " << fill.name().toStdString();
        }
        // On white, the dark outline inside the rim does the same.
        const QImage light = onFill(picture.id, Qt::white);
        const std::vector<double> outline = edgeContrasts(light, Qt::white, picture.centre, picture.inner);
        EXPECT_TRUE(std::all_of(outline.begin(), outline.end(), [](double c) { return c >= 3.0; }))
            << picture.id;
    }
}

TEST(ApplicationIcon, EveryWindowCarriesTheApplicationsIconNotAMoonPicture) {
    setDesktopIdentity(QStringLiteral("biteclock"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("biteclock"));
    const QIcon application = QGuiApplication::windowIcon();
    ASSERT_FALSE(application.isNull());
    EXPECT_EQ(asArgb(application.pixmap(QSize(64, 64), 1.0)),
              svgDrawnDirectly(IconProvider::applicationIconPath(), 64));
    EXPECT_NE(asArgb(application.pixmap(QSize(32, 32), 1.0)),
              asArgb(IconProvider::pixmap(106, QSize(32, 32))));

    QMainWindow window;
    window.show();
    ASSERT_FALSE(window.windowIcon().isNull());
    EXPECT_EQ(window.windowIcon().cacheKey(), application.cacheKey());
    ASSERT_NE(window.windowHandle(), nullptr);
    EXPECT_EQ(window.windowHandle()->icon().cacheKey(), application.cacheKey());
    // Sharp at twice the scale in the title bar too.
    EXPECT_EQ(window.windowIcon().pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
}

} // namespace
