// The shared widgets and services under the main window: the spinner and the numbered pictures.
#include "colour_contrast.h"
#include "dark_palette.h"
#include "fitted_width.h"
#include "help_window.h"
#include "icon_provider.h"
#include "spinner.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Range -1 to 90, and the field starts with a leading blank that the step must read past.
// upClicked fires on every step, even when the value is held at the top. changed fires only when
// the text is actually rewritten: two steps up from 89 give one change and two clicks.
TEST(Spinner, StepsItsFieldWithinTheRangeAndWrapsWhenAsked) {
    QLineEdit field;
    Spinner spinner;
    spinner.setBuddy(&field);
    spinner.setRange(-1, 90);
    QSignalSpy changed(&spinner, &Spinner::changed);
    QSignalSpy up(&spinner, &Spinner::upClicked);

    field.setText(QStringLiteral(" 89"));
    spinner.stepUp();
    EXPECT_EQ(field.text(), QStringLiteral("90"));
    spinner.stepUp(); // at the top without wrapping: nothing changes
    EXPECT_EQ(field.text(), QStringLiteral("90"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(up.count(), 2);

    // With wrapping, a step past either end lands on the other end: 90 up gives -1, and -1 down
    // gives 90.
    spinner.setWrapping(true);
    spinner.stepUp();
    EXPECT_EQ(field.text(), QStringLiteral("-1"));
    spinner.stepDown();
    EXPECT_EQ(field.text(), QStringLiteral("90"));

    // "45.7abc" is read as 45, not rounded to 46, so one step down gives 44.
    field.setText(QStringLiteral("45.7abc")); // a typed value steps from its whole leading number
    spinner.stepDown();
    EXPECT_EQ(field.text(), QStringLiteral("44"));
    // 400 is first held at the top end, 90, and then stepped down once to 89, rather than stepping
    // from 400 or snapping to the low end.
    field.setText(QStringLiteral("400")); // out of range: held at the end first
    spinner.stepDown();
    EXPECT_EQ(field.text(), QStringLiteral("89"));
}

// With no buddy field there is no text to rewrite, so changed never fires. stepUp and an arrow key
// pressed on the spinner itself still emit the click signals.
TEST(Spinner, WithoutAFieldItOnlyReportsClicksAndArrowKeys) {
    Spinner spinner;
    QSignalSpy up(&spinner, &Spinner::upClicked);
    QSignalSpy down(&spinner, &Spinner::downClicked);
    QSignalSpy changed(&spinner, &Spinner::changed);
    spinner.stepUp();
    QTest::keyClick(&spinner, Qt::Key_Down);
    EXPECT_EQ(up.count(), 1);
    EXPECT_EQ(down.count(), 1);
    EXPECT_EQ(changed.count(), 0);
}

// Key presses on the buddy are caught by the spinner: Up and Down step by one, and PageUp and
// PageDown step by ten as a single change. Counts so far: Up, Down, Down make 3, and PageUp from
// 29 to 39 makes 4.
TEST(Spinner, TheKeysOfItsFieldStepItAndAPageIsTenStepsInOneChange) {
    QLineEdit field;
    Spinner spinner;
    spinner.setBuddy(&field);
    spinner.setRange(0, 59);
    spinner.setWrapping(true);
    QSignalSpy changed(&spinner, &Spinner::changed);
    field.setText(QStringLiteral("30"));

    QTest::keyClick(&field, Qt::Key_Up);
    EXPECT_EQ(field.text(), QStringLiteral("31"));
    QTest::keyClick(&field, Qt::Key_Down);
    QTest::keyClick(&field, Qt::Key_Down);
    EXPECT_EQ(field.text(), QStringLiteral("29"));
    EXPECT_EQ(changed.count(), 3);
    QTest::keyClick(&field, Qt::Key_PageUp);
    EXPECT_EQ(field.text(), QStringLiteral("39"));
    EXPECT_EQ(changed.count(), 4);
    // Ten steps across the end of a wrapping range: 55, 56 ... 59, 0, 1 ... 5.
    field.setText(QStringLiteral("55"));
    // The wrapping range 0 to 59 has 60 values, so 55 + 10 = 65 wraps to 5, and PageDown takes 5
    // back to 55.
    QTest::keyClick(&field, Qt::Key_PageUp);
    EXPECT_EQ(field.text(), QStringLiteral("5"));
    QTest::keyClick(&field, Qt::Key_PageDown);
    EXPECT_EQ(field.text(), QStringLiteral("55"));
    // Without wrapping a page stops at the end.
    spinner.setWrapping(false);
    QTest::keyClick(&field, Qt::Key_PageUp);
    // Without wrapping, 55 + 10 is held at 59. That adds the fourth page step after 39, so the
    // count is 4 + 3 = 7.
    EXPECT_EQ(field.text(), QStringLiteral("59"));
    EXPECT_EQ(changed.count(), 7);
    // Other keys still type.
    QTest::keyClick(&field, Qt::Key_End);
    // End then Backspace deletes the last character of "59", so keys the spinner does not handle
    // reach the field unchanged.
    QTest::keyClick(&field, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), QStringLiteral("5"));
}

// Qt runs the filter installed last first, so this filter sees Up before the spinner and swallows
// it. The field stays at 7. PageUp is passed on by this filter and the spinner steps it by ten, 7
// to 17.
TEST(Spinner, AFieldsOwnFilterInstalledAfterBindingKeepsItsKeys) {
    QLineEdit field;
    Spinner spinner;
    spinner.setBuddy(&field);
    field.setText(QStringLiteral("7"));
    struct OwnArrows : QObject {
        int seen = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Up) {
                ++seen;
                return true;
            }
            return false;
        }
    } own;
    field.installEventFilter(&own);
    QTest::keyClick(&field, Qt::Key_Up);
    EXPECT_EQ(own.seen, 1);
    EXPECT_EQ(field.text(), QStringLiteral("7"));
    QTest::keyClick(&field, Qt::Key_PageUp); // not the owner's: the spinner's
    EXPECT_EQ(field.text(), QStringLiteral("17"));
}

// setKeyField only turns the field's keys into click signals and leaves the field's text alone.
// One PageDown emits downClicked kPageSteps times, so the owner can step by its own rules.
TEST(Spinner, AKeyFieldClicksTheArrowsOfASpinnerWithRulesOfItsOwn) {
    QLineEdit field;
    Spinner spinner;
    spinner.setKeyField(&field);
    QSignalSpy up(&spinner, &Spinner::upClicked);
    QSignalSpy down(&spinner, &Spinner::downClicked);
    QTest::keyClick(&field, Qt::Key_Up);
    QTest::keyClick(&field, Qt::Key_PageDown);
    EXPECT_EQ(up.count(), 1);
    EXPECT_EQ(down.count(), Spinner::kPageSteps);
    EXPECT_EQ(field.text(), QString()); // the field itself is the owner's to step
}

// Tab from the buddy skips the spinner and lands on the next field, so the spinner is out of the
// tab chain. setFocus and a mouse click can still focus it.
TEST(Spinner, IsNoTabStopButTakesTheFocusFromCodeAndClicks) {
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* spinner = new Spinner(&window);
    spinner->setBuddy(before);
    auto* after = new QLineEdit(&window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    spinner->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), spinner);
    // A click on an arrow gives it the focus too, as the date fields expect.
    after->setFocus();
    // The click also steps the empty buddy field, which becomes "1".
    QTest::mouseClick(spinner->upButton(), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), spinner);
    EXPECT_EQ(before->text(), QStringLiteral("1"));
    // It stands as tall as its field.
    EXPECT_EQ(spinner->sizeHint().height(), before->sizeHint().height());
}

// The unfocused grab is taken while another field holds the focus, so any top-row pixel that
// changes on focusing counts as frame. Each such pixel must reach the graphics contrast ratio
// against the window colour. More than half the width must change, so the test cannot pass merely
// because no frame was drawn.
TEST(Spinner, ItsFocusFrameStandsOutFromTheWindowUnderADarkPalette) {
    const test_palette::ApplicationPalette dark(test_palette::breezeDark());
    QWidget window;
    window.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    auto* spinner = new Spinner(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    const QImage plain = spinner->grab().toImage();
    spinner->setFocus();
    const QImage focused = spinner->grab().toImage();
    ASSERT_EQ(plain.size(), focused.size());
    // The frame runs along the edge: its pixels must read against the window at 3:1 at least.
    const QColor windowColour = window.palette().color(QPalette::Window);
    int framePixels = 0;
    for (int x = 0; x < focused.width(); ++x) {
        const QColor edge = focused.pixelColor(x, 0);
        if (edge != plain.pixelColor(x, 0)) {
            ++framePixels;
            EXPECT_GE(colour_contrast::ratio(edge, windowColour), colour_contrast::kGraphics) << x;
        }
    }
    EXPECT_GT(framePixels, focused.width() / 2);
}

// The fitted width must be greater than the title's advance in bold, and never less than the box's
// own minimum size hint.
TEST(FittedWidth, AGroupBoxHasRoomForItsTitleInBoldAsSomeStylesSetIt) {
    QGroupBox box(QStringLiteral("Current Moon phase"));
    auto* layout = new QHBoxLayout(&box);
    layout->addWidget(new QLabel(QStringLiteral("o")));
    QFont bold = box.font();
    bold.setBold(true);
    const int boldTitle = QFontMetrics(bold).horizontalAdvance(QStringLiteral("Current Moon phase"));
    EXPECT_GT(fittedGroupBoxWidth(&box), boldTitle);
    EXPECT_GE(fittedGroupBoxWidth(&box), box.minimumSizeHint().width());
}

// The font is fixed so the advances are repeatable. A width fitted to "00:00 AM" must exceed the
// advance of other times, whose digits may be wider than zeros. Given a list, the width follows
// the widest entry.
TEST(FittedWidth, AFieldHasRoomForItsWidestTextWithAnyDigits) {
    QLineEdit field;
    field.setFont(QFont(QStringLiteral("DejaVu Sans"), 11));
    const int clock = fittedFieldWidth(&field, QStringLiteral("00:00 AM"));
    const QFontMetrics metrics(field.font());
    for (const QString& text :
         {QStringLiteral("11:11 AM"), QStringLiteral("08:48 PM"), QStringLiteral("12:00 AM")}) {
        EXPECT_GT(clock, metrics.horizontalAdvance(text)) << text.toStdString();
    }
    EXPECT_GT(fittedFieldWidth(&field, QStringList{QStringLiteral("1"), QStringLiteral("No moonrise")}),
              fittedFieldWidth(&field, QStringLiteral("1")));
}

// Exactly the ids 100 to 111 and 201 to 204 draw. Their neighbours, 0 and -1 give null pixmaps and
// null icons.
TEST(IconProvider, EveryNumberedPictureDrawsAndOthersDoNot) {
    for (int id = 100; id <= 111; ++id) {
        EXPECT_FALSE(IconProvider::pixmap(id, QSize(32, 32)).isNull()) << id;
    }
    for (int id = 201; id <= 204; ++id) {
        EXPECT_FALSE(IconProvider::pixmap(id, QSize(32, 32)).isNull()) << id;
    }
    for (int id : {99, 112, 200, 205, 0, -1}) {
        EXPECT_TRUE(IconProvider::pixmap(id, QSize(32, 32)).isNull()) << id;
        EXPECT_TRUE(IconProvider::icon(id).isNull()) << id;
    }
    // An explicit ratio of 2.0 turns 96 logical pixels into 192 device pixels.
    EXPECT_EQ(IconProvider::pixmap(103, QSize(96, 96), 2.0).size(), QSize(192, 192));
}

// The brightness of the left and right halves of a picture.
std::pair<long, long> halves(int id) {
    // The picture is 64 wide, so columns 0 to 31 count as left and 32 to 63 as right. Each pixel
    // adds its grey value from 0 to 255.
    const QImage image = IconProvider::pixmap(id, QSize(64, 64)).toImage();
    long left = 0;
    long right = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            (x < image.width() / 2 ? left : right) += grey;
        }
    }
    return {left, right};
}

// Each id n from 101 to 105 pairs with 212 - n, so 101 pairs with 111 and 105 with 107. The
// brighter half must be on opposite sides in each pair.
TEST(IconProvider, WaxingPicturesAreLitOnTheRightAndTheirMirrorsOnTheLeft) {
    for (int id = 101; id <= 105; ++id) {
        const auto [left, right] = halves(id);
        EXPECT_GT(right, left) << id;
        const auto [mirrorLeft, mirrorRight] = halves(212 - id);
        EXPECT_GT(mirrorLeft, mirrorRight) << 212 - id;
    }
    // This compares only the left halves: picture 106 must be brighter there than picture 100.
    EXPECT_GT(halves(106).first, halves(100).first);
}

// Topic 10 maps to the settings page and 0 to the contents page, and showTopic creates the window
// and shows it.
TEST(HelpWindowService, OpensTheContentsOrTheSettingsTopic) {
    EXPECT_EQ(HelpWindowService::pageOf(10), QStringLiteral("qrc:/help/settings.html"));
    EXPECT_EQ(HelpWindowService::pageOf(0), QStringLiteral("qrc:/help/index.html"));
    HelpWindowService help;
    help.showTopic(10);
    ASSERT_NE(help.window(), nullptr);
    EXPECT_TRUE(help.window()->isVisible());
}

} // namespace
