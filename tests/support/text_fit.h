#pragma once

// Whether every text a window shows is shown whole: for the window tests under each style, font and
// scale. Measures each visible control with its own font and the style's own text rectangles, so a
// field sized in pixels that is too narrow for its text under a roomier style shows up here.
//
// Which texts count: labels, push buttons, check boxes, radio buttons and tool buttons with text,
// group box titles, line edits (their text, or their placeholder while empty) and lists that cannot
// be edited (every item of a list of up to 40 items, else the current one: a field is sized for the
// widest text it can hold). An editable list's text is its line edit's. A control whose
// "elidesText" property is true shortens its text on purpose and is left out.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QToolButton>
#include <QWidget>

namespace text_fit {

/// A caption as drawn: an ampersand marks the accelerator letter and is not shown ("&&" shows one).
inline QString shownCaption(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
        }
        shown += caption[i];
    }
    return shown;
}

inline QString describe(const QWidget* widget, const QString& text) {
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty()) {
        name += QLatin1Char(' ') + widget->objectName();
    } else if (!widget->accessibleName().isEmpty()) {
        name += QStringLiteral(" (") + widget->accessibleName() + QLatin1Char(')');
    }
    return name + QStringLiteral(" \"") + text + QLatin1Char('"');
}

inline QString shortfall(const QWidget* widget, const QString& text, QSize needed, QSize room) {
    return describe(widget, text) + QStringLiteral(": needs %1x%2, has %3x%4")
                                        .arg(needed.width())
                                        .arg(needed.height())
                                        .arg(room.width())
                                        .arg(room.height());
}

/// Empty when `text` fits `room` in the widget's font, else what is missing.
inline QString checkRoom(const QWidget* widget, const QString& text, const QRect& room) {
    if (text.isEmpty()) {
        return {};
    }
    const QFontMetrics metrics(widget->font());
    const QSize needed(metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent());
    if (needed.width() <= room.width() && needed.height() <= room.height()) {
        return {};
    }
    return shortfall(widget, text, needed, room.size());
}

inline QString checkLabel(const QLabel* label) {
    if (label->text().isEmpty()) {
        return {};
    }
    // The label's own measure of its text, in any format, with its margins and indent.
    const QSize size = label->size();
    if (label->wordWrap()) {
        const int needed = label->heightForWidth(size.width());
        return needed <= size.height() ? QString()
                                       : shortfall(label, label->text(), {size.width(), needed}, size);
    }
    const QSize needed = label->minimumSizeHint();
    if (needed.width() <= size.width() && needed.height() <= size.height()) {
        return {};
    }
    return shortfall(label, label->text(), needed, size);
}

inline QString checkButton(const QAbstractButton* button) {
    if (button->text().isEmpty()) {
        return {};
    }
    const QString shown = shownCaption(button->text());
    if (qobject_cast<const QToolButton*>(button) != nullptr) {
        const QSize needed = button->minimumSizeHint();
        const QSize size = button->size();
        return needed.width() <= size.width() && needed.height() <= size.height()
                   ? QString()
                   : shortfall(button, shown, needed, size);
    }
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = shown;
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button) != nullptr) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(button) != nullptr) {
        contents = QStyle::SE_RadioButtonContents;
    }
    QRect room = button->style()->subElementRect(contents, &option, button);
    if (!button->icon().isNull()) {
        room.setWidth(room.width() - button->iconSize().width() - 4);
    }
    return checkRoom(button, shown, room);
}

inline QString checkLineEdit(const QLineEdit* edit) {
    const QString text = edit->text().isEmpty() ? edit->placeholderText() : edit->displayText();
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth =
        edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    room = room.marginsRemoved(edit->textMargins());
    constexpr int kLineEditSideMargin = 2; // the line edit keeps this much clear on either side of its text
    room.adjust(kLineEditSideMargin, 0, -kLineEditSideMargin, 0);
    return checkRoom(edit, text, room);
}

inline QStringList checkComboBox(QComboBox* combo) {
    if (combo->isEditable()) {
        return {};
    }
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = false;
    option.frame = combo->hasFrame();
    option.subControls = QStyle::SC_All;
    const QRect room =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    constexpr int kLongList = 40;
    QStringList texts;
    if (combo->count() <= kLongList) {
        for (int i = 0; i < combo->count(); ++i) {
            texts << combo->itemText(i);
        }
    } else {
        texts << combo->currentText();
    }
    QStringList missing;
    for (const QString& text : texts) {
        const QString problem = checkRoom(combo, text, room);
        if (!problem.isEmpty()) {
            missing << problem;
        }
    }
    return missing;
}

inline QString checkGroupBox(QGroupBox* box) {
    if (box->title().isEmpty()) {
        return {};
    }
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable()) {
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    }
    const QRect room =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // The style sizes the label's rectangle to the title; what counts is that it stays in the box.
    const QString shown = shownCaption(box->title());
    const QFontMetrics metrics(box->font());
    const int needed = metrics.horizontalAdvance(shown);
    const int available = qMin(room.width(), box->width() - room.left());
    if (needed <= available) {
        return {};
    }
    return shortfall(box, shown, {needed, metrics.height()}, {available, room.height()});
}

} // namespace text_fit

/// One line for each visible control under `root` (itself included) that shows less than its whole
/// text, naming the control, its text and the room it needs and has; empty when every text fits.
/// Show the window and let its layout settle (QApplication::processEvents) before asking.
inline QStringList clippedTexts(QWidget* root) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    QStringList problems;
    for (QWidget* widget : widgets) {
        if (!widget->isVisible() || widget->property("elidesText").toBool()) {
            continue;
        }
        QString problem;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            problem = text_fit::checkLabel(label);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            problem = text_fit::checkButton(button);
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            problem = text_fit::checkLineEdit(edit);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            problems << text_fit::checkComboBox(combo);
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            problem = text_fit::checkGroupBox(box);
        }
        if (!problem.isEmpty()) {
            problems << problem;
        }
    }
    return problems;
}
