// The journal window over files that are not the journal's own: links under an entry's name, and a
// journal folder that cannot be read.
#include "journal_window_fixture.h"

#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using Icon = MessageService::Icon;
using journal_window_test::contents;
using journal_window_test::entryFile;
using journal_window_test::JournalWindowTest;
using journal_window_test::writeBytes;

namespace {

class JournalWindowFilesTest : public JournalWindowTest {
protected:
    QString outside = temp.path() + QStringLiteral("/elsewhere.dat");
    QByteArray outsideBytes = entryFile("1", "2", "2003", "somebody else's file");
};

} // namespace

// An entry whose file is a link shows blank with a message, and Save refuses to write through it or
// over it: the window says why, keeps what was typed and leaves both files as they were.
TEST_F(JournalWindowFilesTest, ALinkedEntryIsNotShownNorSavedThrough) {
    writeBytes(outside, outsideBytes);
    writeBytes(filePath(1), entryFile("5", "6", "2007", "mine"));
    ASSERT_TRUE(QFile::link(outside, filePath(2)));
    open();
    ASSERT_TRUE(messages.messages.isEmpty());

    click("Command5");
    EXPECT_EQ(text("Text8"), QStringLiteral("2"));
    EXPECT_EQ(control<QPlainTextEdit>("Text200")->toPlainText(), QString());
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].title, QStringLiteral("Journal Entry Not Read"));
    EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("link")))
        << messages.messages[0].text.toStdString();
    EXPECT_TRUE(messages.messages[0].text.contains(outside)) << messages.messages[0].text.toStdString();

    typeTrip("12", "3", "1999", "typed over the link");
    click("Command1");
    ASSERT_EQ(messages.messages.size(), 2);
    const auto& refused = messages.messages[1];
    EXPECT_EQ(refused.title, QStringLiteral("Entry Not Saved"));
    EXPECT_EQ(refused.icon, Icon::Critical);
    EXPECT_TRUE(refused.text.contains(filePath(2))) << refused.text.toStdString();
    EXPECT_TRUE(refused.text.contains(QStringLiteral("link"))) << refused.text.toStdString();
    EXPECT_FALSE(refused.text.contains(QStringLiteral("free some space"))) << refused.text.toStdString();
    EXPECT_EQ(contents(outside), outsideBytes);
    EXPECT_TRUE(QFileInfo(filePath(2)).isSymLink());
    EXPECT_EQ(control<QPlainTextEdit>("Text200")->toPlainText(), QStringLiteral("typed over the link"));
    EXPECT_TRUE(form->hasUnsavedChanges());
}

// A journal folder that cannot be listed is said to be so, not shown as an empty journal.
TEST_F(JournalWindowFilesTest, AFolderThatCannotBeReadIsSaidToBeSo) {
    writeBytes(folder, "a file where the journal folder should be");
    open();
    ASSERT_EQ(messages.messages.size(), 1) << titles().join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(messages.messages[0].title, QStringLiteral("Journal Folder Not Read"));
    EXPECT_EQ(messages.messages[0].icon, Icon::Critical);
    EXPECT_TRUE(messages.messages[0].text.contains(folder)) << messages.messages[0].text.toStdString();

    // Stepping on says it once more only when the window is opened again.
    click("Command5");
    EXPECT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(contents(folder), QByteArray("a file where the journal folder should be"));
}
