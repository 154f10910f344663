// Each data box of the print window, ticked alone with the mouse, is stored under the key that
// settings files already hold, and is the only box the printed page is asked for.
#include "almanac_day.h"
#include "print_calendar_window.h"
#include "recording_print_service.h"
#include "recording_services.h"
#include "settings_store.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// Where each box's name, key and label come from: the settings files and window of earlier releases.
struct BoxCase {
    // key is the settings name, box points to the window's checkbox member, label is the box's
    // text and ticked is the matching CalendarBoxes field. These member pointers let one test body
    // serve all five rows.
    const char* key;
    QCheckBox* PrintCalendarWindow::*box;
    const char* label;
    bool CalendarBoxes::*ticked;
};

// Makes gtest print a row by its key instead of dumping its raw bytes.
void PrintTo(const BoxCase& c, std::ostream* out) {
    *out << c.key;
}

// The Check numbers do not follow row order: Prediction is Check4, and Sunrise through Major/Minor
// are Check1 to Check3.
const BoxCase kCases[] = {
    {"Prediction", &PrintCalendarWindow::Check4, "Fishing P&rediction", &CalendarBoxes::prediction},
    {"Sunrise", &PrintCalendarWindow::Check1, "&Sunrise and Sunset", &CalendarBoxes::sunrise},
    {"Moonrise", &PrintCalendarWindow::Check2, "&Moonrise and Moonset", &CalendarBoxes::moonrise},
    {"Majorminor", &PrintCalendarWindow::Check3, "Major and Minor fishing &times",
     &CalendarBoxes::majorMinor},
    {"Newfull", &PrintCalendarWindow::Check5, "&Full and New moons", &CalendarBoxes::newFull},
};

class PrintBoxTest : public ::testing::TestWithParam<BoxCase> {
protected:
    // Stores "0" for every box after clearing the section, so the window opens with all five boxes
    // clear and one click ticks exactly one of them.
    void SetUp() override {
        store.removeSection(SettingsStore::kMain, SettingsStore::kSettings);
        for (const BoxCase& c : kCases) {
            store.write(SettingsStore::kMain, SettingsStore::kSettings, QString::fromLatin1(c.key),
                        QStringLiteral("0"));
        }
    }

    QString stored(const char* key) const {
        return store.read(SettingsStore::kMain, SettingsStore::kSettings, QString::fromLatin1(key));
    }

    biteclock::AlmanacDay day;
    SettingsStore store;
    RecordingMessageService messages;
    RecordingPrintService printers;
    FixedClock clock{QDate(2000, 3, 15)};
};

TEST_P(PrintBoxTest, TickedAloneItIsTheOnlyBoxChosenAndStored) {
    const BoxCase& c = GetParam();
    PrintCalendarWindow form([this] { return day.place(); }, store, messages, printers, clock);
    form.show();
    // Reaches this row's checkbox through the member pointer.
    QCheckBox* box = form.*c.box;
    EXPECT_EQ(box->text(), QString::fromLatin1(c.label));
    for (const BoxCase& other : kCases) {
        EXPECT_FALSE((form.*other.box)->isChecked()) << other.key << " is stored as 0";
    }

    // Clicks near the box's left edge at half its height, the way a user would tick it.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    ASSERT_TRUE(box->isChecked());
    CalendarBoxes alone;
    for (const BoxCase& other : kCases) {
        alone.*other.ticked = false;
    }
    alone.*c.ticked = true;
    // The cast compares only the five boxes of the options, leaving the paper text out.
    EXPECT_EQ(static_cast<const CalendarBoxes&>(form.options()), alone);

    // Clicking Print records one page and stores every box. Only the ticked row's key is stored as
    // "1".
    QTest::mouseClick(form.Command1, Qt::LeftButton);
    ASSERT_EQ(printers.pages.size(), 1);
    for (const BoxCase& other : kCases) {
        EXPECT_EQ(stored(other.key), other.key == c.key ? QStringLiteral("1") : QStringLiteral("0"))
            << other.key;
    }
}

// Names each instance by its key, so a failure reads as
// EveryBox/PrintBoxTest.TickedAloneItIsTheOnlyBoxChosenAndStored/Prediction.
INSTANTIATE_TEST_SUITE_P(EveryBox, PrintBoxTest, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.key); });

} // namespace
