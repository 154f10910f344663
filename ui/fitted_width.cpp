#include "fitted_width.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace {

// The room QLineEdit keeps between its contents rectangle and the text, on each side.
constexpr int kInnerMargin = 2;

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

/// The frame a line edit's style draws around it, as the line edit describes itself to the style.
QStyleOptionFrame frameOption(const QLineEdit* field) {
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->contentsRect();
    option.lineWidth =
        field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (field->isReadOnly()) {
        option.state |= QStyle::State_ReadOnly;
    }
    option.features = QStyleOptionFrame::None;
    return option;
}

} // namespace

int fittedFieldWidth(const QLineEdit* field, const QString& text) {
    return fittedFieldWidth(field, QStringList{text});
}

int fittedFieldWidth(const QLineEdit* field, const QStringList& texts) {
    const QFontMetrics metrics = field->fontMetrics();
    int widest = 0;
    for (const QString& text : texts) {
        widest = std::max(widest, metrics.horizontalAdvance(withWidestDigits(text, metrics)));
    }
    const QMargins margins = field->textMargins();
    constexpr int kCursor = 1;
    const int textWidth = widest + kCursor + std::max(0, -metrics.minLeftBearing()) +
                          std::max(0, -metrics.minRightBearing()) + 2 * kInnerMargin + margins.left() +
                          margins.right();
    const QStyleOptionFrame option = frameOption(field);
    return field->style()
        ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(textWidth, metrics.height()), field)
        .width();
}

int fittedGroupBoxWidth(const QGroupBox* box) {
    QString title = box->title();
    title.remove(QLatin1Char('&'));
    QFont bold = box->font();
    bold.setBold(true);
    const int titleWidth = std::max(QFontMetrics(box->font()).horizontalAdvance(title),
                                    QFontMetrics(bold).horizontalAdvance(title));
    const QMargins margins = box->contentsMargins();
    // The styles indent a title by up to about a character from the frame on either side.
    const int room = 2 * QFontMetrics(bold).averageCharWidth() + margins.left() + margins.right();
    return std::max(box->minimumSizeHint().width(), titleWidth + room);
}
