#include "fitted_width.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>

namespace {

// QLineEdit's size hint is room for this many "x" characters plus what its style adds around
// them; the difference between the two is what the style and the field's margins take.
constexpr int kHintCharacters = 17;

} // namespace

int fittedFieldWidth(const QLineEdit* field, const QString& text) {
    return fittedFieldWidth(field, QStringList{text});
}

int fittedFieldWidth(const QLineEdit* field, const QStringList& texts) {
    const QFontMetrics metrics = field->fontMetrics();
    const int hintText = metrics.horizontalAdvance(QLatin1Char('x')) * kHintCharacters;
    const int around = field->sizeHint().width() - hintText;
    int widest = 0;
    for (const QString& text : texts) {
        widest = qMax(widest, metrics.horizontalAdvance(text));
    }
    const int cursor = field->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, field);
    return widest + around + cursor;
}
