/*
 * Builds the widgets and key checks the data and alarm windows share: picture and grade labels
 * given object and accessible names, tests for the close and help keys, and a Tips list that turns
 * every recorded tooltip on or off at once.
 */
#include "tray_window_parts.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>

namespace tray_window {

QString valueName(const QString& what, const QString& value) {
    // Example: valueName("Fishing prediction", "Good") gives "Fishing prediction: Good"; with an
    // empty value it gives only "Fishing prediction".
    return value.isEmpty() ? what : what + QStringLiteral(": ") + value;
}

QLabel* pictureBox(QWidget* parent) {
    auto* label = new QLabel(parent);
    // Room for the picture; the layout gives it the style's margins.
    label->setMinimumSize(kPictureSize, kPictureSize);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* fishPictureBox(QWidget* parent) {
    QLabel* picture = pictureBox(parent);
    picture->setObjectName(QStringLiteral("fishPicture"));
    picture->setAccessibleName(QStringLiteral("Fishing prediction picture"));
    return picture;
}

QLabel* gradeLabel(QWidget* parent) {
    auto* grade = new QLabel(parent);
    grade->setObjectName(QStringLiteral("grade"));
    grade->setAccessibleName(kGradeName);
    grade->setAlignment(Qt::AlignCenter);
    // The label paints its own background, so a colour the caller sets in its palette shows behind
    // the word.
    grade->setAutoFillBackground(true);
    grade->setFrameShape(QFrame::StyledPanel);
    return grade;
}

bool isCloseKey(const QKeyEvent* event) {
    return (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) ||
           event->matches(QKeySequence::Close);
}

bool isHelpKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier;
}

void Tips::setShown(bool shown) const {
    for (const auto& [widget, tip] : tips_) {
        // An empty text removes the tooltip while the stored tip is kept for showing again; the
        // widgets are held as raw pointers, so each must still exist when this runs.
        widget->setToolTip(shown ? tip : QString());
    }
}

} // namespace tray_window
