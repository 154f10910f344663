#pragma once

#include "daily_refresh.h"
#include "date_entry.h"
#include "main_window.h"
#include "new_york_home.h"
#include "prediction_chart.h"
#include "recording_file_chooser.h"
#include "recording_print_service.h"
#include "recording_services.h"
#include "settings_panel.h"
#include "shared_settings.h"
#include "spinner.h"
#include "stored_location.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

/// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

/// A main window over an empty store, recording its messages, help requests and started programs,
/// with an empty journal folder of its own; today is 15 March 2000 and the computer keeps Eastern time.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { clearSettingsFiles(); }

    void TearDown() override { window.reset(); }

    /// Lets the window system deliver what the last step caused (focus changes, popups closing).
    static void settle() {
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
            QTest::qWait(10);
        }
    }

    /// Replaces a field's text by typing, as a user does.
    static void type(QLineEdit* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }

    /// Stores "Home" at 40 42' N, 74 0' W, five hours behind Greenwich, as the panel would.
    void storeHome() { storeNewYorkHome(store); }

    MainWindow& open() {
        window = std::make_unique<MainWindow>(MainWindowServices{
            store, messages, help, launcher, clock, zones, QStringLiteral("/opt/biteclock"), nullptr,
            &printers, journalDir.path(), &files});
        window->show();
        return *window;
    }

    /// Opens the window and makes it the active one, so that focus changes send their events.
    MainWindow& openActive() {
        MainWindow& w = open();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }

    /// Opens the window as the active one, with its settings panel shown from the menu.
    MainWindow& openWithPanel() {
        MainWindow& w = openActive();
        w.mnualarm->trigger();
        settle();
        return w;
    }

    /// Opens the journal window with the main window's Journal button.
    JournalWindow* openJournal(MainWindow& w) {
        w.Command1->click();
        return w.journalWindow();
    }

    DateEntry& date() { return *window->dateEntry(); }
    SettingsPanel& panel() { return *window->settingsPanel(); }

    /// Types a date into the fields and presses Enter in the day field.
    void enterDate(int day, int month, int year) {
        date().Text1()->setText(QString::number(day));
        date().Combo1()->setCurrentIndex(month - 1);
        date().Text10()->setText(QString::number(year));
        date().Text1_KeyPress(Qt::Key_Return);
    }

    /// The date group reads in the date order: the month list left of the day field when the month
    /// comes first, right of it otherwise, the day's spinner against the day field, the year last;
    /// the layout keeps that order.
    void expectDateOrder(bool monthFirst) {
        date().layout()->activate();
        const QRect day = date().Text1()->geometry();
        const QRect spinner = date().UpDown1()->geometry();
        const QRect month = date().Combo1()->geometry();
        const QRect year = date().Text10()->geometry();
        EXPECT_EQ(spinner.left(), day.right() + 1);
        if (monthFirst) {
            EXPECT_LT(month.right(), day.left());
            EXPECT_LT(spinner.right(), year.left());
        } else {
            EXPECT_LT(spinner.right(), month.left());
            EXPECT_LT(month.right(), year.left());
        }
        const QList<QWidget*> expected =
            monthFirst ? QList<QWidget*>{date().Combo1(), date().Text1(), date().UpDown1(), date().Text10(),
                                         date().UpDown2()}
                       : QList<QWidget*>{date().Text1(), date().UpDown1(), date().Combo1(), date().Text10(),
                                         date().UpDown2()};
        EXPECT_EQ(date().fieldOrder(), expected);
    }

    QString shared(const char* key) const {
        return store.read(SettingsStore::kShared, SettingsStore::kSettings, QLatin1String(key),
                          QStringLiteral("<missing>"));
    }
    QString mainKey(const char* key) const {
        return store.read(SettingsStore::kMain, SettingsStore::kSettings, QLatin1String(key),
                          QStringLiteral("<missing>"));
    }

    /// The day view's sun, Moon, period and phase fields hold what `fresh` computed.
    void expectDayViewShows(const biteclock::AlmanacDay& fresh) {
        const DayView& v = window->dayView();
        const auto q = [](const std::string& s) { return QString::fromStdString(s); };
        EXPECT_EQ(v.Text2->text(), q(fresh.main.Text2));
        EXPECT_EQ(v.Text32->text(), q(fresh.main.Text32));
        EXPECT_EQ(v.Text6->text(), q(fresh.main.Text6));
        EXPECT_EQ(v.Text21->text(), q(fresh.main.Text21));
        EXPECT_EQ(v.Text39->text(), q(fresh.main.Text39));
        EXPECT_EQ(v.Text4->text(), q(fresh.main.Text4));
        EXPECT_EQ(v.Text5->text(), q(fresh.main.Text5));
        EXPECT_EQ(v.Text7->text(), q(fresh.main.Text7));
        EXPECT_EQ(v.Text8->text(), q(fresh.main.Text8));
        EXPECT_EQ(v.Text9->text(), QString::number(fresh.MoonAge));
        EXPECT_EQ(v.moonPictureId(), fresh.MoonPictureId);
        EXPECT_EQ(v.Label14->isHidden(), !fresh.main.Label14.visible);
        if (fresh.main.Label14.visible) {
            EXPECT_EQ(v.Label14->text(), q(fresh.main.Label14.text));
            EXPECT_EQ(v.Label18->text(), q(fresh.main.Label18.text));
        }
    }

    /// The window shows what the command-line almanac prints for the stored place and this date:
    /// the daily refresh on a fresh context.
    void expectShowsDay(int day, int month, int year) {
        SCOPED_TRACE(testing::Message() << "expected " << day << "/" << month << "/" << year);
        EXPECT_EQ(date().Text1()->text().trimmed(), QString::number(day));
        EXPECT_EQ(date().Combo1()->currentIndex(), month - 1);
        EXPECT_EQ(date().Text10()->text(), QString::number(year));
        biteclock::AlmanacDay fresh;
        fresh.observer = biteclock::observerFrom(storedCurrentLocation(store));
        fresh.moonorth = SharedSettings(store).moonNorth();
        const biteclock::DateSerial d = biteclock::dateSerial(year, month, day);
        const auto rows = biteclock::refreshDay(fresh, d, window->graphDays(), window->monthFirst());
        expectDayViewShows(fresh);
        EXPECT_EQ(window->dayView().Label13->text(), QString::fromStdString(fresh.main.Label13));
        EXPECT_EQ(window->almanac().AlmanacDate, d);
        ASSERT_EQ(window->graphChart()->rowCount(), static_cast<int>(rows.size()));
        EXPECT_EQ(window->graphChart()->rows().front().label, QString::fromStdString(rows.front().label));
    }

    SettingsStore store;
    RecordingMessageService messages;
    RecordingHelpService help;
    RecordingProcessLauncher launcher;
    FixedClock clock{QDate(2000, 3, 15)};
    biteclock::FixedTimeZoneSource zones{easternZone(biteclock::TimeZoneInfo::State::Standard)};
    RecordingPrintService printers;
    RecordingFileChooser files;
    QTemporaryDir journalDir;
    std::unique_ptr<MainWindow> window;
};
