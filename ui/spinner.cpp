#include "spinner.h"

#include "colour_contrast.h"
#include "number_text.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdlib>

Spinner::Spinner(QWidget* parent)
    : QWidget(parent)
    , up_(new QToolButton(this))
    , down_(new QToolButton(this)) {
    // Not a Tab stop: the keyboard reaches the field, whose keys step the spinner.
    setFocusPolicy(Qt::ClickFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2); // room for the focus frame
    layout->setSpacing(0);
    for (QToolButton* b : {up_, down_}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(b);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    up_->setAccessibleName(tr("Up"));
    down_->setAccessibleName(tr("Down"));
    connect(up_, &QToolButton::clicked, this, &Spinner::stepUp);
    connect(down_, &QToolButton::clicked, this, &Spinner::stepDown);
}

void Spinner::setBuddy(QLineEdit* buddy) {
    buddy_ = buddy;
    setKeyField(buddy);
}

void Spinner::setKeyField(QLineEdit* field) {
    if (keyField_ == field) {
        return;
    }
    if (keyField_ != nullptr) {
        keyField_->removeEventFilter(this);
    }
    keyField_ = field;
    if (field != nullptr) {
        field->installEventFilter(this);
    }
    updateGeometry();
}

QLineEdit* Spinner::keyField() const {
    return keyField_.data();
}

void Spinner::setRange(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = maximum < minimum ? minimum : maximum;
}

void Spinner::setAutoRepeat(bool repeat) {
    up_->setAutoRepeat(repeat);
    down_->setAutoRepeat(repeat);
}

QSize Spinner::sizeHint() const {
    // Without a field: a line of text in a field's frame.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int height =
        keyField_ != nullptr ? keyField_->sizeHint().height() : fontMetrics().height() + 2 * (frame + 2);
    return {std::max(height * 2 / 3, fontMetrics().height() * 2 / 3), height};
}

int Spinner::stepsOfKey(const QKeyEvent& event) {
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return 0;
    }
    switch (event.key()) {
    case Qt::Key_Up:
        return 1;
    case Qt::Key_Down:
        return -1;
    case Qt::Key_PageUp:
        return kPageSteps;
    case Qt::Key_PageDown:
        return -kPageSteps;
    default:
        return 0;
    }
}

void Spinner::step(int steps) {
    const int direction = steps > 0 ? 1 : -1;
    const int count = std::abs(steps);
    if (buddy_ != nullptr) {
        const double read = std::floor(biteclock::leadingNumber(buddy_->text().toStdString()));
        int next = read > maximum_ ? maximum_ : (read < minimum_ ? minimum_ : static_cast<int>(read));
        for (int i = 0; i < count; ++i) {
            next += direction;
            if (next > maximum_) {
                next = wrap_ ? minimum_ : maximum_;
            } else if (next < minimum_) {
                next = wrap_ ? maximum_ : minimum_;
            }
        }
        const QString text = QString::number(next);
        if (text != buddy_->text()) {
            buddy_->setText(text);
            emit changed();
        }
    }
    for (int i = 0; i < count; ++i) {
        if (direction > 0) {
            emit upClicked();
        } else {
            emit downClicked();
        }
    }
}

void Spinner::keyPressEvent(QKeyEvent* event) {
    const int steps = stepsOfKey(*event);
    if (steps != 0) {
        step(steps);
    } else {
        QWidget::keyPressEvent(event);
    }
}

bool Spinner::eventFilter(QObject* watched, QEvent* event) {
    // The event's kind first: the field is also watched while it is being destroyed, when it is no
    // longer a line edit and must not be looked at as one.
    if (event->type() == QEvent::KeyPress && watched == keyField_ && isEnabled()) {
        const int steps = stepsOfKey(*static_cast<QKeyEvent*>(event));
        if (steps != 0) {
            step(steps);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Spinner::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    // The style's dotted focus frame all but vanishes on the arrows under some styles and palettes: a
    // frame in the selection colour, made to stand out from the window, shows where the keys go.
    const QColor window = palette().color(QPalette::Window);
    const QColor frame =
        colour_contrast::readableOn(palette().color(QPalette::Highlight), window, colour_contrast::kGraphics);
    QPainter painter(this);
    painter.setPen(QPen(frame, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void Spinner::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void Spinner::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}
