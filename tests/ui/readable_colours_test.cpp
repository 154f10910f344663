// Colours that read under any palette: the contrast rule, the muted label of footnotes and the
// placeholder text of empty fields, under a dark palette and after the palette changes.
#include "colour_contrast.h"
#include "dark_palette.h"
#include "muted_label.h"
#include "readable_palette.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <gtest/gtest.h>

namespace {

using colour_contrast::ratio;
using colour_contrast::readableOn;

TEST(ColourContrast, RatiosRunFromOneToTwentyOneEitherWayRound) {
    EXPECT_NEAR(ratio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ratio(Qt::white, Qt::black), 21.0, 1e-9);
    EXPECT_NEAR(ratio(QColor(0x2a, 0x2e, 0x32), QColor(0x2a, 0x2e, 0x32)), 1.0, 1e-9);
    // The usual grey on white sits just above the text minimum, a lighter grey below it.
    EXPECT_NEAR(ratio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
    EXPECT_LT(ratio(QColor(0x80, 0x80, 0x80), Qt::white), colour_contrast::kText);
}

TEST(ColourContrast, AReadableColourIsKeptAndAFaintOneMovedJustFarEnough) {
    const QColor window(0x2a, 0x2e, 0x32);
    EXPECT_EQ(readableOn(QColor(0xfc, 0xfc, 0xfc), window), QColor(0xfc, 0xfc, 0xfc));

    struct Case {
        QColor preferred;
        QColor background;
        double minimum;
    };
    const Case cases[] = {
        {QColor(0x60, 0x60, 0x60), window, colour_contrast::kText},    // dark grey on dark
        {QColor(0x80, 0x50, 0x00), window, colour_contrast::kText},    // brown on dark
        {QColor(0xc0, 0xc0, 0xc0), Qt::white, colour_contrast::kText}, // light grey on white
        {QColor(46, 117, 182), QColor(0x1b, 0x1e, 0x20), colour_contrast::kGraphics},
        {QColor(0x90, 0x90, 0x90), QColor(0x80, 0x80, 0x80), colour_contrast::kText},     // mid on mid
        {QColor(0xfc, 0xfc, 0xfc, 60), QColor(0x1b, 0x1e, 0x20), colour_contrast::kText}, // see-through
    };
    for (const Case& c : cases) {
        const QColor result = readableOn(c.preferred, c.background, c.minimum);
        EXPECT_GE(ratio(result, c.background), c.minimum) << c.preferred.name().toStdString();
        // Not pushed all the way to black or white when less will do.
        EXPECT_LT(ratio(result, c.background), c.minimum + 0.6) << c.preferred.name().toStdString();
        EXPECT_EQ(result.alpha(), 255);
    }
    // A grey lighter than a dark window stays lighter: it keeps its look rather than turning black.
    EXPECT_GT(readableOn(QColor(0x60, 0x60, 0x60), window).lightness(), window.lightness());
}

TEST(ColourContrast, BlackOrWhiteIsTheOneThatReadsBetter) {
    EXPECT_EQ(colour_contrast::blackOrWhiteOn(QColor(0, 128, 192)), QColor(Qt::black));
    EXPECT_EQ(colour_contrast::blackOrWhiteOn(QColor(0, 0, 192)), QColor(Qt::white));
    EXPECT_EQ(colour_contrast::blackOrWhiteOn(QColor(0x2a, 0x2e, 0x32)), QColor(Qt::white));
}

TEST(MutedLabel, ReadsOnTheWindowUnderADarkPaletteAndFollowsAChange) {
    const test_palette::ApplicationPalette dark(test_palette::darkWithFaintHints());
    QWidget window;
    auto* note = new MutedLabel(&window);
    note->setText(QStringLiteral("A footnote"));
    const auto contrastOf = [note] {
        return ratio(note->palette().color(QPalette::Active, QPalette::WindowText),
                     note->palette().color(QPalette::Active, QPalette::Window));
    };
    EXPECT_GE(contrastOf(), colour_contrast::kText);
    // Still muted: not the window's full text colour.
    EXPECT_NE(note->palette().color(QPalette::WindowText), QColor(0xfc, 0xfc, 0xfc));

    // A light palette later: the label follows it instead of keeping the dark palette's colour.
    QPalette light = QApplication::style()->standardPalette();
    light.setColor(QPalette::PlaceholderText, QColor(0xd0, 0xd0, 0xd0));
    test_palette::setApplicationPalette(light);
    EXPECT_EQ(note->palette().color(QPalette::Window), light.color(QPalette::Window));
    EXPECT_GE(contrastOf(), colour_contrast::kText);
    EXPECT_LT(note->palette().color(QPalette::WindowText).lightness(), 128);
}

TEST(ReadablePalette, PlaceholderTextIsLiftedOnlyWhereItIsFaint) {
    const QPalette kept = withReadablePlaceholder(test_palette::breezeDark());
    EXPECT_EQ(kept.color(QPalette::Active, QPalette::PlaceholderText), QColor(0xa1, 0xa9, 0xb1));
    const QPalette lifted = withReadablePlaceholder(test_palette::darkWithFaintHints());
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        EXPECT_GE(ratio(lifted.color(group, QPalette::PlaceholderText), lifted.color(group, QPalette::Base)),
                  colour_contrast::kText);
    }
    EXPECT_EQ(lifted.color(QPalette::Window), test_palette::breezeDark().color(QPalette::Window));
}

TEST(ReadablePalette, AnEmptyFieldsHintReadsUnderEveryPaletteTheApplicationGets) {
    const test_palette::ApplicationPalette restore(QApplication::palette());
    keepPlaceholderTextReadable(*qApp);
    QLineEdit field;
    field.setPlaceholderText(QStringLiteral("Type a town's name"));
    const auto hintContrast = [&field] {
        const QPalette& p = field.palette();
        return ratio(colour_contrast::over(p.color(QPalette::Active, QPalette::PlaceholderText),
                                           p.color(QPalette::Active, QPalette::Base)),
                     p.color(QPalette::Active, QPalette::Base));
    };
    test_palette::setApplicationPalette(test_palette::darkWithFaintHints());
    EXPECT_GE(hintContrast(), colour_contrast::kText);
    EXPECT_EQ(field.palette().color(QPalette::Base), QColor(0x1b, 0x1e, 0x20));

    QPalette faintOnWhite = QApplication::style()->standardPalette();
    faintOnWhite.setColor(QPalette::Base, Qt::white);
    faintOnWhite.setColor(QPalette::PlaceholderText, QColor(0xd8, 0xd8, 0xd8));
    test_palette::setApplicationPalette(faintOnWhite);
    EXPECT_GE(hintContrast(), colour_contrast::kText);
    EXPECT_EQ(field.palette().color(QPalette::Base), QColor(Qt::white));
}

} // namespace
