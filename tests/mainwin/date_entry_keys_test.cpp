// The date fields as a user works them with the keyboard and the mouse: a year typed into the year
// field, a month picked from the list, the day field's own keys and its spinner's.
#include "spinner.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPushButton>
#include <QToolButton>

namespace {

class DateKeysTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        storeHome();
    }

    /// Clicks into a field and selects what it holds, as a user about to type over it.
    static void clickAndSelectAll(QLineEdit* field) {
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    }

    /// Picks a month in the opened list with the arrow keys and Enter.
    void pickMonthWithKeys(int month) {
        QComboBox* list = date().Combo1();
        QTest::keyClick(list, Qt::Key_F4); // opens the list
        ASSERT_TRUE(list->view()->isVisible());
        const int steps = month - 1 - list->currentIndex();
        for (int i = 0; i < std::abs(steps); ++i) {
            QTest::keyClick(list->view(), steps > 0 ? Qt::Key_Down : Qt::Key_Up);
        }
        QTest::keyClick(list->view(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_FALSE(list->view()->isVisible());
    }
};

TEST_F(DateKeysTest, AYearTypedIntoTheYearFieldIsAppliedOnEnter) {
    MainWindow& w = openActive();
    QLineEdit* year = date().Text10();
    clickAndSelectAll(year);
    EXPECT_EQ(w.focusWidget(), year);
    QTest::keyClicks(year, QStringLiteral("2030"));
    // Typing changes nothing yet: neither the day field nor the date.
    EXPECT_EQ(year->text(), QStringLiteral("2030"));
    EXPECT_EQ(date().Text1()->text(), QStringLiteral("15"));
    EXPECT_TRUE(date().yearTyped());
    EXPECT_EQ(w.almanac().AlmanacDate, biteclock::dateSerial(2000, 3, 15));
    QTest::keyClick(year, Qt::Key_Return);
    expectShowsDay(15, 3, 2030);
    EXPECT_FALSE(date().yearTyped());
    EXPECT_EQ(w.focusWidget(), year);
    EXPECT_EQ(year->selectedText(), QStringLiteral("2030")); // ready for the next year
    EXPECT_FALSE(date().Command7()->isHidden());

    // A year out of range is held at the end, as a year written by code is.
    QTest::keyClicks(year, QStringLiteral("2300"));
    QTest::keyClick(year, Qt::Key_Enter);
    expectShowsDay(15, 3, 2200);
}

TEST_F(DateKeysTest, LeavingTheYearFieldAppliesTheTypedYearAndOnlyDigitsAreTyped) {
    MainWindow& w = openActive();
    enterDate(15, 6, 2000);
    QLineEdit* year = date().Text10();
    clickAndSelectAll(year);
    QTest::keyClicks(year, QStringLiteral("18x5a0"));
    EXPECT_EQ(year->text(), QStringLiteral("1850"));
    QTest::keyClick(year, Qt::Key_Tab);
    expectShowsDay(15, 6, 1901);
    EXPECT_EQ(w.focusWidget(), date().Command7());

    // Emptied and left: the field shows its year again and the date stays.
    clickAndSelectAll(year);
    QTest::keyClick(year, Qt::Key_Delete);
    EXPECT_EQ(year->text(), QString());
    QTest::keyClick(year, Qt::Key_Return);
    EXPECT_EQ(year->text(), QStringLiteral("1901"));
    expectShowsDay(15, 6, 1901);
}

TEST_F(DateKeysTest, ARefreshTakesATypedYearAsEntered) {
    MainWindow& w = openActive();
    QLineEdit* year = date().Text10();
    clickAndSelectAll(year);
    QTest::keyClicks(year, QStringLiteral("1999"));
    // The settings panel's Apply, from its accelerator key, refreshes without moving the focus.
    w.Activateform();
    EXPECT_FALSE(date().yearTyped());
    expectShowsDay(15, 3, 1999);
    QTest::keyClick(year, Qt::Key_Return); // nothing typed since: nothing changes
    expectShowsDay(15, 3, 1999);
}

TEST_F(DateKeysTest, TheYearSpinnerAndItsKeysApplyAtOnce) {
    MainWindow& w = openActive();
    QLineEdit* year = date().Text10();
    QTest::mouseClick(date().UpDown2()->upButton(), Qt::LeftButton);
    expectShowsDay(15, 3, 2001);
    QTest::mouseClick(year, Qt::LeftButton);
    QTest::keyClick(year, Qt::Key_Up);
    expectShowsDay(15, 3, 2002);
    QTest::keyClick(year, Qt::Key_PageDown);
    expectShowsDay(15, 3, 1992);
    QTest::keyClick(year, Qt::Key_PageUp);
    QTest::keyClick(year, Qt::Key_Down);
    expectShowsDay(15, 3, 2001);
    EXPECT_EQ(w.focusWidget(), year);

    // A typed year, then a step: the step goes from the typed year.
    QTest::keyClick(year, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(year, QStringLiteral("2100"));
    QTest::keyClick(year, Qt::Key_Up);
    expectShowsDay(15, 3, 2101);
}

TEST_F(DateKeysTest, AMonthPickedFromTheListKeepsTheDayInsideIt) {
    MainWindow& w = openActive();
    enterDate(31, 1, 2000);
    date().Combo1()->setFocus();
    pickMonthWithKeys(2);
    expectShowsDay(29, 2, 2000);

    enterDate(31, 1, 2001);
    date().Combo1()->setFocus();
    pickMonthWithKeys(2);
    expectShowsDay(28, 2, 2001);

    // With the mouse from the opened list.
    enterDate(31, 3, 2000);
    QComboBox* month = date().Combo1();
    month->setFocus();
    month->showPopup();
    ASSERT_TRUE(month->view()->isVisible());
    const QModelIndex april = month->model()->index(3, 0);
    QTest::mouseClick(month->view()->viewport(), Qt::LeftButton, {},
                      month->view()->visualRect(april).center());
    QApplication::processEvents();
    expectShowsDay(30, 4, 2000);

    // With the arrow key on the closed list; the focus goes on to the day's spinner.
    enterDate(31, 10, 2000);
    month->setFocus();
    QTest::keyClick(month, Qt::Key_Down);
    expectShowsDay(30, 11, 2000);
    EXPECT_EQ(w.focusWidget(), date().UpDown1());
}

TEST_F(DateKeysTest, ADayTypedPastTheMonthsEndStillStepsOn) {
    MainWindow& w = openActive();
    enterDate(10, 1, 2000);
    QLineEdit* day = date().Text1();
    clickAndSelectAll(day);
    QTest::keyClicks(day, QStringLiteral("32"));
    QTest::keyClick(day, Qt::Key_Return);
    expectShowsDay(1, 2, 2000);
    EXPECT_EQ(w.focusWidget(), date().UpDown1());

    // Typed but not entered, then a month picked: the day the user asked for steps on into the next
    // month of the one picked, as Enter would have done.
    clickAndSelectAll(day);
    QTest::keyClicks(day, QStringLiteral("32"));
    date().Combo1()->setFocus();
    pickMonthWithKeys(4);
    expectShowsDay(1, 5, 2000);
}

TEST_F(DateKeysTest, DatesWrittenByTheProgramAreNotHeldInTheMonth) {
    openActive();
    // Today is 29 February 2000; the display is in a year without one. The Today button writes the
    // day before the year, and the day is kept.
    clock.set(QDate(2000, 2, 29));
    enterDate(31, 1, 2001);
    date().Command7()->click();
    expectShowsDay(29, 2, 2000);
}

TEST_F(DateKeysTest, TheDayFieldKeepsItsArrowKeysAndPagesWithItsSpinner) {
    MainWindow& w = openActive();
    QLineEdit* day = date().Text1();
    QTest::mouseClick(day, Qt::LeftButton);
    QTest::keyClick(day, Qt::Key_Up);
    // The day field's own Up: the printed form of the number, not the spinner's.
    EXPECT_EQ(day->text(), QStringLiteral(" 16"));
    expectShowsDay(16, 3, 2000);
    QTest::keyClick(day, Qt::Key_PageUp);
    expectShowsDay(26, 3, 2000);
    EXPECT_EQ(w.focusWidget(), date().UpDown1());
    QTest::keyClick(date().UpDown1(), Qt::Key_PageUp); // 36 is held at 32: the first of April
    expectShowsDay(1, 4, 2000);
    QTest::keyClick(date().UpDown1(), Qt::Key_Down);
    expectShowsDay(31, 3, 2000);
}

} // namespace
