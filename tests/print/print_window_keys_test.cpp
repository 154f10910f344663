// The print window from the keyboard alone: Tab in reading order, one Alt letter per control, the
// year stepped from its field, F1 for the manual, Esc and Ctrl+W to close.
#include "almanac_day.h"
#include "help_window.h"
#include "print_calendar_window.h"
#include "recording_print_service.h"
#include "recording_services.h"
#include "settings_store.h"
#include "spinner.h"
#include "text_fit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Gives the name a failure message shows: "(nothing)" when no widget has focus, a button's
// caption, otherwise the accessible name or, if that is empty, the class name. Tests compare these
// names instead of pointers so that a failure says which control held focus.
QString nameOf(const QWidget* widget) {
    if (widget == nullptr) {
        return QStringLiteral("(nothing)");
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    return widget->accessibleName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                              : widget->accessibleName();
}

// The letter after a single '&' of a caption, lower case; none without one.
QChar accelerator(const QString& caption) {
    // Static, so the pattern is built once. The lookbehind skips a doubled "&&", which shows a
    // plain ampersand: "Fishing P&rediction" gives 'r', and "Salt && Pepper" gives nothing,
    // because the first '&' is followed by '&' and the second is preceded by one.
    static const QRegularExpression marked(QStringLiteral("(?<!&)&([^&])"));
    const auto m = marked.match(caption);
    // Only the first marker counts. A caption without one gives a null QChar, which the Alt-letter
    // test drops before it looks for clashes.
    return m.hasMatch() ? m.captured(1).at(0).toLower() : QChar();
}

// Each test gets a new, active window on a New York place showing March 2000. Recording services
// stand in for messages, printing and help, and the clock is fixed in 2031.
class PrintWindowKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears the main settings section first so that choices stored by an earlier test cannot
        // reach this one; the cancel test reads this section back.
        store.removeSection(SettingsStore::kMain, SettingsStore::kSettings);
        day.observer = biteclock::observerFromDegrees(40.7128, -74.006, -5);
        // The place is passed as a callable, so the window reads day.place() whenever it asks.
        // form is declared after the store and the services, so it is destroyed before the objects
        // it refers to.
        form = std::make_unique<PrintCalendarWindow>([this] { return day.place(); }, store, messages,
                                                     printers, clock);
        // Zone captions come from this callable, here fixed at "-5" and "Custom".
        form->setZoneTexts([] {
            return PrintCalendarWindow::ZoneTexts{QStringLiteral("-5"), QStringLiteral("Custom")};
        });
        form->setHelp(&help);
        // Showing March 2000 puts 2000 in the year field, which is where the stepping test starts
        // counting.
        form->showMonthOf(QDate(2000, 3, 15));
        form->show();
        form->activateWindow();
        // Keys sent before activation could land in another window; a fatal failure here skips the
        // test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    QWidget* focused() const { return QApplication::focusWidget(); }

    // An Alt letter presses its button as a click shows it: the click lands a moment later.
    template <typename Done> static bool altKey(Qt::Key letter, Done done) {
        QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier);
        return QTest::qWaitFor(done);
    }

    biteclock::AlmanacDay day;
    SettingsStore store;
    RecordingMessageService messages;
    RecordingPrintService printers;
    RecordingHelpService help;
    FixedClock clock{QDate(2031, 8, 17)};
    std::unique_ptr<PrintCalendarWindow> form;
};

} // namespace

// Starting at Check4, twelve Tabs must walk the list and wrap around. At i = 12, 12 % 12 = 0, so
// the last Tab must land on Check4 again.
TEST_F(PrintWindowKeysTest, TabVisitsEveryControlInReadingOrderAndNeverTheArrows) {
    const QList<QWidget*> order = {form->Check4,        form->Check1,    form->Check2,   form->Check3,
                                   form->Check5,        form->Combo1,    form->Text1,    form->Combo2,
                                   form->previewButton, form->pdfButton, form->Command1, form->Command2};
    form->Check4->setFocus();
    ASSERT_EQ(focused(), form->Check4);
    for (qsizetype i = 1; i <= order.size(); ++i) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        const QWidget* expected = order[i % order.size()];
        EXPECT_EQ(nameOf(focused()), nameOf(expected)) << "Tab number " << i;
    }
    // Three Shift+Tabs from Check4 go back through order[11], [10] and [9], that is Command2,
    // Command1 and pdfButton.
    for (qsizetype i = order.size() - 1; i >= order.size() - 3; --i) {
        QTest::keyClick(focused(), Qt::Key_Backtab);
        EXPECT_EQ(nameOf(focused()), nameOf(order[i]))
            << "Shift+Tab back to " << nameOf(order[i]).toStdString();
    }
    // A zero Qt::TabFocus bit keeps the year arrows and UpDown1 out of the chain walked above; the
    // other focus bits are not checked.
    EXPECT_EQ(form->yearUp->focusPolicy() & Qt::TabFocus, 0);
    EXPECT_EQ(form->yearDown->focusPolicy() & Qt::TabFocus, 0);
    EXPECT_EQ(form->UpDown1->focusPolicy() & Qt::TabFocus, 0);
}

// Collects the Alt letter of every button caption, group box title and label (findChildren
// searches all descendants) into a map from letter to captions. Each letter must then have exactly
// one owner.
TEST_F(PrintWindowKeysTest, EachAltLetterBelongsToOneControlAndDoesItsJob) {
    QMap<QChar, QStringList> owners;
    for (const auto* button : form->findChildren<QAbstractButton*>()) {
        owners[accelerator(button->text())].append(button->text());
    }
    for (const auto* frame : form->findChildren<QGroupBox*>()) {
        owners[accelerator(frame->title())].append(frame->title());
    }
    for (const auto* label : form->findChildren<QLabel*>()) {
        owners[accelerator(label->text())].append(label->text());
    }
    // Every caption without a marker maps to the null QChar and would look like a clash, so that
    // entry is removed.
    owners.remove(QChar());
    for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
        EXPECT_EQ(it.value().size(), 1) << "Alt+" << QString(it.key()).toStdString() << ": "
                                        << it.value().join(QStringLiteral(", ")).toStdString();
    }
    // Pins this caption so that Alt+R in the loop below is known to belong to Check4.
    EXPECT_EQ(form->Check4->text(), QStringLiteral("Fishing P&rediction"));

    // Each box's letter toggles that box and nothing else.
    const QList<QPair<Qt::Key, QCheckBox*>> boxes = {{Qt::Key_R, form->Check4},
                                                     {Qt::Key_S, form->Check1},
                                                     {Qt::Key_M, form->Check2},
                                                     {Qt::Key_T, form->Check3},
                                                     {Qt::Key_F, form->Check5}};
    // The init-captures copy the structured bindings, which a plain lambda capture cannot name
    // before C++20. Each box must change state and also take focus, so the next chord is sent from
    // the box just toggled.
    for (const auto& [key, box] : boxes) {
        const bool before = box->isChecked();
        EXPECT_TRUE(altKey(key, [box = box, before = before] { return box->isChecked() != before; }))
            << box->text().toStdString();
        EXPECT_EQ(focused(), box) << box->text().toStdString();
    }
    // None of the five box letters may reach a print button.
    EXPECT_TRUE(printers.requests.isEmpty()) << "Alt+R must not print";

    // Alt+D adds exactly one request, of kind Pdf, and the window stays shown.
    EXPECT_TRUE(altKey(Qt::Key_D, [this] { return printers.requests.size() == 1; }));
    ASSERT_EQ(printers.requests.size(), 1);
    EXPECT_EQ(printers.requests[0].destination, RecordingPrintService::Destination::Pdf);
    ASSERT_TRUE(form->isVisible()) << "a saved file leaves the window open";

    // A page sent to the printer or printed from the preview ends the window.
    EXPECT_TRUE(altKey(Qt::Key_V, [this] { return !form->isVisible(); }));
    // Counts of 2 and then 3 show that each chord adds exactly one request.
    ASSERT_EQ(printers.requests.size(), 2);
    EXPECT_EQ(printers.requests[1].destination, RecordingPrintService::Destination::Preview);
    // A hidden window takes no keys, so it is shown and activated again before Alt+P.
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_TRUE(altKey(Qt::Key_P, [this] { return !form->isVisible(); }));
    ASSERT_EQ(printers.requests.size(), 3);
    EXPECT_EQ(printers.requests[2].destination, RecordingPrintService::Destination::Printer);
}

// Alt+S ticks Check1, which starts unticked in the cleared store. Alt+C then closes the window
// without a print request.
TEST_F(PrintWindowKeysTest, AltCCancelsAndStoresNothing) {
    EXPECT_TRUE(altKey(Qt::Key_S, [this] { return form->Check1->isChecked(); }));
    EXPECT_TRUE(altKey(Qt::Key_C, [this] { return !form->isVisible(); }));
    EXPECT_TRUE(printers.requests.isEmpty());
    // The default "<missing>" coming back shows that no Sunrise key was written to the main
    // section.
    EXPECT_EQ(store.read(SettingsStore::kMain, SettingsStore::kSettings, QStringLiteral("Sunrise"),
                         QStringLiteral("<missing>")),
              QStringLiteral("<missing>"));
}

TEST_F(PrintWindowKeysTest, TheArrowAndPageKeysStepTheYearInItsField) {
    form->Text1->setFocus();
    // Arrows step by 1 and Page keys by 10. From 2000: Up gives 2001, two Downs give 1999, PageUp
    // gives 2009, two PageDowns give 1989.
    QTest::keyClick(form->Text1, Qt::Key_Up);
    EXPECT_EQ(form->Text1->text(), QStringLiteral("2001"));
    QTest::keyClick(form->Text1, Qt::Key_Down);
    QTest::keyClick(form->Text1, Qt::Key_Down);
    EXPECT_EQ(form->Text1->text(), QStringLiteral("1999"));
    QTest::keyClick(form->Text1, Qt::Key_PageUp);
    EXPECT_EQ(form->Text1->text(), QStringLiteral("2009"));
    QTest::keyClick(form->Text1, Qt::Key_PageDown);
    QTest::keyClick(form->Text1, Qt::Key_PageDown);
    EXPECT_EQ(form->Text1->text(), QStringLiteral("1989"));
    form->Text1->setText(QStringLiteral("2195"));
    // 2195 + 10 would be 2205, but the field stops at 2200.
    QTest::keyClick(form->Text1, Qt::Key_PageUp);
    EXPECT_EQ(form->Text1->text(), QStringLiteral("2200")) << "held inside the almanac's years";
    // Stepping leaves focus in the year field.
    EXPECT_EQ(focused(), form->Text1);
    // A field emptied or holding no number steps from the clock's year.
    form->Text1->clear();
    // From the clock's 2031, Up on an empty field gives 2032, and PageDown on "abc" gives 2021.
    QTest::keyClick(form->Text1, Qt::Key_Up);
    EXPECT_EQ(form->Text1->text(), QStringLiteral("2032"));
    form->Text1->setText(QStringLiteral("abc"));
    QTest::keyClick(form->Text1, Qt::Key_PageDown);
    EXPECT_EQ(form->Text1->text(), QStringLiteral("2021"));
}

TEST_F(PrintWindowKeysTest, F1OpensThePrintTopic) {
    form->Combo2->setFocus();
    // Pressed from a list box, away from the year field. F1 must record the print topic exactly
    // once and leave the window open.
    QTest::keyClick(focused(), Qt::Key_F1);
    EXPECT_EQ(help.requests, QList<int>{help_topic::kPrint});
    EXPECT_EQ(form->isVisible(), true);
}

TEST_F(PrintWindowKeysTest, EscAndCtrlWCloseTheWindow) {
    form->Text1->setFocus();
    // Esc is tried from the year field and Ctrl+W from a check box; the window is shown again in
    // between, and neither key may print.
    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_EQ(form->isVisible(), false) << "Esc";

    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->Check1->setFocus();
    QTest::keyClick(focused(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(form->isVisible(), false) << "Ctrl+W";
    EXPECT_TRUE(printers.requests.isEmpty());
}

// Every caption, list entry and field shows its whole text, under Fusion, in the usual font and in
// larger ones; the year field is as wide as its six digits need, in whatever font it has.
TEST_F(PrintWindowKeysTest, EveryTextIsWholeUnderFusionAndInLargerFonts) {
    // Destroys the fixture's window so that only the loop's windows exist while the style and font
    // change.
    form.reset();
    // The style name and the font are saved and restored at the end so that later tests run under
    // them.
    const QString previousStyle = QApplication::style()->name();
    const QFont normal = QApplication::font();
    QApplication::setStyle(QStringLiteral("Fusion"));
    for (const double scale : {1.0, 1.5}) {
        QFont larger = normal;
        // The scales are 1.0 and then 1.5 times the starting point size.
        larger.setPointSizeF(normal.pointSizeF() * scale);
        QApplication::setFont(larger);
        // A new window for each scale is laid out from scratch under that font.
        PrintCalendarWindow window([this] { return day.place(); }, store, messages, printers, clock);
        window.showMonthOf(QDate(2000, 12, 1)); // " December", the widest month
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Lets pending layout events run before the texts are measured.
        QApplication::processEvents();
        // The texts clippedTexts reports are joined one per line, so an empty string means none,
        // and a failure lists every one of them.
        EXPECT_EQ(clippedTexts(&window).join(QLatin1Char('\n')).toStdString(), "")
            << "at " << scale << "x the font";
        // Six zero digits, measured in the field's own font, set the width the field must exceed.
        const int digits = window.Text1->fontMetrics().horizontalAdvance(QStringLiteral("000000"));
        EXPECT_GT(window.Text1->width(), digits) << "at " << scale << "x the font";
    }
    QApplication::setFont(normal);
    QApplication::setStyle(previousStyle);
}
