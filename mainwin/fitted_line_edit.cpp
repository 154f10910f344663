#include "fitted_line_edit.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace {

/// The text with each digit replaced by the font's widest digit.
QString withWidestDigits(const QString& text, const QFontMetrics& metrics) {
    QChar widest = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest)) {
            widest = QLatin1Char(digit);
        }
    }
    QString result = text;
    for (QChar& c : result) {
        if (c.isDigit()) {
            c = widest;
        }
    }
    return result;
}

// The room QLineEdit keeps between its contents rectangle and the text, on each side.
constexpr int kInnerMargin = 2;

} // namespace

FittedLineEdit::FittedLineEdit(QStringList samples, QWidget* parent)
    : QLineEdit(parent)
    , samples_(std::move(samples)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void FittedLineEdit::setSamples(QStringList samples) {
    samples_ = std::move(samples);
    updateGeometry();
}

int FittedLineEdit::widthFor(const QString& text) const {
    const QFontMetrics metrics = fontMetrics();
    const QMargins margins = textMargins();
    // What the field's painting needs to draw the text unscrolled: its advance, the glyphs' overhang,
    // one pixel for the cursor and the inner margins.
    const int textWidth = metrics.horizontalAdvance(withWidestDigits(text, metrics)) + 1 +
                          std::max(0, -metrics.minLeftBearing()) + std::max(0, -metrics.minRightBearing()) +
                          2 * kInnerMargin + margins.left() + margins.right();
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QSize contents(textWidth, QLineEdit::sizeHint().height());
    return style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, this).width();
}

QSize FittedLineEdit::sizeHint() const {
    ensurePolished();
    int width = 0;
    for (const QString& sample : samples_) {
        width = std::max(width, widthFor(sample));
    }
    return {width, QLineEdit::sizeHint().height()};
}
