/*
 * Sizes the year field to fit six zeros in its own font, and fixes that size so layouts neither
 * shrink nor stretch it.
 */
#include "year_field.h"

#include "fitted_width.h"

YearField::YearField(QWidget* parent)
    : QLineEdit(parent) {
    setMaxLength(kMaxLength);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize YearField::sizeHint() const {
    // Polish first, so the style's font is in place before the width is measured.
    ensurePolished();
    return {fittedFieldWidth(this, QString(kMaxLength, QLatin1Char('0'))), QLineEdit::sizeHint().height()};
}

QSize YearField::minimumSizeHint() const {
    return sizeHint();
}
