// The window tests' measure of whole texts: it must catch a field too narrow for its text under any
// style, and pass a field that has the room, so that a window test's empty list means something.
#include "text_fit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <array>
#include <gtest/gtest.h>
#include <memory>

namespace {

class TextFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<QWidget>();
        window->setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    template <typename T> T* add(T* widget, int width) {
        widget->setParent(window.get());
        widget->setStyle(window->style());
        widget->setGeometry(10, 10 + 40 * static_cast<int>(window->children().size()), width,
                            widget->sizeHint().height());
        return widget;
    }
    /// A line field, a label, a button, a box and a month list, as wide as given in that order.
    void addEachKind(const QString& label, const QString& button, const std::array<int, 5>& widths) {
        add(new QLineEdit(QStringLiteral("07:43 AM")), widths[0]);
        add(new QLabel(label), widths[1]);
        add(new QPushButton(button), widths[2]);
        add(new QCheckBox(QStringLiteral("Fishing &Prediction")), widths[3]);
        auto* months = add(new QComboBox, widths[4]);
        months->addItems({QStringLiteral("May"), QStringLiteral(" December")});
    }
    QStringList shown() {
        window->resize(600, 600);
        window->show();
        QApplication::processEvents();
        return clippedTexts(window.get());
    }
    std::unique_ptr<QWidget> window;
};

TEST_F(TextFitTest, FieldsWideEnoughForTheirTextPass) {
    addEachKind(QStringLiteral("Sunrise"), QStringLiteral("&Today"), {200, 200, 200, 300, 250});
    EXPECT_EQ(shown(), QStringList());
}

TEST_F(TextFitTest, EachKindOfControlTooNarrowForItsTextIsNamed) {
    // The list is sized for its widest month, not only for the one it shows.
    addEachKind(QStringLiteral("Length of day"), QStringLiteral("&Regional Settings"), {30, 20, 40, 40, 60});
    const QStringList problems = shown();
    ASSERT_EQ(problems.size(), 5) << problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(problems[0].contains(QStringLiteral("QLineEdit \"07:43 AM\""))) << problems[0].toStdString();
    EXPECT_TRUE(problems[1].contains(QStringLiteral("Length of day"))) << problems[1].toStdString();
    EXPECT_TRUE(problems[2].contains(QStringLiteral("\"Regional Settings\""))) << problems[2].toStdString();
    EXPECT_TRUE(problems[3].contains(QStringLiteral("\"Fishing Prediction\""))) << problems[3].toStdString();
    EXPECT_TRUE(problems[4].contains(QStringLiteral(" December"))) << problems[4].toStdString();
}

TEST_F(TextFitTest, AnEmptyFieldIsMeasuredByItsPlaceholderAndHiddenOrElidingControlsAreLeftOut) {
    auto* find = add(new QLineEdit, 40);
    find->setPlaceholderText(QStringLiteral("Type your town"));
    auto* hidden = add(new QLabel(QStringLiteral("New moon 12 March 2000 06:31 PM")), 10);
    hidden->hide();
    auto* path = add(new QLabel(QStringLiteral("/home/angler/Documents/fishing-times.ics")), 10);
    path->setProperty("elidesText", true);
    const QStringList problems = shown();
    ASSERT_EQ(problems.size(), 1) << problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(problems[0].contains(QStringLiteral("Type your town")));
}

TEST_F(TextFitTest, AGroupTitleWiderThanItsBoxAndAnAmpersandShownAsOne) {
    add(new QGroupBox(QStringLiteral("Major and Minor fishing times")), 60);
    // "&&" shows one ampersand; the measure must not count two.
    EXPECT_EQ(text_fit::shownCaption(QStringLiteral("Sun && &Moon")), QStringLiteral("Sun & Moon"));
    const QStringList problems = shown();
    ASSERT_EQ(problems.size(), 1) << problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(problems[0].startsWith(QStringLiteral("QGroupBox")));
}

} // namespace
