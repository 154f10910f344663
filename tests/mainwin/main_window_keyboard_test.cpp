// The main window from the keyboard alone: Tab through every control in reading order (and into and
// out of the settings panel when it is open), the spinners left out of the Tab chain, the standard
// keys, and a visible focus on the chart.
#include "window_fixture.h"

#include <QApplication>
#include <QFocusFrame>

namespace {

class MainWindowKeyboardTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        storeHome();
    }

    /// The controls the focus visits from `start` with `key` until it comes back to `start`.
    QList<QWidget*> focusRound(QWidget* start, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        start->setFocus(Qt::TabFocusReason);
        QList<QWidget*> visited{QApplication::focusWidget()};
        for (int i = 0; i < 80; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            QWidget* now = QApplication::focusWidget();
            if (now == visited.front()) {
                return visited;
            }
            visited.append(now);
        }
        ADD_FAILURE() << "the focus never came back to where it started";
        return visited;
    }
};

TEST_F(MainWindowKeyboardTest, TabReachesEveryControlInReadingOrder) {
    MainWindow& w = openActive();
    enterDate(4, 7, 2000); // another day than today: the "&Today" button is shown
    const QList<QWidget*> expected{date().Combo1(), date().Text1(), date().Text10(), date().Command7(),
                                   w.graphChart(),  w.Text11,       w.Command1,      w.Command3};
    EXPECT_EQ(focusRound(date().Combo1()), expected);

    // Backwards with Shift+Tab.
    QList<QWidget*> backwards = expected;
    std::reverse(backwards.begin() + 1, backwards.end());
    EXPECT_EQ(focusRound(date().Combo1(), Qt::ShiftModifier), backwards);
    // Tabbing through changed no date.
    expectShowsDay(4, 7, 2000);

    // Day first: the day field leads.
    w.mnudaterep_Click();
    const QList<QWidget*> dayFirst{date().Text1(), date().Combo1(), date().Text10(), date().Command7(),
                                   w.graphChart(), w.Text11,        w.Command1,      w.Command3};
    EXPECT_EQ(focusRound(date().Text1()), dayFirst);
}

TEST_F(MainWindowKeyboardTest, TabPassesThroughTheOpenSettingsPanel) {
    MainWindow& w = openActive();
    w.mnualarm->trigger();
    QApplication::processEvents();
    const QList<QWidget*> round = focusRound(date().Combo1());
    // The date fields, then the panel's controls in one run, then the window's buttons.
    const qsizetype today = round.indexOf(date().Text10());
    const qsizetype journal = round.indexOf(w.Command1);
    ASSERT_GE(today, 0);
    ASSERT_GT(journal, today + 5);
    for (qsizetype i = today + 1; i < journal; ++i) {
        EXPECT_TRUE(panel().isAncestorOf(round[i])) << round[i]->metaObject()->className();
    }
    EXPECT_EQ(round.back(), w.Command3);
    EXPECT_FALSE(round.contains(w.graphChart()));
}

TEST_F(MainWindowKeyboardTest, SpinnersAreNoTabStopsButTakeTheFocusFromCode) {
    MainWindow& w = openActive();
    for (Spinner* spinner : w.findChildren<Spinner*>()) {
        EXPECT_EQ(spinner->focusPolicy(), Qt::ClickFocus) << spinner->accessibleName().toStdString();
    }
    date().focusDaySpinner();
    EXPECT_EQ(w.focusWidget(), date().UpDown1());
    QTest::keyClick(date().UpDown1(), Qt::Key_Up);
    expectShowsDay(16, 3, 2000);
}

TEST_F(MainWindowKeyboardTest, TheGraphDaysFieldStepsWithItsKeys) {
    MainWindow& w = openActive();
    QTest::mouseClick(w.Text11, Qt::LeftButton);
    QTest::keyClick(w.Text11, Qt::Key_Up);
    EXPECT_EQ(w.graphChart()->rowCount(), 16);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    EXPECT_EQ(w.graphChart()->rowCount(), 26);
    EXPECT_EQ(w.Text11->text(), QStringLiteral("26"));
}

TEST_F(MainWindowKeyboardTest, F1OpensTheHelpAndCtrlQClosesLikeExit) {
    MainWindow& w = openActive();
    QTest::keyClick(date().Text1(), Qt::Key_F1);
    EXPECT_EQ(help.requests, QList<int>{0});

    w.resize(w.width() + 40, w.height());
    QTest::keyClick(date().Text1(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(w.isVisible());
    // Closing went the way Exit goes: what the window changed is stored.
    EXPECT_NE(mainKey("wingeometry"), QStringLiteral("<missing>"));
}

TEST_F(MainWindowKeyboardTest, TheChartShowsItHasTheFocus) {
    MainWindow& w = openActive();
    auto* frame = w.findChild<QFocusFrame*>();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->isVisible());
    date().Command7()->show();
    w.Text11->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.Text11, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(w.focusWidget(), w.graphChart());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->widget(), w.graphChart());
    EXPECT_TRUE(frame->geometry().contains(w.graphChart()->QWidget::geometry()));
    QTest::keyClick(w.graphChart(), Qt::Key_Tab);
    EXPECT_FALSE(frame->isVisible());
}

} // namespace
