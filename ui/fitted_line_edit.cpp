/*
 * A QLineEdit whose size hint comes from fittedFieldWidth over its sample texts, with a fixed size
 * policy so that layouts keep exactly that width.
 */
#include "fitted_line_edit.h"

#include "fitted_width.h"

FittedLineEdit::FittedLineEdit(QStringList samples, QWidget* parent)
    : QLineEdit(parent)
    , samples_(std::move(samples)) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void FittedLineEdit::setSamples(QStringList samples) {
    samples_ = std::move(samples);
    // Tells the layout that the hint has changed, so it asks sizeHint again.
    updateGeometry();
}

int FittedLineEdit::widthFor(const QString& text) const {
    return fittedFieldWidth(this, text);
}

QSize FittedLineEdit::sizeHint() const {
    // Polishing first settles the style and font that the width is measured in.
    ensurePolished();
    return {fittedFieldWidth(this, samples_), QLineEdit::sizeHint().height()};
}
