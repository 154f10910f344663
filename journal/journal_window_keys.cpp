// The journal window's keys and closing: the question before typed changes give way, Esc and the
// close button, and the date boxes' arrow keys and focus; and a change of font or style. The buttons' work is
// in journal_window.cpp.
#include "almanac_day.h"
#include "journal_window.h"
#include "platform_services.h"
#include "spinner.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <iterator>

bool JournalWindow::settleUnsavedChanges(const QString& next) {
    if (!hasUnsavedChanges()) {
        return true;
    }
    const MessageService::Answer answer =
        messages_.show(QStringLiteral("Unsaved Journal Entry"),
                       QStringLiteral("Entry %1 has changes that are not saved. Save them before %2?")
                           .arg(currentEntry_)
                           .arg(next),
                       MessageService::Icon::Question, MessageService::Buttons::SaveDiscardCancel, this);
    switch (answer) {
    case MessageService::Answer::Save:
        return saveEntry(currentEntry_);
    case MessageService::Answer::Discard:
        return true;
    default:
        // Cancel, or a box closed some other way: the typed entry stays as it is.
        return false;
    }
}

void JournalWindow::stepDateBox(QLineEdit* box, int delta, int minimum, int maximum) {
    bool ok = false;
    const int value = box->text().trimmed().toInt(&ok);
    box->setText(QString::number(ok ? std::clamp(value + delta, minimum, maximum) : minimum));
    dateentered();
}

void JournalWindow::stepDateBoxBy(QLineEdit* box, int delta) {
    if (box == Text1) {
        stepDateBox(box, delta, 1, 31);
    } else if (box == Text13) {
        stepDateBox(box, delta, 1, 12);
    } else {
        stepDateBox(box, delta, biteclock::kFirstYear, biteclock::kLastYear);
    }
}

bool JournalWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (event->type() == QEvent::KeyPress && box != nullptr &&
        (box == Text1 || box == Text13 || box == Text14)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        int delta = 0;
        switch (key->key()) {
        case Qt::Key_Up:
            delta = 1;
            break;
        case Qt::Key_Down:
            delta = -1;
            break;
        case Qt::Key_PageUp:
            delta = 10;
            break;
        case Qt::Key_PageDown:
            delta = -10;
            break;
        default:
            break;
        }
        if (delta != 0 && key->modifiers() == Qt::NoModifier) {
            stepDateBoxBy(box, delta);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool JournalWindow::isDateBox(const QWidget* widget) const {
    // A date's arrows belong to it: going to them from the box is not leaving the date.
    const QWidget* const parts[] = {Text1, Text13, Text14, UpDown1, UpDown2, UpDown3};
    return widget != nullptr &&
           std::any_of(std::begin(parts), std::end(parts), [widget](const QWidget* part) {
               return widget == part || part->isAncestorOf(widget);
           });
}

void JournalWindow::onFocusChanged(QWidget* old, QWidget* now) {
    // Leaving the date for another field of this window checks what was typed there.
    if (dateEdited_ && isDateBox(old) && now != nullptr && !isDateBox(now) && now->window() == this) {
        dateentered();
    }
}

void JournalWindow::closeEvent(QCloseEvent* event) {
    if (isVisible() && !settleUnsavedChanges(QStringLiteral("closing the journal"))) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void JournalWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void JournalWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        fitFieldsToText();
    }
}
