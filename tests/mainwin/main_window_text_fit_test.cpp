// The main window under Fusion shows every text whole, at the desktop's font size and at one half as
// large again, whichever date order it uses; and each day field has room for the widest text it can
// ever be given, not only for today's.
#include "fitted_line_edit.h"
#include "text_fit.h"
#include "window_fixture.h"

#include <QApplication>
#include <QFont>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleFactory>

namespace {

class MainWindowTextFitTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        storeHome();
        styleName_ = QApplication::style()->name();
        font_ = QApplication::font();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    void TearDown() override {
        WindowTest::TearDown();
        QApplication::setFont(font_);
        QApplication::setStyle(QStyleFactory::create(styleName_));
    }

    /// Opens the window at the font `scale` times the usual size on a day that shows the Today button
    /// and a season label.
    MainWindow& openAtScale(double scale) {
        QFont font = font_;
        font.setPointSizeF(font_.pointSizeF() * scale);
        QApplication::setFont(font);
        MainWindow& w = openActive();
        enterDate(21, 12, 2000);
        QApplication::processEvents();
        return w;
    }

    QString styleName_;
    QFont font_;
};

TEST_F(MainWindowTextFitTest, EveryTextIsWholeAtTheUsualAndALargerFontInBothDateOrders) {
    for (const double scale : {1.0, 1.5}) {
        SCOPED_TRACE(testing::Message() << "font x" << scale);
        MainWindow& w = openAtScale(scale);
        ASSERT_FALSE(date().Command7()->isHidden());
        ASSERT_FALSE(w.dayView().Label19->isHidden());
        for (int order = 0; order < 2; ++order) {
            EXPECT_EQ(clippedTexts(&w), QStringList());
            expectDateOrder(w.monthFirst());
            w.mnudaterep_Click();
            QApplication::processEvents();
        }
        window.reset();
    }
}

TEST_F(MainWindowTextFitTest, EachFieldHasRoomForItsWidestText) {
    for (const double scale : {1.0, 1.5}) {
        SCOPED_TRACE(testing::Message() << "font x" << scale);
        MainWindow& w = openAtScale(scale);
        const QList<FittedLineEdit*> fields = w.findChildren<FittedLineEdit*>();
        ASSERT_GE(fields.size(), 13); // nine times, the age, day, year and graph days
        for (FittedLineEdit* field : fields) {
            const QString shown = field->text();
            const QSignalBlocker quiet(field); // the texts are measured, not entered
            for (const QString& sample : field->samples()) {
                // Every digit in turn in each place a digit can stand.
                for (char digit = '0'; digit <= '9'; ++digit) {
                    QString text = sample;
                    for (QChar& c : text) {
                        c = c.isDigit() ? QLatin1Char(digit) : c;
                    }
                    field->setText(text);
                    EXPECT_EQ(clippedTexts(field), QStringList());
                }
            }
            field->setText(shown);
        }
        window.reset();
    }
}

} // namespace
