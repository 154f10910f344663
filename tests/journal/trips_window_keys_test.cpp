// The trips window from the keyboard: Delete only for rows the user sees selected, its question over
// this window, Tab in reading order, one control per Alt letter, and Esc, Ctrl+W and F1.
#include "help_window.h"
#include "trip_stats_view.h"
#include "trips_window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using trips_test::TripsWindowTest;
using Answer = MessageService::Answer;

namespace {

class TripsKeysTest : public TripsWindowTest {
protected:
    TripsWindow& openActive() {
        TripsWindow& w = open();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }

    static QWidget* focused() { return QApplication::focusWidget(); }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(focused() != nullptr ? focused() : window.get(), key, modifiers);
    }
};

} // namespace

TEST_F(TripsKeysTest, DeleteIsOffWhileYourTripsHidesTheListAndItsQuestionStandsOverThisWindow) {
    writeYearOfTrips(3);
    TripsWindow& w = openActive();
    select({2});
    w.table()->setFocus();
    ASSERT_TRUE(button("deleteButton")->isEnabled());

    // Alt+S shows "Your trips": the selected row is out of sight, so nothing deletes it.
    press(Qt::Key_S, Qt::AltModifier);
    ASSERT_EQ(w.tabs()->currentWidget(), w.statsView());
    EXPECT_FALSE(button("deleteButton")->isEnabled());
    EXPECT_FALSE(button("openButton")->isEnabled());
    press(Qt::Key_Delete);
    EXPECT_TRUE(messages.messages.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(filePath(2)));

    // Back on the list (Alt+T) the row is seen again and Delete asks, over the trips window.
    press(Qt::Key_T, Qt::AltModifier);
    ASSERT_EQ(w.tabs()->currentIndex(), 0);
    EXPECT_TRUE(button("deleteButton")->isEnabled());
    w.table()->setFocus();
    messages.answers = {Answer::No};
    press(Qt::Key_Delete);
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].title, QStringLiteral("Delete Trip"));
    EXPECT_EQ(messages.messages[0].owner, &w);
    EXPECT_TRUE(QFileInfo::exists(filePath(2)));
}

TEST_F(TripsKeysTest, AMessageAfterAFailedUndoAlsoStandsOverThisWindow) {
    writeTrip(1, {.day = 1, .month = 4, .year = 2024});
    TripsWindow& w = openActive();
    select({1});
    messages.answers = {Answer::Yes};
    button("deleteButton")->click();
    writeTrip(1, {.day = 2, .month = 4, .year = 2024});
    button("undoButton")->click();
    ASSERT_EQ(messages.messages.size(), 2);
    EXPECT_EQ(messages.messages[1].title, QStringLiteral("Trip Not Restored"));
    EXPECT_EQ(messages.messages[1].owner, &w);
}

TEST_F(TripsKeysTest, TabVisitsEveryControlInReadingOrder) {
    writeYearOfTrips(3);
    TripsWindow& w = openActive();
    w.filterBox()->setFocus();
    QList<QWidget*> chain{focused()};
    for (int i = 0; i < 30; ++i) {
        press(Qt::Key_Tab);
        if (focused() == w.filterBox()) {
            break;
        }
        chain.append(focused());
    }
    // Undo Delete has nothing to undo yet and is passed over.
    const QList<QWidget*> expected{w.filterBox(),          w.yearBox(),
                                   w.tabs()->tabBar(),     w.table(),
                                   button("openButton"),   button("deleteButton"),
                                   button("reloadButton"), w.findChild<QWidget*>(QStringLiteral("rawCsvBox")),
                                   button("exportButton"), button("closeButton")};
    EXPECT_EQ(chain, expected);
}

TEST_F(TripsKeysTest, EachAltLetterBelongsToOneControl) {
    TripsWindow& w = openActive();
    QMap<QChar, QStringList> owners;
    const auto note = [&owners](const QString& text) {
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        if (at >= 0 && at + 1 < text.size()) {
            owners[text.at(at + 1).toLower()].append(text);
        }
    };
    for (QAbstractButton* b : w.findChildren<QAbstractButton*>()) {
        note(b->text());
    }
    for (QLabel* label : w.findChildren<QLabel*>()) {
        note(label->text());
    }
    for (int i = 0; i < w.tabs()->count(); ++i) {
        note(w.tabs()->tabText(i));
    }
    EXPECT_GE(owners.size(), 10);
    for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
        EXPECT_EQ(it.value().size(), 1) << it.value().join(QLatin1Char(',')).toStdString();
    }
}

TEST_F(TripsKeysTest, EscCtrlWAndTheCloseButtonCloseAndF1OpensTheTripsHelp) {
    writeYearOfTrips(2);
    RecordingHelpService help;
    TripsWindow& w = openActive();
    w.setHelp(&help);
    w.table()->setFocus();
    press(Qt::Key_F1);
    EXPECT_EQ(help.requests, QList<int>{help_topic::kTrips});
    EXPECT_EQ(HelpWindowService::pageOf(help_topic::kTrips), QStringLiteral("qrc:/help/index.html#trips"));

    // Esc in the filter box empties the box and leaves the window open; in the empty box it closes.
    w.filterBox()->setFocus();
    QTest::keyClicks(w.filterBox(), QStringLiteral("worms"));
    press(Qt::Key_Escape);
    EXPECT_EQ(w.filterBox()->text(), QString());
    EXPECT_TRUE(w.isVisible());
    press(Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());

    TripsWindow& again = openActive();
    again.table()->setFocus();
    press(Qt::Key_Escape);
    EXPECT_FALSE(again.isVisible());

    openActive();
    press(Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());

    // Alt+C shows the button pressed, and it clicks when let go.
    openActive();
    QSignalSpy clicked(button("closeButton"), &QAbstractButton::clicked);
    press(Qt::Key_C, Qt::AltModifier);
    EXPECT_TRUE(clicked.count() > 0 || clicked.wait());
    EXPECT_FALSE(window->isVisible());
}
