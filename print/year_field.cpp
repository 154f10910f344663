#include "year_field.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// QLineEdit's own inner margin on each side of the text, which its style adds its frame to.
constexpr int kInnerMargin = 2;

} // namespace

YearField::YearField(QWidget* parent)
    : QLineEdit(parent) {
    setMaxLength(kMaxLength);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize YearField::sizeHint() const {
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const QMargins text = textMargins();
    const int width = metrics.horizontalAdvance(QString(kMaxLength, QLatin1Char('0'))) + text.left() +
                      text.right() + 2 * kInnerMargin + metrics.averageCharWidth();
    const QSize natural = QLineEdit::sizeHint();
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QSize framed =
        style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(width, natural.height()), this);
    return {framed.width(), natural.height()};
}

QSize YearField::minimumSizeHint() const {
    return sizeHint();
}
