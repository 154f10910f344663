// The journal window's layout: the room a larger window gives goes to the notes, and the buttons
// stay at the bottom edge. The suite runs once more at twice the pixel density (QT_SCALE_FACTOR=2).
#include "journal_window_fixture.h"
#include "text_fit.h"
#include "window_look.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <string>

namespace {

class JournalLayoutTest : public journal_window_test::JournalWindowTest {
protected:
    /// A full entry with the longest list choices, and the Moon with its new-moon caption.
    void showFullEntry() {
        biteclock::JournalEntry entry;
        entry.day = "28";
        entry.month = "12";
        entry.year = "2024";
        entry.notes = "Two bass off the harbour wall\r\nbait: worms";
        entry.temperature = "14C";
        entry.tripTime = "05:30-08:00";
        entry.tideType = "Spring";
        entry.windStrength = "2";
        entry.quantity = "4";
        entry.windDirection = "North West";
        entry.tideState = "Falling 3/3";
        entry.catchRating = "Excellent";
        entry.position1 = "Harbour wall";
        entry.bestTime = "06:15am - 07:00am";
        journal_window_test::writeBytes(filePath(32767),
                                        QByteArray::fromStdString(biteclock::writeJournalFile(entry)));
        open();
        form->showEntry(32767);
        QApplication::processEvents();
    }
};

/// The part of the window's area that the notes box covers.
double notesShare(const QWidget& window, const QWidget& notes) {
    return double(notes.width()) * notes.height() / (double(window.width()) * window.height());
}

} // namespace

TEST_F(JournalLayoutTest, GrowingTheWindowGrowsTheNotes) {
    open();
    QApplication::processEvents();
    auto* notes = control<QPlainTextEdit>("Text200");
    auto* save = control<QPushButton>("Command1");
    QLineEdit* temperature = control("Text3");
    const QSize start = form->size();
    const QSize notesAtStart = notes->size();
    const int temperatureHeight = temperature->height();
    const int saveGapBelow = start.height() - save->mapTo(form.get(), QPoint(0, save->height())).y();

    form->resize(start + QSize(300, 240));
    QApplication::processEvents();
    EXPECT_GE(notes->height(), notesAtStart.height() + 200);
    EXPECT_GE(notes->width(), notesAtStart.width() + 250);
    EXPECT_EQ(temperature->height(), temperatureHeight);
    EXPECT_EQ(form->height() - save->mapTo(form.get(), QPoint(0, save->height())).y(), saveGapBelow);

    form->resize(start);
    QApplication::processEvents();
    EXPECT_EQ(notes->size(), notesAtStart);
}

TEST_F(JournalLayoutTest, TheNotesKeepTheirShareOfAResizedWindowAtAnyScale) {
    const double scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
    open();
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(form->devicePixelRatioF(), scale);
    auto* notes = control<QPlainTextEdit>("Text200");
    EXPECT_GE(notes->height(), notes->fontMetrics().lineSpacing() * 4) << "four lines at the least";
    const QSize start = form->size();
    double share = notesShare(*form, *notes);
    // A window made larger, as a maximised window on a dense screen is, gives its room to the notes.
    for (const double factor : {1.5, 2.0, 3.0}) {
        form->resize((QSizeF(start) * factor).toSize());
        QApplication::processEvents();
        const double larger = notesShare(*form, *notes);
        EXPECT_GT(larger, share) << "at " << factor << " times the size";
        share = larger;
    }
    EXPECT_GT(share, 0.5) << "at three times the size the notes cover most of the window";
}

TEST_F(JournalLayoutTest, EveryTextFitsUnderFusionAndWithALargerFont) {
    for (const WindowLook::Look& look : WindowLook::looks()) {
        const WindowLook applied(look);
        const std::string how =
            look.style.toStdString() + ", font " + std::to_string(look.fontScale) + " times";
        showFullEntry();
        ASSERT_EQ(text("Text8"), QStringLiteral("32767"));
        ASSERT_TRUE(shown("Image1"));
        EXPECT_EQ(clippedTexts(form.get()), QStringList()) << how;
        // A blank entry shows other texts: the preset month and year.
        control<QPushButton>("Command6")->click();
        QApplication::processEvents();
        EXPECT_EQ(clippedTexts(form.get()), QStringList()) << how;
        form.reset();
    }
}

TEST_F(JournalLayoutTest, AnOpenWindowRefitsItsFieldsToANewFontAndStyle) {
    showFullEntry();
    EXPECT_EQ(clippedTexts(form.get()), QStringList());
    const WindowLook larger({QStringLiteral("Fusion"), 1.5});
    // The new font reaches the controls, then the layout asks for the room they need.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(clippedTexts(form.get()), QStringList());
}
