// The journal window from the keyboard and the title bar: nothing typed is lost on Back, Next, a typed
// entry number, Close, Esc, Ctrl+W or the title bar's close; Ctrl+S saves, F1 opens the journal's
// help, Alt+L clears and Alt+C closes, and Tab visits every control in reading order.
#include "help_window.h"
#include "journal_window_fixture.h"
#include "spinner.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

using journal_window_test::contents;
using journal_window_test::entryFile;
using journal_window_test::JournalWindowTest;
using journal_window_test::writeBytes;
using Answer = MessageService::Answer;

namespace {

class JournalKeysTest : public JournalWindowTest {
protected:
    // Waits until the form is the active window, so key clicks reach its focus widget; an ASSERT
    // inside this void helper returns only from the helper, not from the test.
    void openActive(bool monthFirst = false) {
        open(monthFirst);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    QWidget* focused() const { return QApplication::focusWidget(); }

    /// A key as the user presses it, to whatever has the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Falls back to the form itself when nothing has the focus, so the key still reaches the
        // window.
        QWidget* target = focused() != nullptr ? focused() : form.get();
        QTest::keyClick(target, key, modifiers);
    }

    /// Alt and a button's letter: the button shows itself pressed and clicks when it is let go.
    void pressAlt(Qt::Key key, const char* buttonName) {
        // The spy is attached before the key is pressed; the click may come at once or only when
        // the pressed look ends, so wait() covers the delayed case up to its default timeout.
        QSignalSpy clicked(control<QPushButton>(buttonName), &QAbstractButton::clicked);
        press(key, Qt::AltModifier);
        EXPECT_TRUE(clicked.count() > 0 || clicked.wait()) << "Alt for " << buttonName;
    }

    void typeNotes(const char* text) {
        auto* notes = control<QPlainTextEdit>("Text200");
        notes->setFocus();
        // Moving to the end first appends the typed text to the existing notes, for example first
        // becomes first and a pike.
        notes->moveCursor(QTextCursor::End);
        QTest::keyClicks(notes, QString::fromUtf8(text));
    }

    QString notes() const { return control<QPlainTextEdit>("Text200")->toPlainText(); }

    /// The last question asked, checked to be the unsaved-entry question over this window.
    QString lastQuestion() const {
        // Returns empty when nothing was asked, which then fails any comparison with an expected
        // question.
        if (messages.messages.isEmpty()) {
            return {};
        }
        const auto& asked = messages.messages.constLast();
        EXPECT_EQ(asked.title, QStringLiteral("Unsaved Journal Entry"));
        EXPECT_EQ(asked.icon, MessageService::Icon::Question);
        EXPECT_EQ(asked.buttons, MessageService::Buttons::SaveDiscardCancel);
        EXPECT_EQ(asked.owner, form.get()) << "asked over the journal window";
        return asked.text;
    }
};

// The name a control is known by in a Tab chain: an editable list's own line edit counts as the list.
QString nameInChain(QWidget* widget) {
    if (widget == nullptr) {
        return QStringLiteral("(none)");
    }
    // The line edit of an editable QComboBox is its child and takes the focus itself, so naming
    // the parent lets the chain match the expected list of combos.
    if (auto* list = qobject_cast<QComboBox*>(widget->parentWidget()); list != nullptr) {
        return list->objectName();
    }
    return widget->objectName();
}

} // namespace

TEST_F(JournalKeysTest, NotesTypedIntoAnEntryAreAskedAboutOnNextBackAndATypedNumber) {
    writeBytes(filePath(1), entryFile("1", "1", "2001", "first"));
    writeBytes(filePath(2), entryFile("2", "2", "2002", "second"));
    openActive();
    const QByteArray firstFile = contents(filePath(1));
    typeNotes(" and a pike");
    ASSERT_TRUE(form->hasUnsavedChanges());

    // Cancel on Next (Alt+N): the typed text stays and so does the entry.
    messages.answers = {Answer::Cancel};
    // messages.answers holds the reply that the recording service gives to the next question; here
    // Cancel must leave entry 1 and its typed text in place.
    pressAlt(Qt::Key_N, "Command5");
    EXPECT_EQ(lastQuestion(),
              QStringLiteral("Entry 1 has changes that are not saved. Save them before showing "
                             "entry 2?"));
    EXPECT_EQ(form->currentEntryNumber(), 1);
    EXPECT_EQ(notes(), QStringLiteral("first and a pike"));

    // Discard: entry 2 is shown and entry 1's file is as it was.
    messages.answers = {Answer::Discard};
    pressAlt(Qt::Key_N, "Command5");
    EXPECT_EQ(form->currentEntryNumber(), 2);
    EXPECT_EQ(notes(), QStringLiteral("second"));
    // Discard moves on without writing, so entry 1's file keeps the bytes it had when the window
    // opened.
    EXPECT_EQ(contents(filePath(1)), firstFile);

    // Save on Back (Alt+B): entry 2 is written with its notes, then entry 1 shown.
    typeNotes(" at dusk");
    messages.answers = {Answer::Save};
    pressAlt(Qt::Key_B, "Command4");
    // The two earlier questions and this one make three; any message about the save would make it
    // four.
    EXPECT_EQ(messages.messages.size(), 3) << "one question, no other message";
    EXPECT_EQ(JournalStore(folder).read(2).entry.notes, "second at dusk");
    EXPECT_EQ(form->currentEntryNumber(), 1);
    EXPECT_FALSE(form->hasUnsavedChanges());

    // A typed entry number and Enter ask the same way.
    typeNotes("!");
    auto* number = control("Text8");
    number->setFocus();
    // Selecting all before typing replaces 1 with 2, so Return asks for entry 2 the same way Next
    // does.
    number->selectAll();
    QTest::keyClicks(number, QStringLiteral("2"));
    messages.answers = {Answer::Cancel};
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_EQ(lastQuestion(),
              QStringLiteral("Entry 1 has changes that are not saved. Save them before showing "
                             "entry 2?"));
    EXPECT_EQ(notes(), QStringLiteral("first!"));
    messages.answers = {Answer::Discard};
    QTest::keyClick(number, Qt::Key_Return);
    EXPECT_EQ(form->currentEntryNumber(), 2);
    EXPECT_EQ(notes(), QStringLiteral("second at dusk"));
    // Five messages in all: every move so far asked exactly once, and nothing else was shown.
    EXPECT_EQ(messages.messages.size(), 5);
}

TEST_F(JournalKeysTest, ANewEntryWithNothingTypedGoesWithoutAQuestion) {
    writeBytes(filePath(1), entryFile("1", "1", "2001", "first"));
    openActive();
    // Clicking Command5 on the last entry opens a new blank entry.
    QTest::mouseClick(control<QPushButton>("Command5"), Qt::LeftButton);
    ASSERT_TRUE(form->showsNewBlankEntry());
    EXPECT_FALSE(form->hasUnsavedChanges()) << "the preset month and year are not typed changes";
    QTest::mouseClick(control<QPushButton>("Command4"), Qt::LeftButton);
    EXPECT_EQ(form->currentEntryNumber(), 1);
    QTest::mouseClick(control<QPushButton>("Command2"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(JournalKeysTest, NotesTypedIntoANewEntryAreAskedAboutOnEveryWayOfClosing) {
    openActive();
    typeNotes("caught two bass");

    // The Close button (Alt+C), Esc, Ctrl+W and the title bar's close: each asks; Cancel keeps all.
    const auto staysOpen = [this](const char* how) {
        EXPECT_TRUE(form->isVisible()) << how;
        EXPECT_EQ(notes(), QStringLiteral("caught two bass")) << how;
        EXPECT_EQ(lastQuestion(), QStringLiteral("Entry 1 has changes that are not saved. Save them before "
                                                 "closing the journal?"))
            << how;
    };
    messages.answers = {Answer::Cancel};
    pressAlt(Qt::Key_C, "Command2");
    staysOpen("Alt+C");
    messages.answers = {Answer::Cancel};
    press(Qt::Key_Escape);
    staysOpen("Esc");
    messages.answers = {Answer::Cancel};
    press(Qt::Key_W, Qt::ControlModifier);
    staysOpen("Ctrl+W");
    messages.answers = {Answer::Cancel};
    // close() returns false when the close is refused, which is what the title bar's close would
    // meet.
    EXPECT_FALSE(form->close());
    staysOpen("title bar");
    // Four questions for four ways of closing, and entry 1's file was never written because every
    // answer was Cancel.
    EXPECT_EQ(messages.messages.size(), 4);
    EXPECT_FALSE(QFileInfo::exists(filePath(1)));

    // Save: written, then closed.
    messages.answers = {Answer::Save};
    press(Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(JournalStore(folder).read(1).entry.notes, "caught two bass");
}

TEST_F(JournalKeysTest, DiscardOnCloseLeavesTheFileAndTheReopenedWindowShowsIt) {
    writeBytes(filePath(1), entryFile("1", "1", "2001", "first"));
    openActive();
    const QByteArray before = contents(filePath(1));
    typeNotes(" - changed");
    messages.answers = {Answer::Discard};
    // Discard lets close() succeed without writing; when the same form is shown again, it must
    // show the file's notes, not the discarded ones.
    EXPECT_TRUE(form->close());
    EXPECT_EQ(contents(filePath(1)), before);
    form->show();
    EXPECT_EQ(notes(), QStringLiteral("first"));
    EXPECT_FALSE(form->hasUnsavedChanges());
}

TEST_F(JournalKeysTest, ASaveThatFailsKeepsTheWindowOpen) {
    // folder is changed before the window opens, so the window is built on a path under a plain
    // file, where every save fails.
    writeBytes(temp.path() + QStringLiteral("/blocker"), "x");
    folder = temp.path() + QStringLiteral("/blocker/journal");
    openActive();
    typeNotes("kept");
    messages.answers = {Answer::Save};
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    // The unsaved-changes question comes first, then the failure message, which is also shown over
    // the form.
    ASSERT_EQ(messages.messages.size(), 2);
    EXPECT_EQ(messages.messages[1].title, QStringLiteral("Entry Not Saved"));
    EXPECT_EQ(messages.messages[1].owner, form.get());
    EXPECT_EQ(notes(), QStringLiteral("kept"));
}

TEST_F(JournalKeysTest, CtrlSSavesAndF1OpensTheJournalsHelp) {
    openActive();
    type("Text1", "12");
    typeNotes("by the keyboard");
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(JournalStore(folder).read(1).entry.notes, "by the keyboard");
    EXPECT_FALSE(form->hasUnsavedChanges());
    EXPECT_TRUE(messages.messages.isEmpty());

    press(Qt::Key_F1);
    EXPECT_EQ(help.requests, QList<int>{help_topic::kJournal});
    // pageOf maps the journal topic to its anchor in the help index kept in the application's
    // resources.
    EXPECT_EQ(HelpWindowService::pageOf(help_topic::kJournal),
              QStringLiteral("qrc:/help/index.html#journal"));
    // The Help button still opens the contents.
    QTest::mouseClick(control<QPushButton>("Command3"), Qt::LeftButton);
    EXPECT_EQ(help.requests, (QList<int>{help_topic::kJournal, 0}));
}

TEST_F(JournalKeysTest, AltLClearsTheEntryAndAltCCloses) {
    openActive();
    typeTrip("12", "3", "1999", "to be cleared");
    // Alt+L on Command6 empties the date boxes as well as the notes, leaving a blank entry.
    pressAlt(Qt::Key_L, "Command6");
    EXPECT_EQ(notes(), QString());
    EXPECT_EQ(text("Text1"), QString());
    // Cleared over a blank entry: nothing left to ask about, so Alt+C closes at once.
    pressAlt(Qt::Key_C, "Command2");
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(JournalKeysTest, TabVisitsEveryControlInReadingOrderInBothDateOrders) {
    // Each date order gets its own window; the walk starts at Text8 and stops when Tab returns to
    // it, and the bound of 40 steps ends a chain that never comes back.
    for (const bool monthFirst : {false, true}) {
        openActive(monthFirst);
        control("Text8")->setFocus();
        QStringList chain{nameInChain(focused())};
        for (int i = 0; i < 40; ++i) {
            press(Qt::Key_Tab);
            if (focused() == control("Text8")) {
                break;
            }
            chain.append(nameInChain(focused()));
        }
        // Only the day and month boxes swap places with monthFirst; the rest of the order is the
        // same for both.
        const QStringList date = monthFirst ? QStringList{QStringLiteral("Text13"), QStringLiteral("Text1")}
                                            : QStringList{QStringLiteral("Text1"), QStringLiteral("Text13")};
        const QStringList expected =
            QStringList{QStringLiteral("Text8"), QStringLiteral("Command4"), QStringLiteral("Command5")} +
            date +
            QStringList{
                QStringLiteral("Text14"),      QStringLiteral("Text200"),  QStringLiteral("Text3"),
                QStringLiteral("Text4"),       QStringLiteral("Text5"),    QStringLiteral("Text6"),
                QStringLiteral("Text7"),       QStringLiteral("Combo1"),   QStringLiteral("Combo2"),
                QStringLiteral("Combo3"),      QStringLiteral("Text9"),    QStringLiteral("Text10"),
                QStringLiteral("Text11"),      QStringLiteral("Command1"), QStringLiteral("Command6"),
                QStringLiteral("tripsButton"), QStringLiteral("Command3"), QStringLiteral("Command2")};
        EXPECT_EQ(chain, expected) << "month first: " << monthFirst;

        // Every control the user acts on takes the focus; the arrows on a click, not on Tab.
        for (QWidget* widget : form->findChildren<QWidget*>()) {
            // Buttons, line edits, combos and Spinners must all accept the focus, except controls
            // that are children of a Spinner.
            const bool acted = qobject_cast<QAbstractButton*>(widget) != nullptr ||
                               qobject_cast<QLineEdit*>(widget) != nullptr ||
                               qobject_cast<QComboBox*>(widget) != nullptr ||
                               qobject_cast<Spinner*>(widget) != nullptr;
            if (acted && qobject_cast<Spinner*>(widget->parentWidget()) == nullptr) {
                EXPECT_NE(widget->focusPolicy(), Qt::NoFocus) << nameInChain(widget).toStdString();
            }
        }
        for (Spinner* spinner : form->findChildren<Spinner*>()) {
            // Masking with Qt::TabFocus tests that bit alone, so Qt::ClickFocus passes and
            // Qt::StrongFocus fails.
            EXPECT_EQ(spinner->focusPolicy() & Qt::TabFocus, 0) << spinner->objectName().toStdString();
        }
        // Destroying the form ends this pass, so openActive builds a new window with the other
        // date order.
        form.reset();
    }
}

TEST_F(JournalKeysTest, ArrowAndPageKeysInADateBoxStepItAndShowTheMoon) {
    openActive();
    auto* day = control("Text1");
    day->setFocus();
    // Typing 14 and pressing Up gives 15 and shows Image1; two presses of Down then give 13.
    QTest::keyClicks(day, QStringLiteral("14"));
    press(Qt::Key_Up);
    EXPECT_EQ(text("Text1"), QStringLiteral("15"));
    EXPECT_TRUE(shown("Image1")) << "the stepped date is checked and its Moon shown";
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(text("Text1"), QStringLiteral("13"));

    auto* year = control("Text14");
    year->setFocus();
    // The year box starts from 2026, the fixed clock's year: PageDown takes 10 off to give 2016,
    // PageUp adds 10 back, and Up adds 1 to give 2027.
    press(Qt::Key_PageDown);
    EXPECT_EQ(text("Text14"), QStringLiteral("2016"));
    press(Qt::Key_PageUp);
    press(Qt::Key_Up);
    EXPECT_EQ(text("Text14"), QStringLiteral("2027"));
    EXPECT_EQ(focused(), year) << "stepping keeps the focus in the box";
    EXPECT_TRUE(messages.messages.isEmpty());
}
