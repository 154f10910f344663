/*
 * Builds the window's widgets and passes on what the user does, without acting on it. The
 * constructor calls each build method, which creates its widgets as children of the window and
 * keeps pointers to them in members. It then lays out the notice line, the grid of group boxes,
 * the option boxes and the buttons, and forwards their clicks as the window's own signals.
 * showToday, showTides and showNoPlace only copy texts and pictures into those widgets. The title
 * waits for the date that showToday stores and changes when the window is next activated. Closing
 * the window or pressing a close key hides it and emits a signal; the window is not destroyed.
 */
#include "tray_data_window.h"

#include "clock_designators.h"
#include "fitted_width.h"
#include "tray_almanac.h"
#include "tray_icon.h"
#include "tray_texts.h"
#include "tray_window_parts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>

namespace {

using namespace tray_window;

// The start of the phase caption's accessible name; showToday joins it with the caption's current
// text through valueName.
const QString kPhaseCaptionName = QStringLiteral("New or full moon");

// Dark text on a light prediction colour, white on a dark one.
QColor textColourOn(const QColor& background) {
    // QColor::lightness runs from 0 to 255, so 128 splits it in the middle. Navy (0, 0, 128) has
    // lightness 64 and gets white text; a grey of 200 gets black.
    return background.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black);
}

// A caption in the first column of the grid's `row` and its field beside it.
void addLabelledField(QGridLayout* grid, int row, const QString& caption, QWidget* field) {
    // The caption label's parent is the widget that the grid is installed on, which is the group
    // box for each grid built here.
    grid->addWidget(new QLabel(caption, grid->parentWidget()), row, 0);
    grid->addWidget(field, row, 1);
}

} // namespace

// Each field is read-only and takes focus only on a click, so Tab skips it but the user can still
// select and copy its text.
QLineEdit* TrayDataWindow::field(const QString& name, const QString& accessibleName) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    // The captions beside the fields repeat ("Rise:" for the Moon and the Sun), so each field says
    // in full what it shows.
    edit->setAccessibleName(accessibleName);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    // The widest text a field shows: a clock time with the desktop's designators, or a word.
    const biteclock::ClockDesignators designators = platformClockDesignators();
    // The minimum width comes from fittedFieldWidth over these sample texts, so a field keeps one
    // width as its text changes between a time and a word. The am and pm samples use the
    // platform's designators, so a 12-hour desktop gets room for its longer times.
    edit->setMinimumWidth(
        fittedFieldWidth(edit, {QStringLiteral("No moonrise"), QStringLiteral("Stays Down"),
                                QStringLiteral("00:00 ") + QString::fromStdString(designators.am),
                                QStringLiteral("00:00 ") + QString::fromStdString(designators.pm)}));
    return edit;
}

void TrayDataWindow::addTip(QWidget* widget, const QString& tip) {
    tips_.add(widget, tip);
}

TrayDataWindow::TrayDataWindow(QWidget* parent)
    : QWidget(parent, Qt::Window) {
    // kInitialCaption stays until a date has been stored by showToday and the window is activated
    // (see event).
    setWindowTitle(kInitialCaption);

    // The build methods must run before the layout and the connections below, because those use
    // the member pointers they fill in, such as moonIcon_ and hide_; until then the pointers are
    // null.
    QGroupBox* moonBox = buildMoonBox();
    QGroupBox* sunBox = buildSunBox();
    QGroupBox* predictionBox = buildPredictionBox();
    QGroupBox* timesBox = buildTimesBox();
    QGroupBox* tidesBox = buildTidesBox();
    buildOptionBoxes();
    QHBoxLayout* buttons = buildButtonRow();

    // The Moon and Sun boxes sit in row 0, the prediction and times boxes in row 1, and the tides
    // box spans both columns of row 2.
    auto* grid = new QGridLayout;
    grid->addWidget(moonBox, 0, 0);
    grid->addWidget(sunBox, 0, 1);
    grid->addWidget(predictionBox, 1, 0);
    grid->addWidget(timesBox, 1, 1);
    grid->addWidget(tidesBox, 2, 0, 1, 2);

    // The notice stays hidden until showNoPlace fills it in.
    notice_ = new QLabel(this);
    notice_->setObjectName(QStringLiteral("noPlace"));
    notice_->setAccessibleName(QStringLiteral("Place notice"));
    notice_->setWordWrap(true);
    notice_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notice_);
    layout->addLayout(grid);
    layout->addWidget(moonIcon_);
    layout->addWidget(fishIcon_);
    layout->addWidget(displayEveryStart_);
    layout->addLayout(buttons);
    // With SetFixedSize the window always takes its layout's size hint, so the user cannot resize
    // it. It grows or shrinks by itself when the notice or the tide labels are shown or hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The window forwards clicked, not toggled. setChecked does not emit clicked, so only the
    // user's own clicks reach the companion.
    connect(moonIcon_, &QCheckBox::clicked, this, &TrayDataWindow::moonIconClicked);
    connect(fishIcon_, &QCheckBox::clicked, this, &TrayDataWindow::fishIconClicked);
    connect(displayEveryStart_, &QCheckBox::clicked, this, &TrayDataWindow::displayEveryStartClicked);
    connect(hide_, &QPushButton::clicked, this, &TrayDataWindow::hideClicked);
    connect(endIcons_, &QPushButton::clicked, this, &TrayDataWindow::endIconsClicked);
}

QGroupBox* TrayDataWindow::buildMoonBox() {
    auto* moonBox = new QGroupBox(QStringLiteral("Moon"), this);
    // The object names match the almanac fields that showToday copies into these widgets, for
    // example Text2 into moonrise_.
    moonrise_ = field(QStringLiteral("Text2"), QStringLiteral("Moonrise"));
    moonset_ = field(QStringLiteral("Text3"), QStringLiteral("Moonset"));
    moonAge_ = field(QStringLiteral("moonAge"), QStringLiteral("Moon age in days"));
    // Row 3 is left for the phase caption, so the picture spans rows 0 and 1 of column 2, beside
    // rise and set, and the "Days" unit takes row 2 of that column.
    moonPicture_ = pictureBox(moonBox);
    moonPicture_->setObjectName(QStringLiteral("moonPicture"));
    moonPicture_->setAccessibleName(QStringLiteral("Moon phase picture"));
    phaseCaption_ = new QLabel(moonBox);
    phaseCaption_->setObjectName(QStringLiteral("Label14"));
    phaseCaption_->setAccessibleName(kPhaseCaptionName);
    // The caption starts hidden; showToday shows it only when Label14 is marked visible.
    phaseCaption_->hide();
    auto* moonGrid = new QGridLayout(moonBox);
    addLabelledField(moonGrid, 0, QStringLiteral("Rise:"), moonrise_);
    addLabelledField(moonGrid, 1, QStringLiteral("Set:"), moonset_);
    addLabelledField(moonGrid, 2, QStringLiteral("Age:"), moonAge_);
    moonGrid->addWidget(new QLabel(QStringLiteral("Days"), moonBox), 2, 2);
    moonGrid->addWidget(moonPicture_, 0, 2, 2, 1, Qt::AlignCenter);
    moonGrid->addWidget(phaseCaption_, 3, 0, 1, 3);
    addTip(moonBox, QStringLiteral("Todays Moon rise, set, phase and age."));
    return moonBox;
}

QGroupBox* TrayDataWindow::buildSunBox() {
    auto* sunBox = new QGroupBox(QStringLiteral("Sun"), this);
    sunrise_ = field(QStringLiteral("sunrise"), QStringLiteral("Sunrise"));
    sunset_ = field(QStringLiteral("sunset"), QStringLiteral("Sunset"));
    dayLength_ = field(QStringLiteral("dayLength"), QStringLiteral("Length of day in hours and minutes"));
    auto* sunGrid = new QGridLayout(sunBox);
    addLabelledField(sunGrid, 0, QStringLiteral("Rise:"), sunrise_);
    addLabelledField(sunGrid, 1, QStringLiteral("Set:"), sunset_);
    addLabelledField(sunGrid, 2, QStringLiteral("Length:"), dayLength_);
    sunGrid->addWidget(new QLabel(QStringLiteral("Hrs  :  Min"), sunBox), 2, 2);
    addTip(sunBox, QStringLiteral("Todays Sun rise, set and length of day."));
    return sunBox;
}

QGroupBox* TrayDataWindow::buildPredictionBox() {
    auto* predictionBox = new QGroupBox(QStringLiteral("Fishing Prediction"), this);
    fishPicture_ = fishPictureBox(predictionBox);
    grade_ = gradeLabel(predictionBox);
    // As wide as the longest grade, so that the box keeps its size from grade to grade.
    grade_->setMinimumWidth(grade_->fontMetrics().horizontalAdvance(QStringLiteral("Excellent")) +
                            2 * grade_->frameWidth() + 2 * grade_->fontMetrics().averageCharWidth());
    auto* predictionRow = new QHBoxLayout(predictionBox);
    predictionRow->addWidget(fishPicture_);
    // Stretch factor 1 gives the grade label all the width left over beside the fish picture.
    predictionRow->addWidget(grade_, 1);
    addTip(predictionBox, QStringLiteral("Todays current fishing prediction"));
    return predictionBox;
}

QGroupBox* TrayDataWindow::buildTimesBox() {
    auto* timesBox = new QGroupBox(QStringLiteral("Fishing Times"), this);
    upperMajor_ = field(QStringLiteral("Text4"), QStringLiteral("Major fishing time, Moon above"));
    riseMinor_ = field(QStringLiteral("Text8"), QStringLiteral("Minor fishing time, Moon below"));
    lowerMajor_ = field(QStringLiteral("Text5"), QStringLiteral("Major fishing time, Moon below"));
    setMinor_ = field(QStringLiteral("Text7"), QStringLiteral("Minor fishing time, Moon above"));
    auto* timesGrid = new QGridLayout(timesBox);
    auto* majorHeading = new QLabel(QStringLiteral("Major"), timesBox);
    auto* minorHeading = new QLabel(QStringLiteral("Minor"), timesBox);
    timesGrid->addWidget(majorHeading, 0, 1, Qt::AlignCenter);
    timesGrid->addWidget(minorHeading, 0, 2, Qt::AlignCenter);
    // The main window's pairing: the set minor stands with the Moon above, the rise minor with the
    // Moon below.
    addLabelledField(timesGrid, 1, QStringLiteral("Moon Above"), upperMajor_);
    // The minor fields go in column 2, under the "Minor" heading.
    timesGrid->addWidget(setMinor_, 1, 2);
    addLabelledField(timesGrid, 2, QStringLiteral("Moon Below"), lowerMajor_);
    timesGrid->addWidget(riseMinor_, 2, 2);
    // The casts give the initializer list a single element type, because the list mixes QLabel and
    // QLineEdit pointers.
    for (QWidget* w : {static_cast<QWidget*>(majorHeading), static_cast<QWidget*>(upperMajor_),
                       static_cast<QWidget*>(lowerMajor_)}) {
        addTip(w, QStringLiteral("Major fishing times"));
    }
    for (QWidget* w : {static_cast<QWidget*>(minorHeading), static_cast<QWidget*>(riseMinor_),
                       static_cast<QWidget*>(setMinor_)}) {
        addTip(w, QStringLiteral("Minor fishing times"));
    }
    return timesBox;
}

void TrayDataWindow::buildOptionBoxes() {
    moonIcon_ = new QCheckBox(QStringLiteral("Show &Moon Phase Icon"), this);
    fishIcon_ = new QCheckBox(QStringLiteral("Show &Fish Prediction Icon"), this);
    displayEveryStart_ = new QCheckBox(QStringLiteral("&Display this form every time on start up"), this);
    addTip(moonIcon_, QStringLiteral("Displays the Moon phase icon in the taskbar tray area."));
    addTip(fishIcon_, QStringLiteral("Displays the fishing prediction icon in the taskbar tray area."));
    addTip(displayEveryStart_,
           QStringLiteral("When checked, displays this form every time you start your computer."));
}

QHBoxLayout* TrayDataWindow::buildButtonRow() {
    hide_ = new QPushButton(QStringLiteral("&Hide"), this);
    endIcons_ = new QPushButton(QStringLiteral("&End Icons"), this);
    hide_->setDefault(true);
    addTip(hide_, QStringLiteral("Hides this form, but continues to display icons"));
    addTip(endIcons_,
           QStringLiteral("Ends Icons for this session. They will reload next time computer is started."));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(hide_);
    buttons->addWidget(endIcons_);
    return buttons;
}

// Only the stored date is updated here; event() changes the title later, on the next activation.
void TrayDataWindow::showToday(const TrayToday& today, const QString& dateText) {
    dateText_ = dateText;
    moonrise_->setText(fromAlmanac(today.fields.Text2));
    moonset_->setText(fromAlmanac(today.fields.Text3));
    moonAge_->setText(QString::number(today.moonAge));
    moonPicture_->setPixmap(trayPixmap(today.moonPictureId, kPictureSize, moonPicture_));
    phaseCaption_->setText(fromAlmanac(today.fields.Label14.text));
    // The accessible name carries the current text as well, so a screen reader announces the phase
    // and not only the caption's name.
    phaseCaption_->setAccessibleName(valueName(kPhaseCaptionName, phaseCaption_->text()));
    phaseCaption_->setVisible(today.fields.Label14.visible);
    sunrise_->setText(fromAlmanac(today.fields.sunrise));
    sunset_->setText(fromAlmanac(today.fields.sunset));
    dayLength_->setText(fromAlmanac(today.fields.dayLength));
    // The grade's background is set through the palette's Window role, with a text colour chosen
    // by textColourOn so the grade stays readable on that colour.
    fishPicture_->setPixmap(trayPixmap(today.ratingIconId, kPictureSize, fishPicture_));
    grade_->setText(fromAlmanac(today.ratingText));
    grade_->setAccessibleName(valueName(kGradeName, grade_->text()));
    const QColor colour = colourFromNumberText(today.ratingColour);
    QPalette palette = grade_->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, textColourOn(colour));
    grade_->setPalette(palette);
    upperMajor_->setText(fromAlmanac(today.fields.Text4));
    riseMinor_->setText(fromAlmanac(today.fields.Text8));
    lowerMajor_->setText(fromAlmanac(today.fields.Text5));
    setMinor_->setText(fromAlmanac(today.fields.Text7));
}

QGroupBox* TrayDataWindow::buildTidesBox() {
    auto* tidesBox = new QGroupBox(QStringLiteral("Tides"), this);
    auto* layout = new QHBoxLayout(tidesBox);
    // Each entry holds the address of a member pointer, an object name and an accessible name. The
    // loop creates each label and stores it through that address.
    const std::tuple<QLabel**, const char*, const char*> labels[] = {
        {&nextHigh_, "nextHigh", "Next high water"},
        {&nextLow_, "nextLow", "Next low water"},
        {&tideNote_, "tideNote", "Tide station note"}};
    for (const auto& [label, name, accessible] : labels) {
        *label = new QLabel(tidesBox);
        (*label)->setObjectName(QString::fromLatin1(name));
        (*label)->setAccessibleName(QString::fromLatin1(accessible));
        (*label)->setTextInteractionFlags(Qt::TextSelectableByMouse);
        (*label)->hide();
        layout->addWidget(*label);
    }
    // The stretch keeps the labels at the left of the box.
    layout->addStretch();
    return tidesBox;
}

// The texts are always copied, but a tide label is shown only when there is a station and its text
// is not empty. For example, with a station and an empty nextLow, only the high water shows and
// the note stays hidden and empty.
void TrayDataWindow::showTides(const TrayTides& tides, const QString& noStationNote) {
    nextHigh_->setText(fromAlmanac(tides.nextHigh));
    nextLow_->setText(fromAlmanac(tides.nextLow));
    nextHigh_->setVisible(tides.hasStation && !tides.nextHigh.empty());
    nextLow_->setVisible(tides.hasStation && !tides.nextLow.empty());
    tideNote_->setText(tides.hasStation ? QString() : noStationNote);
    tideNote_->setVisible(!tides.hasStation);
}

void TrayDataWindow::showNoPlace(const QString& notice) {
    // Only the time fields are cleared. The Moon age, the pictures, the grade and the phase
    // caption keep what showToday put there.
    for (QLineEdit* time : {moonrise_, moonset_, sunrise_, sunset_, dayLength_, upperMajor_, riseMinor_,
                            lowerMajor_, setMinor_}) {
        time->clear();
    }
    notice_->setText(notice);
    // The notice's accessible name repeats its text, so a screen reader reads the whole notice.
    notice_->setAccessibleName(notice);
    notice_->show();
}

void TrayDataWindow::setTipsShown(bool shown) {
    tips_.setShown(shown);
}

void TrayDataWindow::setIconBoxes(bool moon, bool fish) {
    moonIcon_->setChecked(moon);
    fishIcon_->setChecked(fish);
}

void TrayDataWindow::setDisplayEveryStart(bool checked) {
    displayEveryStart_->setChecked(checked);
}

void TrayDataWindow::setEndIconsEnabled(bool enabled) {
    endIcons_->setEnabled(enabled);
}

bool TrayDataWindow::moonIconBox() const {
    return moonIcon_->isChecked();
}

bool TrayDataWindow::fishIconBox() const {
    return fishIcon_->isChecked();
}

bool TrayDataWindow::displayEveryStart() const {
    return displayEveryStart_->isChecked();
}

bool TrayDataWindow::endIconsEnabled() const {
    return endIcons_->isEnabled();
}

bool TrayDataWindow::event(QEvent* event) {
    // The title changes only on activation and only once a date has been stored; with an empty
    // date the initial caption stays. The event still goes to QWidget either way.
    if (event->type() == QEvent::WindowActivate && !dateText_.isEmpty()) {
        setWindowTitle(dateText_ + QStringLiteral(" Moon & Fish Data"));
    }
    return QWidget::event(event);
}

void TrayDataWindow::keyPressEvent(QKeyEvent* event) {
    // A close key acts exactly like the Hide button by emitting hideClicked. Keys that are neither
    // close nor help go to QWidget and return unaccepted, so the base class decides what happens
    // to them.
    if (isCloseKey(event)) {
        emit hideClicked();
    } else if (isHelpKey(event)) {
        emit helpRequested();
    } else {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TrayDataWindow::closeEvent(QCloseEvent* event) {
    // Closing hides the window; the companion then decides whether it goes on.
    event->accept();
    // The window is hidden before closeRequested is emitted, so any handler already sees it
    // hidden.
    hide();
    emit closeRequested();
}
