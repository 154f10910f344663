// Every text of the settings panel shown whole under Fusion, at the usual font and at one and a
// half times its size, with the welcome line and the longest zone names.
#include "panel_fixture.h"
#include "text_fit.h"
#include "window_look.h"
#include "zone_chooser.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

class PanelFitTest : public PanelTest, public ::testing::WithParamInterface<double> {};

TEST_P(PanelFitTest, EveryTextIsShownWhole) {
    const WindowLook look({QStringLiteral("Fusion"), GetParam()});
    SettingsPanel& p = open();
    p.showWelcome();
    p.Option1->click(); // the alarm's condition enabled, as drawn most of the time
    p.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
    QApplication::processEvents();
    EXPECT_EQ(clippedTexts(&p), QStringList());

    // The widest values the fields take, and a zone with one of the longest names.
    p.Text30->setText(QStringLiteral("-90"));
    p.Text15->setText(QStringLiteral("-180"));
    p.Text17->setText(QStringLiteral("-12.5"));
    p.Text12->setText(QStringLiteral("15"));
    p.chooseZone(QStringLiteral("America/Argentina/Buenos_Aires"));
    QApplication::processEvents();
    EXPECT_EQ(p.Text16->text(), QStringLiteral("America/Argentina/Buenos_Aires"));
    EXPECT_EQ(clippedTexts(&p), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Fonts, PanelFitTest, ::testing::Values(1.0, 1.5));

} // namespace
