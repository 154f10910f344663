// The companion's two windows from the keyboard (Return, Esc, Ctrl+W, F1, Tab and the Alt letters),
// and what they say while no place is stored.
#include "help_window.h"
#include "recording_services.h"
#include "recording_tray_backend.h"
#include "settings_store.h"
#include "tray_alarm_window.h"
#include "tray_companion.h"
#include "tray_data_window.h"
#include "tray_test_environment.h"
#include "tray_window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The data window's notice and both icon tips show this text while no place is stored.
const QString kNoPlace = QStringLiteral("No place is set: choose one in Biteclock");

class TrayKeysTest : public ::testing::Test, protected TrayWindowFixture {
protected:
    // Every test here builds its fixture with the same fixed date.
    TrayKeysTest()
        : TrayWindowFixture(QDate(2024, 3, 15)) {}

    // The latitude is stored as text with a leading space, the form these stored values take.
    void storeGreenwich() { storePlace({.name = "Greenwich", .latDeg = " 51", .latMin = " 30"}); }
    /// Greenwich with the alarm on for every day: both windows come up.
    TrayCompanion& startWithAlarmAtGreenwich() {
        storeGreenwich();
        storeAlarm(QStringLiteral("All Days"));
        return start();
    }
    /// Makes the window the active one and returns the widget that takes the keys.
    static QWidget* activate(QWidget* window) {
        window->show();
        window->activateWindow();
        // This is a non-fatal check, so a window that never becomes active fails the test but lets
        // it carry on.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        QWidget* focus = QApplication::focusWidget();
        // The focus widget is used only if it belongs to this window; otherwise, for example while
        // focus sits in the companion's other window or nowhere, the keys go to the window itself.
        return focus != nullptr && focus->window() == window ? focus : window;
    }
};

/// The Alt letters of a window's buttons and boxes: each letter with the captions that carry it.
QMap<QChar, QStringList> altLetters(const QWidget& window) {
    QMap<QChar, QStringList> letters;
    // Only the first '&' of each caption counts. A trailing '&' with no letter after it is skipped
    // by the bounds check, and letters are uppercased so "&ok" and "&Ok" clash.
    for (const QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        const qsizetype at = b->text().indexOf(QLatin1Char('&'));
        if (at >= 0 && at + 1 < b->text().size()) {
            letters[b->text()[at + 1].toUpper()].append(b->text());
        }
    }
    return letters;
}

TEST_F(TrayKeysTest, WithoutAStoredPlaceTheDataWindowAndTheTipsSaySoInsteadOfTimes) {
    TrayCompanion& c = start();
    ASSERT_TRUE(c.dataWindow().isVisible());
    QLabel* notice = c.dataWindow().noticeLabel();
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), kNoPlace);
    // All nine time fields stay empty while no place is stored.
    for (const char* time :
         {"sunrise", "sunset", "dayLength", "Text2", "Text3", "Text4", "Text5", "Text7", "Text8"}) {
        EXPECT_EQ(field(time), QString()) << time;
    }
    EXPECT_EQ(c.moonTip(), kNoPlace);
    EXPECT_EQ(c.fishTip(), kNoPlace);

    // Once Biteclock has stored a place, the next start shows its times.
    companion.reset();
    storeGreenwich();
    TrayCompanion& again = start();
    EXPECT_FALSE(again.dataWindow().noticeLabel()->isVisible());
    EXPECT_NE(field("sunrise"), QString());
    EXPECT_TRUE(again.moonTip().startsWith(QStringLiteral("Moon Age: ")));
}

TEST_F(TrayKeysTest, EscAndCtrlWHideTheDataWindowAsHideDoesAndF1OpensTheHelp) {
    storeGreenwich();
    TrayCompanion& c = start();
    TrayDataWindow& data = c.dataWindow();
    QTest::keyClick(activate(&data), Qt::Key_F1);
    // F1 asks the help for the tray topic exactly once.
    EXPECT_EQ(help.requests, QList<int>{help_topic::kTray});

    QTest::keyClick(activate(&data), Qt::Key_Escape);
    EXPECT_FALSE(data.isVisible());
    // Esc only hides the window; the companion does not end.
    EXPECT_FALSE(c.hasEnded()) << "the icons stay";

    // The window is shown again first, so the Ctrl+W check tests that key on a visible window.
    c.showData();
    QTest::keyClick(activate(&data), Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(data.isVisible());
    EXPECT_FALSE(c.hasEnded());
    // No remove call reached the backend, so hiding the data window leaves both icons in place.
    EXPECT_EQ(backend.calls.filter(QStringLiteral("remove")), QStringList());
}

TEST_F(TrayKeysTest, ReturnPressesTheAlarmWindowsOkOrTheFocusedButton) {
    TrayCompanion& c = startWithAlarmAtGreenwich();
    TrayAlarmWindow& alarm = c.alarmWindow();
    ASSERT_TRUE(alarm.isVisible());

    // From the "Deactivate" box, Return is "&Ok": the alarm goes, the data window comes.
    activate(&alarm);
    alarm.deactivateCheck()->setFocus();
    // Return from the check box acts as the default Ok button: the alarm window hides and the data
    // window shows. The box's own state is not toggled.
    QTest::keyClick(alarm.deactivateCheck(), Qt::Key_Return);
    EXPECT_FALSE(alarm.isVisible());
    EXPECT_TRUE(c.dataWindow().isVisible());
    EXPECT_FALSE(alarm.deactivateCheck()->isChecked());

    // On "&Run Biteclock", Return runs it.
    activate(&alarm);
    alarm.runButton()->setFocus();
    // Keypad Enter on the focused run button starts the program once and leaves the alarm window
    // up.
    QTest::keyClick(alarm.runButton(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(launcher.started.size(), 1);
    EXPECT_TRUE(alarm.isVisible());

    QTest::keyClick(activate(&alarm), Qt::Key_F1);
    EXPECT_EQ(help.requests, QList<int>{help_topic::kTray});
    QTest::keyClick(activate(&alarm), Qt::Key_Escape);
    EXPECT_FALSE(alarm.isVisible());
    // activate shows the window again after Esc, so Ctrl+W is tested on a visible window.
    QTest::keyClick(activate(&alarm), Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(alarm.isVisible());
    EXPECT_FALSE(c.hasEnded());
}

TEST_F(TrayKeysTest, EachWindowHasOneControlPerAltLetterAndTabReachesEveryControl) {
    TrayCompanion& c = startWithAlarmAtGreenwich();
    TrayDataWindow& data = c.dataWindow();
    TrayAlarmWindow& alarm = c.alarmWindow();
    // The casts give the initializer list a single element type.
    for (QWidget* window : {static_cast<QWidget*>(&data), static_cast<QWidget*>(&alarm)}) {
        const QMap<QChar, QStringList> letters = altLetters(*window);
        // Each window needs at least four Alt letters, and each letter may belong to just one
        // caption.
        EXPECT_GE(letters.size(), 4);
        for (auto it = letters.cbegin(); it != letters.cend(); ++it) {
            EXPECT_EQ(it.value().size(), 1) << it.value().join(QStringLiteral(", ")).toStdString();
        }
    }

    // Focus starts on the first control, and each Tab goes to whatever has focus. Stop i must then
    // be expected[i]; the last stop is not tabbed past, so wrap-around is not checked.
    const auto tabThrough = [](QWidget* window, const QList<QWidget*>& expected) {
        activate(window);
        expected.front()->setFocus(Qt::TabFocusReason);
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), expected[i]) << "stop " << i;
        }
    };
    tabThrough(&alarm, {alarm.deactivateCheck(), alarm.okButton(), alarm.runButton(), alarm.helpButton()});
    tabThrough(&data, {data.moonIconCheck(), data.fishIconCheck(), data.displayEveryStartCheck(),
                       data.hideButton(), data.endIconsButton()});
}

} // namespace
