/*
 * Desktop versions of the message, process and clock services: a modal QMessageBox, QProcess's
 * detached start, and the current date. The message service turns its own icon and button sets
 * into QMessageBox ones, runs the box, and turns the pressed button back into an Answer.
 */
#include "desktop_services.h"

#include <QDate>
#include <QMessageBox>
#include <QProcess>
#include <QWidget>

MessageService::Answer DesktopMessageService::show(const QString& title, const QString& text, Icon icon,
                                                   Buttons buttons, QWidget* owner) {
    // Starts at Information, so an icon value outside the four cases still gives a valid box.
    QMessageBox::Icon boxIcon = QMessageBox::Information;
    switch (icon) {
    case Icon::Information:
        boxIcon = QMessageBox::Information;
        break;
    case Icon::Exclamation:
        boxIcon = QMessageBox::Warning;
        break;
    case Icon::Critical:
        boxIcon = QMessageBox::Critical;
        break;
    case Icon::Question:
        boxIcon = QMessageBox::Question;
        break;
    }
    QMessageBox::StandardButtons standard = QMessageBox::Ok;
    if (buttons == Buttons::YesNo) {
        standard = QMessageBox::Yes | QMessageBox::No;
    } else if (buttons == Buttons::OkCancel) {
        standard = QMessageBox::Ok | QMessageBox::Cancel;
    } else if (buttons == Buttons::YesNoCancel) {
        standard = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    } else if (buttons == Buttons::SaveDiscardCancel) {
        standard = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
    }
    // The box sits over the asking widget's top-level window; with no owner it falls back to
    // parent_, which may be null.
    QMessageBox box(boxIcon, title, text, standard, owner != nullptr ? owner->window() : parent_);
    switch (box.exec()) {
    case QMessageBox::Save:
        return Answer::Save;
    case QMessageBox::Discard:
        return Answer::Discard;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Ok and every result not listed above come back as Answer::Ok.
    default:
        return Answer::Ok;
    }
}

bool DesktopProcessLauncher::startDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

QDate SystemClock::today() const {
    return QDate::currentDate();
}
