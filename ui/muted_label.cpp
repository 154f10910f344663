/*
 * Keeps a label's text in the placeholder colour, adjusted by colour_contrast to be readable on
 * the window colour. It is applied at construction and again after every palette change.
 */
#include "muted_label.h"

#include "colour_contrast.h"

#include <QEvent>

MutedLabel::MutedLabel(QWidget* parent)
    : QLabel(parent) {
    applyMutedColour();
}

void MutedLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        applyMutedColour();
    }
}

void MutedLabel::applyMutedColour() {
    QPalette muted = palette();
    bool changed = false;
    // Only the active and inactive groups are adjusted; the disabled group keeps its own text
    // colour.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor colour = colour_contrast::readableOn(muted.color(group, QPalette::PlaceholderText),
                                                          muted.color(group, QPalette::Window));
        if (muted.color(group, QPalette::WindowText) != colour) {
            muted.setColor(group, QPalette::WindowText, colour);
            changed = true;
        }
    }
    // Setting the palette raises another change, which then finds nothing left to do.
    if (changed) {
        setPalette(muted);
    }
}
