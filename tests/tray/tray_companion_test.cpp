// The companion's start-up, its icons, its two windows and their buttons, with a fixed clock and
// recording desktop services.
#include "colour_contrast.h"
#include "daily_refresh.h"
#include "dark_palette.h"
#include "file_bytes.h"
#include "help_window.h"
#include "recording_services.h"
#include "recording_tray_backend.h"
#include "settings_store.h"
#include "tray_alarm_window.h"
#include "tray_autostart.h"
#include "tray_companion.h"
#include "tray_data_window.h"
#include "tray_icon_manager.h"
#include "tray_menu.h"
#include "tray_test_environment.h"
#include "tray_window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// The fixture's clock starts on 15 March 2024. Stored values are set with set, storePlace or
// storeAlarm before start(), and read back with stored().
class CompanionTest : public ::testing::Test, protected TrayWindowFixture {
protected:
    CompanionTest()
        : TrayWindowFixture(QDate(2024, 3, 15)) {}

    /// Greenwich, so that the phase days are those of Universal Time.
    void storeGreenwich() { storePlace({.latDeg = " 51", .latMin = " 30"}); }
    /// A click on the box stores `key` as `first`, a second click as `second`.
    void expectClicksStore(QAbstractButton* box, const char* key, const QString& first,
                           const QString& second) {
        // Two clicks cover both directions of the box, each checked straight after its click.
        box->click();
        EXPECT_EQ(stored(QLatin1String(key)), first);
        box->click();
        EXPECT_EQ(stored(QLatin1String(key)), second);
    }
};

// --- Start-up ---

TEST_F(CompanionTest, NothingWantedEndsAtOnceWithoutAnyWindowOrIcon) {
    set(QStringLiteral("showmoon"), QStringLiteral("0"));
    set(QStringLiteral("showfish"), QStringLiteral("0"));
    // With both icons turned off and no alarm stored, start reports Ended without touching the
    // tray backend or showing any window or message.
    TrayCompanion& c = start();
    EXPECT_EQ(result, TrayCompanion::StartResult::Ended);
    EXPECT_EQ(c.hasEnded(), true);
    EXPECT_EQ(backend.calls, QStringList());
    EXPECT_EQ(c.dataWindow().isVisible(), false);
    EXPECT_EQ(c.alarmWindow().isVisible(), false);
    EXPECT_EQ(messages.messages.size(), 0);
}

// With nothing stored, both icons are wanted and added Moon first. Each tip says that no place is
// set.
TEST_F(CompanionTest, AnEmptyStoreShowsBothIconsAndTheDataWindow) {
    TrayCompanion& c = start();
    EXPECT_EQ(result, TrayCompanion::StartResult::Running);
    const TrayToday& t = c.today();
    // No place is stored: the tips say so rather than give the default place's values.
    EXPECT_EQ(
        backend.calls,
        QStringList(
            {QStringLiteral("add Moon %1 No place is set: choose one in Biteclock").arg(t.moonPictureId),
             QStringLiteral("add Fish %1 No place is set: choose one in Biteclock").arg(t.ratingIconId)}));
    EXPECT_EQ(c.dataWindow().isVisible(), true);
    EXPECT_EQ(c.alarmWindow().isVisible(), false);
    EXPECT_EQ(c.dataWindow().moonIconBox(), true);
    EXPECT_EQ(c.dataWindow().fishIconBox(), true);
    EXPECT_EQ(c.dataWindow().displayEveryStart(), true);
    EXPECT_EQ(c.dataWindow().endIconsEnabled(), true);
    // Setting the boxes writes their values back.
    EXPECT_EQ(stored(QStringLiteral("showmoon")), QStringLiteral("1"));
    EXPECT_EQ(stored(QStringLiteral("showfish")), QStringLiteral("1"));
    EXPECT_EQ(backend.menu, &c.menu());
}

TEST_F(CompanionTest, DisplayFormZeroKeepsTheDataWindowHidden) {
    set(QStringLiteral("displayform"), QStringLiteral("0"));
    TrayCompanion& c = start();
    EXPECT_EQ(result, TrayCompanion::StartResult::Running);
    EXPECT_EQ(c.dataWindow().isVisible(), false);
    // Hiding the data window does not stop either icon from being added.
    EXPECT_EQ(backend.calls.size(), 2);
}

TEST_F(CompanionTest, OnlyTheWantedIconIsAdded) {
    set(QStringLiteral("showmoon"), QStringLiteral("0"));
    TrayCompanion& c = start();
    ASSERT_EQ(backend.calls.size(), 1);
    EXPECT_EQ(backend.calls.first().startsWith(QStringLiteral("add Fish ")), true);
    // End Icons stays enabled while one icon is still shown.
    EXPECT_EQ(c.iconManager().moonShown(), false);
    EXPECT_EQ(c.dataWindow().endIconsEnabled(), true);
    EXPECT_EQ(stored(QStringLiteral("showmoon")), QStringLiteral("0"));
}

TEST_F(CompanionTest, TheDataWindowShowsWhatTheMainWindowShowsForTheStoredPlace) {
    // Sydney on 26 January, which also falls in January's use of the previous year's rating table.
    storePlace(sydney(" 11"));
    clock.set(QDate(2024, 1, 26));
    TrayCompanion& c = start();

    biteclock::AlmanacDay main(biteclock::AlmanacFlavour::Main);
    // The main window's day is computed here independently: -(33 + 52/60) = -33.8667 degrees and
    // 151 + 12/60 = 151.2 degrees, 11 hours east.
    main.observer = biteclock::observerFromDegrees(-(33 + 52 / 60.0), 151 + 12 / 60.0, 11);
    refreshDay(main, biteclock::dateSerial(2024, 1, 26), 1, false);
    auto q = [](const std::string& s) { return QString::fromStdString(s); };

    EXPECT_EQ(field(QStringLiteral("sunrise")), q(main.main.Text2));
    EXPECT_EQ(field(QStringLiteral("sunset")), q(main.main.Text32));
    EXPECT_EQ(field(QStringLiteral("dayLength")), q(main.main.Text6));
    // The data window's field names differ from the main window's: Text2 shows Text21 and Text3
    // shows Text39.
    EXPECT_EQ(field(QStringLiteral("Text2")), q(main.main.Text21));
    EXPECT_EQ(field(QStringLiteral("Text3")), q(main.main.Text39));
    EXPECT_EQ(field(QStringLiteral("Text4")), q(main.main.Text4));
    EXPECT_EQ(field(QStringLiteral("Text8")), q(main.main.Text8));
    EXPECT_EQ(field(QStringLiteral("Text5")), q(main.main.Text5));
    EXPECT_EQ(field(QStringLiteral("Text7")), q(main.main.Text7));
    EXPECT_EQ(field(QStringLiteral("moonAge")), QString::number(main.MoonAge));
    EXPECT_EQ(c.dataWindow().findChild<QLabel*>(QStringLiteral("grade"))->text(), q(main.RatingText));
    EXPECT_EQ(c.today().moonPictureId, main.MoonPictureId);
    EXPECT_EQ(c.moonTip(), QStringLiteral("Moon Age: %1 Days").arg(main.MoonAge));
    EXPECT_EQ(c.fishTip(), QStringLiteral("Fishing Prediction: ") + q(main.RatingText));
}

TEST_F(CompanionTest, TheCaptionBecomesTodaysDateWhenTheWindowIsActivated) {
    storeGreenwich();
    TrayCompanion& c = start();
    EXPECT_EQ(c.dataWindow().windowTitle(), QStringLiteral("Current Date Moon & Fish Data"));
    // sendEvent delivers the event at once, so the new title can be read straight after.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&c.dataWindow(), &activate);
    EXPECT_EQ(c.dataWindow().windowTitle(), QStringLiteral("15 March 2024 Moon & Fish Data"));
}

TEST_F(CompanionTest, TipsFollowTheStoredSwitch) {
    // The first start has the switch at its default, under which the tips are present.
    TrayCompanion& on = start();
    EXPECT_EQ(on.dataWindow().hideButton()->toolTip(),
              QStringLiteral("Hides this form, but continues to display icons"));
    EXPECT_EQ(on.alarmWindow().deactivateCheck()->toolTip(),
              QStringLiteral("Checking this box will ensure that this form will not be seen at Start up"));
    set(QStringLiteral("textipshow"), QStringLiteral("False"));
    // A second start reads the changed store again, so the tips follow textipshow without a new
    // fixture.
    TrayCompanion& off = start();
    EXPECT_EQ(off.dataWindow().hideButton()->toolTip(), QString());
    EXPECT_EQ(off.dataWindow().endIconsButton()->toolTip(), QString());
    EXPECT_EQ(off.alarmWindow().deactivateCheck()->toolTip(), QString());
}

// --- The alarm ---

TEST_F(CompanionTest, AllDaysFiresForTodayWithToAndDay) {
    storeGreenwich();
    // The days-ahead value is stored with a leading space, as the companion's own file holds it.
    storeAlarm(QStringLiteral("All Days"), QStringLiteral(" 7"));
    TrayCompanion& c = start();
    ASSERT_EQ(c.alarmDay().has_value(), true);
    EXPECT_EQ(c.alarmDay()->daysAhead, 0);
    EXPECT_EQ(c.alarmWindow().isVisible(), true);
    EXPECT_EQ(c.alarmWindow().windowTitle(), QStringLiteral(" Biteclock Alarm"));
    EXPECT_EQ(c.alarmWindow().headingText(), QStringLiteral("It's Biteclock:"));
    EXPECT_EQ(c.alarmWindow().countText(), QStringLiteral("To"));
    EXPECT_EQ(c.alarmWindow().unitText(), QStringLiteral("day"));
    // Red marks an alarm for today itself.
    EXPECT_EQ(c.alarmWindow().unitColour(), QColor(255, 0, 0));
    EXPECT_EQ(c.alarmWindow().dateText(), QStringLiteral("15 March 2024"));
    // After an alarm the data window waits for "&Ok".
    EXPECT_EQ(c.dataWindow().isVisible(), false);
}

TEST_F(CompanionTest, TheAlarmCountsTheDaysToTheGoodDay) {
    // 15 March 2024: the next "Excellent" day at Greenwich is the 22nd, three days before the full moon.
    storeGreenwich();
    storeAlarm(QStringLiteral("Excellent Days"), QStringLiteral(" 10"));
    TrayCompanion& c = start();
    ASSERT_EQ(c.alarmDay().has_value(), true);
    EXPECT_EQ(c.alarmWindow().headingText(), QStringLiteral("It's Fishing time in:"));
    // From 15 March to 22 March is 7 days.
    EXPECT_EQ(c.alarmWindow().countText(), QStringLiteral("7"));
    EXPECT_EQ(c.alarmWindow().unitText(), QStringLiteral("Days"));
    EXPECT_EQ(c.alarmWindow().dateText(), QStringLiteral("22 March 2024"));
    EXPECT_EQ(c.alarmWindow().gradeText(), QStringLiteral("Excellent"));
    // The icons keep today's prediction, not the good day's.
    EXPECT_EQ(c.fishTip(), QStringLiteral("Fishing Prediction: Fair"));
}

TEST_F(CompanionTest, OneDayAheadSaysDay) {
    storeGreenwich();
    // From 21 March, the 22nd is one day away, so the unit is singular and not red.
    clock.set(QDate(2024, 3, 21));
    storeAlarm(QStringLiteral("Excellent Days"), QStringLiteral(" 3"));
    TrayCompanion& c = start();
    EXPECT_EQ(c.alarmWindow().countText(), QStringLiteral("1"));
    EXPECT_EQ(c.alarmWindow().unitText(), QStringLiteral("Day"));
    EXPECT_NE(c.alarmWindow().unitColour(), QColor(255, 0, 0));
}

TEST_F(CompanionTest, ExcellentDaysWithNoDaysAheadLooksAtTodayOnly) {
    // 10 March 2024 is the new moon ("Good"); the 11th is "Excellent".
    storeGreenwich();
    clock.set(QDate(2024, 3, 10));
    // Zero days ahead examines only the 10th, which is "Good", so no alarm is raised and the data
    // window shows as usual.
    storeAlarm(QStringLiteral("Excellent Days"), QStringLiteral("0"));
    TrayCompanion& c = start();
    EXPECT_EQ(c.alarmDay().has_value(), false);
    EXPECT_EQ(c.alarmWindow().isVisible(), false);
    EXPECT_EQ(c.dataWindow().isVisible(), true);
}

TEST_F(CompanionTest, JanuaryRatesFromThePreviousYearsTable) {
    // 11 January 2024 is a new moon at Greenwich: with the wrong table it would not be found.
    storeGreenwich();
    clock.set(QDate(2024, 1, 11));
    storeAlarm(QStringLiteral("Good & Excellent Days"), QStringLiteral("0"));
    TrayCompanion& c = start();
    // Picture 100 with age 0 is the new moon that the previous year's table gives for this day.
    EXPECT_EQ(c.today().moonPictureId, 100);
    EXPECT_EQ(c.today().moonAge, 0);
    ASSERT_EQ(c.alarmDay().has_value(), true);
    EXPECT_EQ(c.alarmDay()->daysAhead, 0);
    EXPECT_EQ(c.dataWindow()
                  .findChild<QLabel*>(QStringLiteral("Label14"))
                  ->text()
                  .startsWith(QStringLiteral("New Moon:  ")),
              true);
}

// "&Ok" leaves the data window, or only the icons where the data window is not wanted.
TEST_F(CompanionTest, OkShowsTheDataWindowOnlyWhenItsBoxIsChecked) {
    storeAlarm(QStringLiteral("All Days"), QStringLiteral("1"));
    // Each pass starts a new companion. The displayform "0" set in the second pass is the only
    // difference between the passes.
    for (const bool wanted : {true, false}) {
        SCOPED_TRACE(wanted ? "data window wanted" : "data window not wanted");
        if (!wanted) {
            set(QStringLiteral("displayform"), QStringLiteral("0"));
        }
        TrayCompanion& c = start();
        c.alarmWindow().okButton()->click();
        EXPECT_EQ(c.alarmWindow().isVisible(), false);
        EXPECT_EQ(c.dataWindow().isVisible(), wanted);
        EXPECT_EQ(c.hasEnded(), false);
    }
}

TEST_F(CompanionTest, OkEndsWhenNoIconIsWanted) {
    set(QStringLiteral("showmoon"), QStringLiteral("0"));
    set(QStringLiteral("showfish"), QStringLiteral("0"));
    storeAlarm(QStringLiteral("All Days"), QStringLiteral("1"));
    TrayCompanion& c = start();
    EXPECT_EQ(result, TrayCompanion::StartResult::Running);
    // The spy is made after start, so it counts only the signal from Ok.
    QSignalSpy ended(&c, &TrayCompanion::ended);
    c.alarmWindow().okButton()->click();
    // With no icons wanted, the alarm was all that kept the companion running; Ok ends it.
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(c.dataWindow().isVisible(), false);
}

TEST_F(CompanionTest, ClosingTheAlarmWindowIsOk) {
    storeAlarm(QStringLiteral("All Days"), QStringLiteral("1"));
    TrayCompanion& c = start();
    // Closing the window counts as Ok, so the wanted data window appears.
    c.alarmWindow().close();
    EXPECT_EQ(c.alarmWindow().isVisible(), false);
    EXPECT_EQ(c.dataWindow().isVisible(), true);
}

TEST_F(CompanionTest, DeactivateWritesTheAlarmSwitch) {
    storeAlarm(QStringLiteral("All Days"), QStringLiteral("1"));
    TrayCompanion& c = start();
    expectClicksStore(c.alarmWindow().deactivateCheck(), "runalarm", QStringLiteral("False"),
                      QStringLiteral("True"));
}

TEST_F(CompanionTest, UnderADarkPaletteTheFlashingTitleAndTheRedDayStandOutFromTheWindow) {
    // The dark palette stays in force for this object's lifetime, which covers the whole test.
    const test_palette::ApplicationPalette dark(test_palette::breezeDark());
    storeAlarm(QStringLiteral("All Days"), QStringLiteral("1"));
    TrayCompanion& c = start();
    TrayAlarmWindow& w = c.alarmWindow();
    QLabel* title = nullptr;
    // The title label is found by its text, since it is looked up among the window's children.
    for (QLabel* label : w.findChildren<QLabel*>()) {
        if (label->text() == QStringLiteral("Biteclock Alarm")) {
            title = label;
        }
    }
    ASSERT_NE(title, nullptr);
    const QColor window = w.palette().color(QPalette::Window);
    // Two ticks cover both flash colours. Each must reach the graphics contrast ratio against the
    // window's background while keeping the hue of the colour it stands for.
    for (int tick = 0; tick < 2; ++tick) {
        const QColor shown = title->palette().color(QPalette::WindowText);
        EXPECT_GE(colour_contrast::ratio(shown, window), colour_contrast::kGraphics)
            << shown.name().toStdString();
        // Still the blue or the red it stands for: only lightened.
        EXPECT_EQ(shown.hue(), w.titleColour().hue());
        w.flash();
    }
    // The red that marks today also keeps its hue and contrast under the dark palette.
    EXPECT_GE(colour_contrast::ratio(w.unitColour(), window), colour_contrast::kGraphics);
    EXPECT_EQ(w.unitColour().hue(), QColor(Qt::red).hue());
}

TEST_F(CompanionTest, TheTitleFlashesBetweenBlueAndRed) {
    storeAlarm(QStringLiteral("All Days"), QStringLiteral("1"));
    TrayCompanion& c = start();
    TrayAlarmWindow& w = c.alarmWindow();
    EXPECT_EQ(w.flashing(), true);
    // The flash starts on blue and alternates with each call to flash.
    EXPECT_EQ(w.titleColour(), QColor(0, 0, 255));
    w.flash();
    EXPECT_EQ(w.titleColour(), QColor(255, 0, 0));
    w.flash();
    EXPECT_EQ(w.titleColour(), QColor(0, 0, 255));
    w.okButton()->click();
    // Ok stops the flashing.
    EXPECT_EQ(w.flashing(), false);
}

TEST_F(CompanionTest, RunAndHelpInTheAlarmWindow) {
    storeAlarm(QStringLiteral("All Days"), QStringLiteral("1"));
    // Stored, so that the default (the installed folder) does not depend on this machine.
    set(QStringLiteral("fishpath"), env.path(QStringLiteral("bin")));
    TrayCompanion& c = start();
    c.alarmWindow().runButton()->click();
    c.alarmWindow().helpButton()->click();
    EXPECT_EQ(launcher.started,
              QStringList({QDir(env.path(QStringLiteral("bin"))).filePath(QStringLiteral("Biteclock"))}));
    // The alarm's Help opens the manual's page on the companion, not its first page.
    EXPECT_EQ(help.requests, QList<int>({help_topic::kTray}));
}

// --- The data window's boxes and buttons ---

TEST_F(CompanionTest, TheIconBoxesAddAndRemoveTheirIcons) {
    // Started with a program path inside the test folder; the recorded calls are cleared so only
    // the box clicks are seen.
    TrayCompanion& c = start(env.path(QStringLiteral("bin/Bitetray")));
    backend.calls.clear();
    c.dataWindow().moonIconCheck()->click();
    EXPECT_EQ(backend.calls, QStringList({QStringLiteral("remove Moon")}));
    EXPECT_EQ(stored(QStringLiteral("showmoon")), QStringLiteral("0"));
    EXPECT_EQ(c.dataWindow().endIconsEnabled(), true);

    c.dataWindow().fishIconCheck()->click();
    EXPECT_EQ(backend.calls, QStringList({QStringLiteral("remove Moon"), QStringLiteral("remove Fish")}));
    EXPECT_EQ(stored(QStringLiteral("showfish")), QStringLiteral("0"));
    // With both icons off, End Icons is disabled, and the log-on entry is removed as well.
    EXPECT_EQ(c.dataWindow().endIconsEnabled(), false);
    // Nothing is wanted any more: no log-on entry.
    EXPECT_EQ(QFileInfo::exists(trayAutostartPath()), false);

    // Turning the moon back on adds its icon with today's picture and tip, and restores the log-on
    // entry.
    c.dataWindow().moonIconCheck()->click();
    EXPECT_EQ(backend.calls.last(),
              QStringLiteral("add Moon %1 %2").arg(c.today().moonPictureId).arg(c.moonTip()));
    EXPECT_EQ(c.dataWindow().endIconsEnabled(), true);
    EXPECT_EQ(QFileInfo::exists(trayAutostartPath()), true);
}

TEST_F(CompanionTest, TheStartUpBoxWritesDisplayForm) {
    TrayCompanion& c = start();
    expectClicksStore(c.dataWindow().displayEveryStartCheck(), "displayform", QStringLiteral("0"),
                      QStringLiteral("1"));
}

TEST_F(CompanionTest, HideKeepsTheIcons) {
    TrayCompanion& c = start();
    backend.calls.clear();
    // Hide only hides the window; the icons stay and no backend call is made.
    c.dataWindow().hideButton()->click();
    EXPECT_EQ(c.dataWindow().isVisible(), false);
    EXPECT_EQ(c.hasEnded(), false);
    EXPECT_EQ(backend.calls, QStringList());
}

TEST_F(CompanionTest, HideWithoutAnyIconEndsInsteadOfLeavingNothingToComeBackTo) {
    TrayCompanion& c = start();
    c.dataWindow().moonIconCheck()->click();
    c.dataWindow().fishIconCheck()->click();
    // With no icon left, hiding would leave nothing to return to, so the companion ends.
    c.dataWindow().hideButton()->click();
    EXPECT_EQ(c.hasEnded(), true);
}

TEST_F(CompanionTest, ClosingHidesWhileAnIconIsShownAndEndsOtherwise) {
    TrayCompanion& c = start();
    c.dataWindow().close();
    EXPECT_EQ(c.dataWindow().isVisible(), false);
    EXPECT_EQ(c.hasEnded(), false);

    // showData brings the window back so it can be closed a second time, now without icons.
    c.showData();
    c.dataWindow().moonIconCheck()->click();
    c.dataWindow().fishIconCheck()->click();
    QSignalSpy ended(&c, &TrayCompanion::ended);
    c.dataWindow().close();
    EXPECT_EQ(ended.count(), 1);
}

TEST_F(CompanionTest, EndIconsRemovesBothIconsAndEnds) {
    TrayCompanion& c = start();
    QSignalSpy ended(&c, &TrayCompanion::ended);
    backend.calls.clear();
    // The icons are removed Moon first, then Fish, and ended is emitted once.
    c.dataWindow().endIconsButton()->click();
    EXPECT_EQ(backend.calls, QStringList({QStringLiteral("remove Moon"), QStringLiteral("remove Fish")}));
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(c.dataWindow().isVisible(), false);
}

// --- The icons' menu ---

TEST_F(CompanionTest, TheMenuFollowsTheDataWindow) {
    TrayCompanion& c = start();
    // aboutToShow is emitted by hand, so the menu updates without opening.
    emit c.menu().aboutToShow();
    EXPECT_EQ(c.menu().showDataAction()->isEnabled(), false);
    // While the data window is shown, Run Biteclock is the default action.
    EXPECT_EQ(c.menu().defaultAction(), c.menu().runBiteclockAction());

    c.dataWindow().hideButton()->click();
    emit c.menu().aboutToShow();
    EXPECT_EQ(c.menu().showDataAction()->isEnabled(), true);
    // Once the window is hidden, Show Data becomes enabled and is the default action.
    EXPECT_EQ(c.menu().defaultAction(), c.menu().showDataAction());

    c.menu().showDataAction()->trigger();
    EXPECT_EQ(c.dataWindow().isVisible(), true);
}

TEST_F(CompanionTest, MenuRunBiteclockStartsTheStoredProgram) {
    const QString folder = env.path(QStringLiteral("main"));
    ASSERT_EQ(QDir().mkpath(folder), true);
    // An empty file with owner read and execute permission stands in for the program, so the
    // stored folder holds something runnable.
    QFile program(QDir(folder).filePath(QStringLiteral("Biteclock")));
    ASSERT_EQ(program.open(QIODevice::WriteOnly), true);
    program.close();
    program.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    set(QStringLiteral("fishpath"), folder);

    TrayCompanion& c = start();
    c.menu().runBiteclockAction()->trigger();
    EXPECT_EQ(launcher.started, QStringList({QDir(folder).filePath(QStringLiteral("Biteclock"))}));
    EXPECT_EQ(messages.messages.size(), 0);
}

TEST_F(CompanionTest, AFailedStartOfBiteclockIsReported) {
    // The launcher is told to fail, so the companion must report the failure in a message.
    launcher.succeed = false;
    TrayCompanion& c = start();
    c.menu().runBiteclockAction()->trigger();
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages.first().title, QStringLiteral("Bitetray"));
    EXPECT_EQ(messages.messages.first().text.startsWith(QStringLiteral("Biteclock could not be started:")),
              true);
}

TEST_F(CompanionTest, MenuAboutAndEndIcons) {
    TrayCompanion& c = start();
    c.menu().aboutAction()->trigger();
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages.first().title, QStringLiteral("About Bitetray"));
    // About is shown as an information message.
    EXPECT_EQ(messages.messages.first().icon, MessageService::Icon::Information);

    QSignalSpy ended(&c, &TrayCompanion::ended);
    c.menu().endIconsAction()->trigger();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(c.iconManager().moonShown(), false);
    EXPECT_EQ(c.iconManager().fishShown(), false);
}

// --- A desktop without a notification area ---

TEST_F(CompanionTest, NoTrayIsToldOnceAndTheDataWindowStillShows) {
    // Without a notification area, no icon calls are made and one message explains it, naming the
    // Show Moon Phase Icon box.
    backend.available = false;
    TrayCompanion& first = start();
    EXPECT_EQ(backend.calls, QStringList());
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages.first().title, QStringLiteral("Bitetray"));
    EXPECT_EQ(messages.messages.first().text.contains(QStringLiteral("Show Moon Phase Icon")), true);
    EXPECT_EQ(first.dataWindow().isVisible(), true);
    EXPECT_EQ(first.hasEnded(), false);
    // Without icons, closing the data window ends the companion.
    first.dataWindow().close();
    EXPECT_EQ(first.hasEnded(), true);

    // A second start in the same fixture adds no message, so the notice is given only once.
    start();
    EXPECT_EQ(messages.messages.size(), 1);
}

TEST_F(CompanionTest, NoTrayStillRunsTheAlarm) {
    backend.available = false;
    set(QStringLiteral("displayform"), QStringLiteral("0"));
    storeAlarm(QStringLiteral("All Days"), QStringLiteral("1"));
    TrayCompanion& c = start();
    EXPECT_EQ(result, TrayCompanion::StartResult::Running);
    EXPECT_EQ(c.alarmWindow().isVisible(), true);
    EXPECT_EQ(messages.messages.size(), 1);
    // The message says that the alarm still works, and the alarm window is shown.
    EXPECT_EQ(messages.messages.first().text.contains(QStringLiteral("alarm still works")), true);
    // Nothing is left to show after "&Ok".
    c.alarmWindow().okButton()->click();
    EXPECT_EQ(c.hasEnded(), true);
}

TEST_F(CompanionTest, NoTrayAndNothingToShowEnds) {
    backend.available = false;
    set(QStringLiteral("displayform"), QStringLiteral("0"));
    // No tray, no data window and no alarm leave nothing to run, so start reports Ended.
    start();
    EXPECT_EQ(result, TrayCompanion::StartResult::Ended);
}

TEST_F(CompanionTest, APlaceFileThatCannotBeReadIsNamedAndSetAsideAndNoDayPassesForThePlace) {
    // The store file is filled with three contents in turn: text cut by two NUL bytes and two more
    // bytes (25 bytes given explicitly so the NULs are kept), UTF-16 text, and a file over 10 MiB.
    const QByteArray utf16 = test_files::utf16Of("[Settings]\nlatdeg=51\nshowmoon=0\n");
    QByteArray huge("[Settings]\nlatdeg=51\n");
    huge.append(QByteArray(10 * 1024 * 1024, '#'));
    const QString file = SettingsStore().fileName(SettingsStore::kShared);
    for (const QByteArray& bytes : {QByteArray("[Settings]\nlatdeg=51\n\0\0\x7f\xfe", 25), utf16, huge}) {
        test_files::writeBytes(file, bytes);
        // The SettingsStore is made after the file is written, so it reads the bytes just set.
        SettingsStore fresh;
        messages.messages.clear();
        backend.calls.clear();
        // The companion is built directly rather than through start, so that it is given the new
        // store.
        companion = std::make_unique<TrayCompanion>(TrayServices{
            fresh, clock, backend, messages, launcher, help, env.path(QStringLiteral("bin")), QString(), 0});
        companion->start();

        const QStringList copies =
            QFileInfo(file).dir().entryList({QStringLiteral("Bitetray.ini.unreadable-*")});
        // Exactly one copy named after the file must exist, holding the file's bytes unchanged.
        ASSERT_EQ(copies.size(), 1);
        const QString copy = QFileInfo(file).dir().filePath(copies.front());
        EXPECT_EQ(test_files::contents(copy), bytes);
        // One exclamation message must name both the file and its copy.
        ASSERT_EQ(messages.messages.size(), 1);
        EXPECT_EQ(messages.messages[0].icon, MessageService::Icon::Exclamation);
        EXPECT_TRUE(messages.messages[0].text.contains(file)) << messages.messages[0].text.toStdString();
        EXPECT_TRUE(messages.messages[0].text.contains(copy)) << messages.messages[0].text.toStdString();
        // The icons say that no place is set rather than show the day at 0 N 0 W as the user's.
        ASSERT_EQ(backend.calls.size(), 2);
        for (const QString& call : backend.calls) {
            EXPECT_TRUE(call.endsWith(QStringLiteral("No place is set: choose one in Biteclock")))
                << call.toStdString();
        }
        // The companion is destroyed and the copy removed, so the next pass again finds a single
        // copy.
        companion.reset();
        QFile::remove(copy);
    }
}

} // namespace
