// The settings panel from the keyboard, inside the main window: one Alt letter per control, Tab in
// reading order, Esc as Cancel.
#include "find_place_field.h"
#include "window_fixture.h"
#include "zone_chooser.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

namespace {

/// The letter a caption underlines ("Fi&nd place": N), or none.
QChar mnemonicOf(const QString& caption) {
    // The loop stops one short of the end, so caption[i + 1] always exists and a trailing '&'
    // gives no letter. For "Fi&nd place", i = 2 finds '&' and returns 'N'. For "A&&B", "&&" is a
    // literal ampersand: the extra ++i skips it, and the scan ends with no letter.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (caption[i + 1] == QLatin1Char('&')) {
                ++i;
                continue;
            }
            return caption[i + 1].toUpper();
        }
    }
    // A caption without a mnemonic gives a null QChar, which altLetters collects under one key and
    // then drops.
    return {};
}

// Each test but the last begins through openPanel, with the home place stored and the settings
// panel open inside the main window.
class PanelKeysTest : public WindowTest {
protected:
    MainWindow& openPanel() {
        storeHome();
        return openWithPanel();
    }

    /// Every Alt letter of the window as it stands: the menu bar's and each visible button's and
    /// labelled field's, with what carries it.
    QMap<QChar, QStringList> altLetters() const {
        // Each key gathers every caption that underlines that letter, so a list of two or more is
        // a clash.
        QMap<QChar, QStringList> letters;
        for (QAction* menu : window->menuBar()->actions()) {
            letters[mnemonicOf(menu->text())].append(QStringLiteral("menu ") + menu->text());
        }
        // findChildren reaches the panel's controls too, since they sit inside the window. The
        // visibility check leaves the panel's buttons out once it is closed.
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (button->isVisible()) {
                letters[mnemonicOf(button->text())].append(button->text());
            }
        }
        // Only labels with a buddy count, because their Alt letter moves the focus to the buddy. A
        // label without one takes no keys.
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->isVisible() && label->buddy() != nullptr) {
                letters[mnemonicOf(label->text())].append(label->text());
            }
        }
        // Removes the null key that collected every caption without an underlined letter.
        letters.remove(QChar());
        return letters;
    }

    /// The panel control that has the focus (an editable list's field counts as the list).
    static QWidget* focusedControl() {
        QWidget* focus = QApplication::focusWidget();
        // An editable combo box gives the focus to its line edit child. Returning the parent lets
        // the result be compared with the combo itself, as in the expected Tab order.
        if (focus != nullptr && qobject_cast<QComboBox*>(focus->parentWidget()) != nullptr) {
            return focus->parentWidget();
        }
        return focus;
    }
};

TEST_F(PanelKeysTest, EachAltLetterBelongsToOneControlWithThePanelOpenAndClosed) {
    MainWindow& w = openPanel();
    // The first pass runs with the panel open. It ends by closing the panel with Command5, so the
    // second pass checks the window alone.
    for (bool panelOpen : {true, false}) {
        SCOPED_TRACE(panelOpen ? "panel open" : "panel closed");
        const QMap<QChar, QStringList> letters = altLetters();
        for (auto it = letters.cbegin(); it != letters.cend(); ++it) {
            EXPECT_EQ(it.value().size(), 1) << QString(it.key()).toStdString() << ": "
                                            << it.value().join(QStringLiteral(", ")).toStdString();
        }
        // The letters of the four menu-bar menus must belong to the menus and never to a panel
        // control.
        for (const char* menu : {"F", "S", "G", "H"}) {
            EXPECT_TRUE(letters.value(QLatin1Char(menu[0])).value(0).startsWith(QStringLiteral("menu ")))
                << menu;
        }
        if (panelOpen) {
            // The caption ends in a space, as the panel has it.
            EXPECT_EQ(letters.value(QLatin1Char('A')), QStringList{QStringLiteral("&Apply ")});
            panel().Command5_Click();
            settle();
        }
    }
    EXPECT_FALSE(w.settingsPanelOpen());
}

TEST_F(PanelKeysTest, AltLettersReachFindPlaceActivatedApplyAndTheFileMenu) {
    MainWindow& w = openPanel();
    panel().Text30->setFocus();
    QTest::keyClick(panel().Text30, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), panel().FindPlace);

    // A button or box reached so shows itself pressed for a moment before it acts.
    ASSERT_FALSE(panel().Option1->isChecked());
    // QTRY_VERIFY waits, because a box reached by its Alt letter shows itself pressed for a moment
    // before it toggles.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
    QTRY_VERIFY(panel().Option1->isChecked());
    EXPECT_TRUE(panel().Combo2->isEnabled());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
    // The apply likewise comes after the pressed look, so the test waits for it. The second check
    // after settle shows the stored value stays.
    QTRY_COMPARE(shared("runalarm"), QStringLiteral("True"));
    settle();
    EXPECT_EQ(shared("runalarm"), QStringLiteral("True")) << "Alt+A applied the panel";
    EXPECT_TRUE(w.settingsPanelOpen());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    settle();
    auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(open, nullptr) << "Alt+F opened no menu";
    // The File menu is known here as the menu that owns the Print Calendar action.
    EXPECT_EQ(open, qobject_cast<QMenu*>(w.mnuprintcal->parent()));
    QTest::keyClick(open, Qt::Key_Escape);
    settle();
}

TEST_F(PanelKeysTest, TabReachesEveryControlInReadingOrder) {
    openPanel();
    panel().Option1->click(); // the alarm's condition fields take part only while it is on
    SettingsPanel& p = panel();
    // Of the two alarm choices Tab stops at the one chosen; the arrow keys move between them.
    const QList<QWidget*> expected = {
        p.Option1,  p.Combo2, p.Text12,          p.Check1,   p.Check2,   p.FindPlace, p.Combo3,  p.Command8,
        p.Command9, p.Text30, p.Text20,          p.Text40,   p.Text15,   p.Text14,    p.Text13,  p.Text17,
        p.ZoneList, p.Check3, p.tideStationList, p.Command4, p.Command2, p.Command5,  p.Command6};
    // The first stop is recorded before any Tab, and the loop then presses Tab one time fewer than
    // there are expected stops. value(i) yields null for a missing stop, so the message prints
    // "none".
    p.Option1->setFocus(Qt::TabFocusReason);
    QList<QWidget*> reached{focusedControl()};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.append(focusedControl());
    }
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(reached.value(i), expected[i])
            << "stop " << i << ": " << expected[i]->accessibleName().toStdString() << " expected, "
            << (reached.value(i) ? reached.value(i)->accessibleName().toStdString() : std::string("none"))
            << " reached";
    }
}

TEST_F(PanelKeysTest, EscInTheGroupClosesThePanelAsCancelDoes) {
    MainWindow& w = openPanel();
    // Esc is tried from a plain line edit and from the editable Combo3's inner field.
    for (QWidget* field : std::initializer_list<QWidget*>{panel().Text30, panel().Combo3->lineEdit()}) {
        // The first pass closes the panel, so the second reopens it from the alarm menu entry.
        if (!w.settingsPanelOpen()) {
            w.mnualarm->trigger();
            settle();
        }
        panel().Text30->setFocus();
        // Appending "1" makes an unsaved change. Esc must drop it, and Text30 must show the stored
        // " 40" again.
        QTest::keyClicks(panel().Text30, QStringLiteral("1"));
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Escape);
        settle();
        EXPECT_FALSE(w.settingsPanelOpen()) << field->accessibleName().toStdString();
        EXPECT_TRUE(w.mnualarm->isEnabled());
        EXPECT_EQ(panel().Text30->text(), QStringLiteral(" 40")) << "the panel shows the store again";
        EXPECT_EQ(shared("latdeg"), QStringLiteral(" 40"));
    }
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(PanelKeysTest, OpenedFromTheMenuItTakesTheKeysAndClosedItGivesThemBackToTheDay) {
    storeHome();
    MainWindow& w = openActive();
    date().Combo1()->setFocus();
    w.mnualarm->trigger();
    settle();
    EXPECT_EQ(QApplication::focusWidget(), panel().FindPlace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_FALSE(w.settingsPanelOpen());
    // The focus goes to the day's Text1, not back to Combo1, where it was before the panel opened.
    EXPECT_EQ(QApplication::focusWidget(), date().Text1());
}

} // namespace
