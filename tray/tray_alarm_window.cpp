/*
 * Builds and runs the alarm window. The constructor lays out five parts from top to bottom: the
 * title, the count row, the date box, the picture row and the button row. showView then fills the
 * labels, colours and pictures from an AlarmView. A timer runs only while the window is shown, and
 * on each tick it swaps the title between kBlue and kRed. Keys are mapped onto the buttons.
 * Closing the window hides it and emits closed. The text getters read back what the labels show.
 */
#include "tray_alarm_window.h"

#include "alarm_view.h"
#include "colour_contrast.h"
#include "fitted_width.h"
#include "tray_icon.h"
#include "tray_window_parts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using namespace tray_window;

// These are base accessible names; showView passes each one to valueName together with the value
// it shows.
const QString kCountName = QStringLiteral("Fishing time in");
const QString kUnitName = QStringLiteral("Day or days");
const QString kDateName = QStringLiteral("Date prediction applies to");

/// The flashing title and the red "day" are large bold text: under a dark palette their colour is
/// lightened just enough to stand out (3:1) from the window; on a light one it is kept as it is.
void setTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(
        QPalette::WindowText,
        colour_contrast::readableOn(colour, palette.color(QPalette::Window), colour_contrast::kGraphics));
    label->setPalette(palette);
}

QFont scaled(QFont font, double factor, bool bold) {
    // The point size is -1 when the font is sized in pixels; such a font keeps its size and only
    // changes boldness.
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * factor);
    }
    font.setBold(bold);
    return font;
}

} // namespace

TrayAlarmWindow::TrayAlarmWindow(QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral(" Biteclock Alarm"));

    title_ = new QLabel(QStringLiteral("Biteclock Alarm"), this);
    title_->setObjectName(QStringLiteral("title"));
    title_->setAlignment(Qt::AlignCenter);
    title_->setFont(scaled(font(), 2.0, true));

    QHBoxLayout* countRow = buildCountRow();
    QGroupBox* dateBox = buildDateBox();
    QHBoxLayout* pictures = buildPictureRow();
    QHBoxLayout* buttons = buildButtonRow();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    layout->addLayout(countRow);
    layout->addWidget(dateBox);
    layout->addLayout(pictures);
    layout->addLayout(buttons);
    // SetFixedSize fixes the window at its layout's size hint, so it resizes itself to fit
    // whatever showView sets and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The timer is only created here; showEvent starts it and hideEvent stops it.
    flashTimer_ = new QTimer(this);
    flashTimer_->setInterval(kFlashIntervalMs);
    connect(flashTimer_, &QTimer::timeout, this, &TrayAlarmWindow::flash);
    // titleColour_ already starts as kBlue; this call applies the contrast-adjusted colour to the
    // label's palette.
    setTitleColour(kBlue);

    // These connections must come after the build methods, which create the buttons; made earlier,
    // they would connect null senders.
    connect(deactivate_, &QCheckBox::clicked, this, &TrayAlarmWindow::deactivateClicked);
    connect(ok_, &QPushButton::clicked, this, &TrayAlarmWindow::okClicked);
    connect(run_, &QPushButton::clicked, this, &TrayAlarmWindow::runClicked);
    connect(help_, &QPushButton::clicked, this, &TrayAlarmWindow::helpClicked);
}

QHBoxLayout* TrayAlarmWindow::buildCountRow() {
    heading_ = new QLabel(QStringLiteral("It's Fishing time in:"), this);
    heading_->setObjectName(QStringLiteral("heading"));
    heading_->setFont(scaled(font(), 1.3, true));
    count_ = new QLabel(this);
    count_->setObjectName(QStringLiteral("count"));
    count_->setAccessibleName(kCountName);
    count_->setFont(scaled(font(), 1.6, true));
    unit_ = new QLabel(this);
    unit_->setObjectName(QStringLiteral("unit"));
    unit_->setAccessibleName(kUnitName);
    unit_->setFont(scaled(font(), 1.6, true));
    // This is captured before showView ever recolours the label, so it holds the palette's default
    // text colour, which showView restores on days that are not red.
    unitColour_ = unit_->palette().color(QPalette::WindowText);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(heading_);
    // The gap is two average characters wide in the heading's own bold font.
    countRow->addSpacing(heading_->fontMetrics().averageCharWidth() * 2);
    countRow->addWidget(count_);
    countRow->addWidget(unit_);
    countRow->addStretch(1);
    return countRow;
}

QGroupBox* TrayAlarmWindow::buildDateBox() {
    auto* dateBox = new QGroupBox(QStringLiteral("Date prediction applies to."), this);
    date_ = new QLabel(dateBox);
    date_->setObjectName(QStringLiteral("date"));
    date_->setAccessibleName(kDateName);
    date_->setFont(scaled(font(), 1.2, true));
    (new QVBoxLayout(dateBox))->addWidget(date_);
    return dateBox;
}

QHBoxLayout* TrayAlarmWindow::buildPictureRow() {
    auto* predictionBox = new QGroupBox(QStringLiteral("Current date fishing prediction"), this);
    fishPicture_ = fishPictureBox(predictionBox);
    grade_ = gradeLabel(predictionBox);
    grade_->setFont(scaled(font(), 1.2, true));
    auto* predictionRow = new QHBoxLayout(predictionBox);
    predictionRow->addWidget(fishPicture_);
    predictionRow->addWidget(grade_, 1);

    auto* moonBox = new QGroupBox(QStringLiteral("Current Moon phase"), this);
    moonPicture_ = pictureBox(moonBox);
    moonPicture_->setObjectName(QStringLiteral("moonPicture"));
    moonPicture_->setAccessibleName(QStringLiteral("Current Moon phase picture"));
    (new QHBoxLayout(moonBox))->addWidget(moonPicture_, 0, Qt::AlignCenter);

    // Each box's minimum width is set before the boxes go into the row.
    for (QGroupBox* box : {predictionBox, moonBox}) {
        box->setMinimumWidth(fittedGroupBoxWidth(box));
    }
    auto* pictures = new QHBoxLayout;
    // Only the prediction box stretches, so any extra width goes to it and the Moon box keeps its
    // natural width.
    pictures->addWidget(predictionBox, 1);
    pictures->addWidget(moonBox);
    return pictures;
}

QHBoxLayout* TrayAlarmWindow::buildButtonRow() {
    deactivate_ = new QCheckBox(QStringLiteral("&Deactivate  Alarm   "), this);
    tips_.add(deactivate_,
              QStringLiteral("Checking this box will ensure that this form will not be seen at Start up"));

    ok_ = new QPushButton(QStringLiteral("&Ok"), this);
    run_ = new QPushButton(QStringLiteral("&Run Biteclock"), this);
    help_ = new QPushButton(QStringLiteral("&Help"), this);
    // keyPressEvent does not rely on this: it clicks ok_ itself when no push button has focus.
    ok_->setDefault(true);
    tips_.add(run_, QStringLiteral("Runs main program."));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(deactivate_);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(run_);
    buttons->addWidget(help_);
    return buttons;
}

void TrayAlarmWindow::showView(const AlarmView& view) {
    heading_->setText(view.heading);
    count_->setText(view.count);
    // The count and its word read as one: "3 Days", or "To" "day" run together for today (the only
    // day whose word is red).
    count_->setAccessibleName(
        valueName(kCountName, view.count + (view.unitRed ? QString() : QStringLiteral(" ")) + view.unit));
    unit_->setText(view.unit);
    unit_->setAccessibleName(valueName(kUnitName, view.unit));
    // Red also goes through setTextColour, so under a dark palette it may be lightened, just as
    // the title is.
    setTextColour(unit_, view.unitRed ? kRed : unitColour_);
    date_->setText(view.dateText);
    date_->setAccessibleName(valueName(kDateName, view.dateText));
    grade_->setText(view.gradeText);
    grade_->setAccessibleName(valueName(kGradeName, view.gradeText));
    // The grade label takes the grade colour as its background. Its text is white when that colour
    // is dark (lightness below 128, for example 100) and black otherwise (for example 200).
    QPalette palette = grade_->palette();
    palette.setColor(QPalette::Window, view.gradeColour);
    palette.setColor(QPalette::WindowText,
                     view.gradeColour.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black));
    grade_->setPalette(palette);
    // Both pictures are fetched again on each call, at the shared kPictureSize.
    fishPicture_->setPixmap(trayPixmap(view.fishPictureId, kPictureSize, fishPicture_));
    moonPicture_->setPixmap(trayPixmap(view.moonPictureId, kPictureSize, moonPicture_));
}

void TrayAlarmWindow::setTipsShown(bool shown) {
    tips_.setShown(shown);
}

void TrayAlarmWindow::setTitleColour(const QColor& colour) {
    // The constant is stored, not the adjusted colour the label shows, so that flash can compare
    // it exactly against kBlue.
    titleColour_ = colour;
    setTextColour(title_, colour);
}

void TrayAlarmWindow::flash() {
    // Only kBlue and kRed are ever stored, so each tick swaps one for the other.
    setTitleColour(titleColour_ == kBlue ? kRed : kBlue);
}

bool TrayAlarmWindow::flashing() const {
    return flashTimer_->isActive();
}

QString TrayAlarmWindow::headingText() const {
    return heading_->text();
}

QString TrayAlarmWindow::countText() const {
    return count_->text();
}

QString TrayAlarmWindow::unitText() const {
    return unit_->text();
}

// This reads the palette, so it returns the adjusted colour, which under a dark palette may differ
// from kRed.
QColor TrayAlarmWindow::unitColour() const {
    return unit_->palette().color(QPalette::WindowText);
}

QString TrayAlarmWindow::dateText() const {
    return date_->text();
}

QString TrayAlarmWindow::gradeText() const {
    return grade_->text();
}

void TrayAlarmWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Every show restarts the ticks. The colour carries on from wherever it was when the window
    // was last hidden.
    flashTimer_->start();
}

void TrayAlarmWindow::hideEvent(QHideEvent* event) {
    // The timer is stopped first, so no tick can recolour a hidden window.
    flashTimer_->stop();
    QWidget::hideEvent(event);
}

void TrayAlarmWindow::keyPressEvent(QKeyEvent* event) {
    // Keypad Enter carries KeypadModifier, so it still counts as a plain key.
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && plain) {
        // A button outside a dialog does not take Return itself: the focused one is pressed, and
        // otherwise the window's default.
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        (focused != nullptr ? focused : ok_)->click();
    } else if (isCloseKey(event)) {
        ok_->click();
    } else if (isHelpKey(event)) {
        help_->click();
    } else {
        // An unhandled key goes to QWidget and returns before accept, so it can still travel to
        // the parent.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TrayAlarmWindow::closeEvent(QCloseEvent* event) {
    // The close is accepted and the window hidden before closed is emitted, so a handler that
    // tests isVisible already sees it as hidden; hiding also stops the flashing.
    event->accept();
    hide();
    emit closed();
}
