// The first start as a newcomer meets it, closing the window over unsaved settings, and the
// Regional Settings entry on a desktop with and without a region tool.
#include "file_bytes.h"
#include "find_place_field.h"
#include "help_window.h"
#include "journal_window.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

const QString kNoName =
    QStringLiteral("No name has been entered for your location. Please enter a name.\r\nIf this is the "
                   "first time you are using this program, please enter your location coordinates by "
                   "selecting  | Settings | Program Settings | on the menu bar");

class WelcomeTest : public WindowTest {
protected:
    /// Alt and a letter, pressed where the focus is. A button pressed so shows itself down for a
    /// moment before it acts.
    static void alt(Qt::Key letter) {
        QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier);
        QTest::qWait(kAnimatedClickMs);
        settle();
    }
    static constexpr int kAnimatedClickMs = 250;

    /// Closes the window with its "&Exit" button; whether it went.
    bool exitWithButton() {
        QTest::mouseClick(window->Command3, Qt::LeftButton);
        settle();
        return !window->isVisible();
    }
};

TEST_F(WelcomeTest, AFirstStartShowsTheWindowWithThePanelOpenAtFindPlaceAndNoError) {
    MainWindow& w = openActive();
    settle();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(messages.messages.isEmpty()) << messages.messages.value(0).text.toStdString();
    ASSERT_TRUE(w.settingsPanelOpen());
    EXPECT_FALSE(w.mnualarm->isEnabled());
    EXPECT_TRUE(panel().welcomeLabel->isVisible());
    EXPECT_EQ(panel().welcomeLabel->text(),
              QStringLiteral("Welcome to Biteclock. Type your town to find it, or enter its coordinates."));
    EXPECT_EQ(QApplication::focusWidget(), panel().FindPlace);
    // Nothing of the panel is stored yet, and the window computes for the default place.
    EXPECT_EQ(shared("latdeg"), QStringLiteral("<missing>"));
    EXPECT_EQ(shared("currentloc"), QStringLiteral("<missing>"));
    expectShowsDay(15, 3, 2000);

    // A later return to the window neither asks nor opens the panel again.
    panel().Command5_Click();
    EXPECT_FALSE(panel().welcomeLabel->isVisibleTo(&panel()));
    w.Activateform();
    EXPECT_FALSE(w.settingsPanelOpen());
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(WelcomeTest, TheNewcomerTypesATownChoosesItWithKeysAndPressesAltO) {
    MainWindow& w = openActive();
    settle();
    ASSERT_EQ(QApplication::focusWidget(), panel().FindPlace);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Tahoe"));
    QAbstractItemView* popup = panel().FindPlace->offerList()->popup();
    QTRY_VERIFY_WITH_TIMEOUT(popup->isVisible(), 5000);
    const QModelIndexList offered = popup->model()->match(
        popup->model()->index(0, 0), Qt::DisplayRole,
        QStringLiteral("South Lake Tahoe, California, United States"), 1, Qt::MatchExactly);
    ASSERT_EQ(offered.size(), 1);
    for (int i = 0; i <= offered.front().row(); ++i) {
        QTest::keyClick(popup, Qt::Key_Down);
    }
    QTest::keyClick(popup, Qt::Key_Return);
    settle();
    alt(Qt::Key_O);

    EXPECT_TRUE(messages.messages.isEmpty());
    EXPECT_FALSE(w.settingsPanelOpen());
    EXPECT_EQ(shared("currentloc"), QStringLiteral("South Lake Tahoe"));
    EXPECT_EQ(shared("latdeg"), QStringLiteral(" 38"));
    EXPECT_EQ(shared("tz"), QStringLiteral("America/Los_Angeles"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("South Lake Tahoe - Biteclock"));
    EXPECT_FALSE(panel().welcomeLabel->isVisibleTo(&panel()));
    expectShowsDay(15, 3, 2000);
}

TEST_F(WelcomeTest, OkOrApplyWithAnEmptyNameStillGiveTheNoNameMessage) {
    MainWindow& w = openActive();
    settle();
    type(panel().Text30, QStringLiteral("38"));
    alt(Qt::Key_A); // "&Apply "
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].text, kNoName);
    EXPECT_EQ(messages.messages[0].title, QStringLiteral("Biteclock"));
    EXPECT_EQ(messages.messages[0].icon, MessageService::Icon::Critical);

    QTest::mouseClick(panel().Command4, Qt::LeftButton);
    settle();
    ASSERT_EQ(messages.messages.size(), 2);
    EXPECT_EQ(messages.messages[1].text, kNoName);
    EXPECT_TRUE(w.settingsPanelOpen()) << "a refused Ok keeps the panel open";
    EXPECT_EQ(shared("latdeg"), QStringLiteral("<missing>"));
}

TEST_F(WelcomeTest, AStoredPlaceStartsWithoutTheWelcome) {
    storeHome();
    MainWindow& w = openActive();
    settle();
    EXPECT_FALSE(w.settingsPanelOpen());
    EXPECT_FALSE(panel().welcomeLabel->isVisibleTo(&panel()));
    EXPECT_TRUE(messages.messages.isEmpty());

    // A name deleted by hand with the coordinates still stored is refused as before, not welcomed.
    window.reset();
    SharedSettings(store).setCurrentLocation(QString());
    openActive();
    settle();
    EXPECT_FALSE(window->settingsPanelOpen());
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].text, kNoName);
}

TEST_F(WelcomeTest, ClosingOverUnsavedSettingsAsksSaveDiscardOrCancel) {
    storeHome();
    MainWindow& w = openWithPanel();
    type(panel().Text30, QStringLiteral("41"));

    // Cancel: the window stays, the typing with it.
    messages.answers = {MessageService::Answer::Cancel};
    EXPECT_FALSE(exitWithButton());
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].icon, MessageService::Icon::Question);
    EXPECT_EQ(messages.messages[0].buttons, MessageService::Buttons::SaveDiscardCancel);
    EXPECT_EQ(messages.messages[0].owner, &w);
    EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("not saved")))
        << messages.messages[0].text.toStdString();
    EXPECT_EQ(panel().Text30->text(), QStringLiteral("41"));
    EXPECT_EQ(shared("latdeg"), QStringLiteral(" 40"));

    // Save with a value the check refuses: its message, and the window stays on the field.
    type(panel().Text30, QStringLiteral("95"));
    messages.answers = {MessageService::Answer::Save};
    EXPECT_FALSE(exitWithButton());
    ASSERT_EQ(messages.messages.size(), 3);
    EXPECT_TRUE(messages.messages[2].text.startsWith(QStringLiteral("Latitude is greater than 89")));
    EXPECT_TRUE(w.settingsPanelOpen());
    EXPECT_EQ(shared("latdeg"), QStringLiteral(" 40"));

    // Save with a good value: stored as Ok stores it, and the window goes.
    type(panel().Text30, QStringLiteral("41"));
    messages.answers = {MessageService::Answer::Save};
    EXPECT_TRUE(exitWithButton());
    EXPECT_EQ(shared("latdeg"), QStringLiteral(" 41"));
}

TEST_F(WelcomeTest, DiscardClosesWithoutStoringAndAnUnchangedPanelDoesNotAsk) {
    storeHome();
    openWithPanel();
    panel().Option1->click();
    messages.answers = {MessageService::Answer::Discard};
    EXPECT_TRUE(exitWithButton());
    EXPECT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(shared("runalarm"), QStringLiteral("False"));

    window.reset();
    messages.messages.clear();
    openWithPanel();
    EXPECT_TRUE(exitWithButton());
    EXPECT_TRUE(messages.messages.isEmpty());
}

TEST_F(WelcomeTest, NotesTypedInTheOpenJournalAreAskedAboutBeforeTheProgramEnds) {
    storeHome();
    MainWindow& w = openActive();
    JournalWindow* journal = openJournal(w);
    ASSERT_NE(journal, nullptr);
    auto* notes = journal->findChild<QPlainTextEdit*>(QStringLiteral("Text200"));
    ASSERT_NE(notes, nullptr);
    notes->setFocus();
    QTest::keyClicks(notes, QStringLiteral("Two trout by the dam"));

    // Cancel: both windows stay, with the notes.
    messages.answers = {MessageService::Answer::Cancel};
    EXPECT_FALSE(exitWithButton());
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].buttons, MessageService::Buttons::SaveDiscardCancel);
    EXPECT_TRUE(journal->isVisible());
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("Two trout by the dam"));

    // Discard: the journal closes unsaved and the program with it.
    messages.answers = {MessageService::Answer::Discard};
    EXPECT_TRUE(exitWithButton());
    EXPECT_FALSE(journal->isVisible());
    EXPECT_FALSE(QFile::exists(journalDir.filePath(QStringLiteral("jour1.dat"))));
}

TEST_F(WelcomeTest, F1InTheSettingsPanelOpensItsTopicAndElsewhereTheContents) {
    storeHome();
    MainWindow& w = openWithPanel();
    panel().Text30->setFocus();
    QTest::keyClick(panel().Text30, Qt::Key_F1);
    w.Command1->setFocus();
    QTest::keyClick(w.Command1, Qt::Key_F1);
    EXPECT_EQ(help.requests, (QList<int>{help_topic::kSettings, help_topic::kContents}));
}

class RegionalSettingsTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        savedPath_ = qgetenv("PATH");
        qputenv("PATH", tools_.path().toLocal8Bit());
    }
    void TearDown() override {
        qputenv("PATH", savedPath_);
        WindowTest::TearDown();
    }

    /// An executable of that name on the search path.
    void install(const QString& name) {
        QFile tool(tools_.filePath(name));
        ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
        tool.write("#!/bin/sh\n");
        tool.close();
        tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QTemporaryDir tools_;
    QByteArray savedPath_;
};

TEST_F(RegionalSettingsTest, ADesktopWithoutARegionToolIsToldSo) {
    storeHome();
    MainWindow& w = open();
    w.mnuregional->trigger();
    EXPECT_TRUE(launcher.started.isEmpty());
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].title, QStringLiteral("Regional Settings"));
    EXPECT_EQ(messages.messages[0].icon, MessageService::Icon::Information);
    EXPECT_TRUE(messages.messages[0].text.contains(QStringLiteral("no regional settings tool")));
}

TEST_F(RegionalSettingsTest, AToolThatStartsSaysNothingAndOneThatFailsGivesWayOrIsReported) {
    storeHome();
    install(QStringLiteral("systemsettings"));
    MainWindow& w = open();
    w.mnuregional->trigger();
    ASSERT_EQ(launcher.started.size(), 1);
    EXPECT_EQ(launcher.started[0],
              tools_.filePath(QStringLiteral("systemsettings")) + QStringLiteral(" kcm_regionandlang"));
    EXPECT_TRUE(messages.messages.isEmpty());

    // The first tool will not start: the next one the desktop has is tried, then the message.
    install(QStringLiteral("xfce4-settings-manager"));
    launcher.started.clear();
    launcher.succeed = false;
    w.mnuregional->trigger();
    EXPECT_EQ(launcher.started.size(), 2);
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].icon, MessageService::Icon::Information);
}

// Settings files the window cannot read as they are: set aside whole before anything is written,
// named to the user with where they went, and the window starts as on a first start.
class UnreadableSettingsFilesTest : public WelcomeTest {
protected:
    void TearDown() override {
        WelcomeTest::TearDown();
        for (const QString& application : {SettingsStore::kShared, SettingsStore::kMain}) {
            for (const QString& copy : copiesOf(application)) {
                QFile::remove(copy);
            }
        }
    }

    static QString fileOf(const QString& application) { return SettingsStore().fileName(application); }

    static QStringList copiesOf(const QString& application) {
        const QFileInfo info(fileOf(application));
        QStringList copies;
        for (const QString& name :
             info.dir().entryList({info.fileName() + QStringLiteral(".unreadable-*")})) {
            copies.append(info.dir().filePath(name));
        }
        return copies;
    }

    /// The one message about a set-aside file: it names the file and its copy.
    void expectNamed(const QString& file, const QString& copy) {
        const auto named = std::count_if(messages.messages.cbegin(), messages.messages.cend(),
                                         [&](const RecordingMessageService::Message& m) {
                                             return m.text.contains(file) && m.text.contains(copy) &&
                                                    m.icon == MessageService::Icon::Exclamation;
                                         });
        EXPECT_EQ(named, 1) << file.toStdString();
    }

    /// The application's file was set aside as one copy of the given bytes, named in the one message.
    void expectSetAside(const QString& application, const QByteArray& bytes, QStringList& copies) {
        copies = copiesOf(application);
        ASSERT_EQ(copies.size(), 1);
        EXPECT_EQ(test_files::contents(copies.front()), bytes);
        ASSERT_EQ(messages.messages.size(), 1);
        expectNamed(fileOf(application), copies.front());
    }
};

TEST_F(UnreadableSettingsFilesTest, LocationNamesInLatin1AreNeitherMergedNorLostButSetAsideAndNamed) {
    const QByteArray latin1("[Settings]\ngraphday=30\n"
                            "[Settings\\Locations\\]\nnlist=2\nplace(1)=Lac \xe9\nplace(2)=Lac \xe8\n"
                            "[Settings\\Locations\\Lac \xe9]\nlatdeg=45\nlatmin=10\nNorS=N\n"
                            "[Settings\\Locations\\Lac \xe8]\nlatdeg=46\nlatmin=20\nNorS=N\n");
    test_files::writeBytes(fileOf(SettingsStore::kMain), latin1);
    MainWindow& w = openActive();
    settle();

    QStringList copies;
    ASSERT_NO_FATAL_FAILURE(expectSetAside(SettingsStore::kMain, latin1, copies));
    // Nothing guessed from it: no location of a garbled name, the graph at its own default.
    EXPECT_EQ(panel().Combo3->findText(QStringLiteral("Lac \uFFFD")), -1);
    EXPECT_EQ(w.graphDays(), MainSettings::kDefaultGraphDays);
    EXPECT_TRUE(w.settingsPanelOpen());

    // What the window writes now goes into a new file; the copy stays as it was.
    w.Activateform();
    EXPECT_EQ(messages.messages.size(), 1) << "told once";
    ASSERT_TRUE(exitWithButton());
    EXPECT_EQ(copiesOf(SettingsStore::kMain), copies);
    EXPECT_EQ(test_files::contents(copies.front()), latin1);
}

TEST_F(UnreadableSettingsFilesTest, ABinaryOrUtf16PlaceFileIsNamedAndTheWindowStartsAsOnAFirstStart) {
    const QByteArray utf16 = test_files::utf16Of("[Settings]\ncurrentloc=Home\nlatdeg=40\n");
    const QByteArray binary("[Settings]\ncurrentloc=Home\nlatdeg=40\n\0\x01\x02\xff", 41);
    for (const QByteArray& bytes : {utf16, binary}) {
        clearSettingsFiles();
        test_files::writeBytes(fileOf(SettingsStore::kShared), bytes);
        messages.messages.clear();
        SettingsStore fresh;
        window = std::make_unique<MainWindow>(MainWindowServices{
            fresh, messages, help, launcher, clock, zones, QStringLiteral("/opt/biteclock"), nullptr,
            &printers, journalDir.path(), &files});
        window->show();
        settle();

        QStringList copies;
        ASSERT_NO_FATAL_FAILURE(expectSetAside(SettingsStore::kShared, bytes, copies));
        // A first start: the welcome in the panel, the default place, and the folder stored anew.
        EXPECT_TRUE(window->settingsPanelOpen());
        EXPECT_TRUE(panel().welcomeLabel->isVisible());
        EXPECT_EQ(SharedSettings(fresh).currentLocation(), QString());
        EXPECT_EQ(SharedSettings(fresh).programFolder(), QStringLiteral("/opt/biteclock"));
        window.reset();
        QFile::remove(copies.front());
    }
}

TEST_F(UnreadableSettingsFilesTest, AMissingFileIsAnOrdinaryFirstStartWithoutAMessage) {
    QFile::remove(fileOf(SettingsStore::kShared));
    QFile::remove(fileOf(SettingsStore::kMain));
    openActive();
    settle();
    EXPECT_TRUE(messages.messages.isEmpty());
    EXPECT_TRUE(copiesOf(SettingsStore::kShared).isEmpty());
    EXPECT_TRUE(copiesOf(SettingsStore::kMain).isEmpty());
}

} // namespace
