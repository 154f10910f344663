/*
 * Shared fixture for the journal window tests. It sets up one process-wide QApplication, an
 * almanac refreshed for a fixed date and observer, recording message and help services, a fixed
 * clock and a journal folder inside a temporary directory. open builds the JournalWindow on these,
 * giving it the almanac's place through a callback and a picture loader that records each
 * requested id. The helpers then find controls by object name, type into them and click them. form
 * is empty until open runs, so every control helper needs open first, and a test may point folder
 * elsewhere before calling it.
 */
#pragma once

// The journal window on a temporary journal folder, a fixed clock and recording message and help
// services, for the window's tests.
#include "almanac_day.h"
#include "daily_refresh.h"
#include "file_bytes.h"
#include "journal_file.h"
#include "journal_window.h"
#include "recording_services.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

/// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace journal_window_test {

using test_files::contents;
using test_files::writeBytes;

// Function-local statics create the application once, on the first call, however many tests run;
// argc and argv are static too because QApplication keeps using them for its whole life.
inline QApplication& application() {
    static int argc = 1;
    static char name[] = "journal_window_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: tearing the application down at exit races Qt's own clean-up.
    static auto* app = new QApplication(argc, argv);
    return *app;
}

// Builds the exact bytes a saved entry would have, with every field other than the date and notes
// left at its default.
inline QByteArray entryFile(const char* day, const char* month, const char* year, const char* notes = "") {
    biteclock::JournalEntry entry;
    entry.day = day;
    entry.month = month;
    entry.year = year;
    entry.notes = notes;
    return QByteArray::fromStdString(biteclock::writeJournalFile(entry));
}

class JournalWindowTest : public ::testing::Test {
protected:
    // Creating the application first ensures a QApplication exists before any widget is made; the
    // body runs after all members are initialised, so shownDate is ready for the refresh.
    JournalWindowTest() {
        application();
        almanac.observer = biteclock::observerFromDegrees(51.5, -0.1, 0);
        biteclock::refreshDay(almanac, shownDate, 15, false);
    }

    void open(bool monthFirst = false, bool tips = true) {
        // The place callback captures this and calls almanac.place() each time, so changes to
        // almanac after open are seen by the window.
        form = std::make_unique<JournalWindow>([this] { return almanac.place(); }, messages, &help, folder,
                                               clock, monthFirst, tips,
                                               [this](int id) {
                                                   requestedPictures.append(id);
                                                   // Each requested picture id is recorded, and a plain
                                                   // white 32 by 32 pixmap is returned in place of the
                                                   // real picture.
                                                   QPixmap pixmap(32, 32);
                                                   pixmap.fill(Qt::white);
                                                   return pixmap;
                                               });
        form->show();
    }

    template <typename T = QLineEdit> T* control(const char* name) const {
        T* widget = form->findChild<T*>(QString::fromLatin1(name));
        // A missing name is reported as a non-fatal failure naming the control, but null is still
        // returned, and callers use the result without a check.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Text is set with setText, not with key events, so it does not pass through the keyboard path
    // that the keys tests exercise.
    void type(const char* name, const char* text) { control(name)->setText(QString::fromUtf8(text)); }
    QString text(const char* name) const { return control(name)->text(); }
    void click(const char* name) { control<QPushButton>(name)->click(); }
    /// Saves the entry shown with Save, then steps on with Next.
    void saveThenNext() {
        click("Command1");
        click("Command5");
    }
    // isVisibleTo the form asks whether the widget would show whenever the form does, whatever the
    // form's own state on screen.
    bool shown(const char* name) const { return control<QWidget>(name)->isVisibleTo(form.get()); }

    void typeTrip(const char* day, const char* month, const char* year, const char* notes) {
        type("Text1", day);
        type("Text13", month);
        type("Text14", year);
        control<QPlainTextEdit>("Text200")->setPlainText(QString::fromUtf8(notes));
    }

    QStringList titles() const {
        QStringList list;
        for (const auto& m : messages.messages) {
            list.append(m.title);
        }
        return list;
    }

    // Built by the same rule as JournalStore::fileName but written out separately, so the tests
    // check the window's files by their expected names.
    QString filePath(int number) const { return folder + QStringLiteral("/jour%1.dat").arg(number); }

    QTemporaryDir temp;
    QString folder = temp.path() + QStringLiteral("/journal");
    biteclock::DateSerial shownDate = biteclock::dateSerial(2024, 7, 15);
    biteclock::AlmanacDay almanac;
    RecordingMessageService messages;
    RecordingHelpService help;
    // A fixed date makes any month and year the window presets from today predictable.
    FixedClock clock{QDate(2026, 5, 10)};
    QList<int> requestedPictures;
    std::unique_ptr<JournalWindow> form;
};

} // namespace journal_window_test
