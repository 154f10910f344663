// The settings panel's controls and where they stand: the alarm and tray-icon row, the location
// group with its coordinate and offset rows, and the button row.
#include "find_place_field.h"
#include "fitted_width.h"
#include "settings_panel.h"
#include "spinner.h"
#include "zone_chooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

namespace {

// Sizes follow the panel's font and style, so that a larger font or a roomier style never clips a
// field: a field is as wide as the widest text it takes, a caption as wide as its text.

QLineEdit* numberField(QWidget* parent, const QString& widest) {
    auto* field = new QLineEdit(parent);
    field->setFixedWidth(fittedFieldWidth(field, widest));
    field->setAlignment(Qt::AlignRight);
    return field;
}

Spinner* spinnerFor(QWidget* parent, QLineEdit* buddy, int minimum, int maximum, bool wrap) {
    auto* spinner = new Spinner(parent);
    spinner->setBuddy(buddy);
    spinner->setRange(minimum, maximum);
    spinner->setWrapping(wrap);
    spinner->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    spinner->setFocusPolicy(Qt::ClickFocus);
    if (buddy != nullptr) {
        spinner->setFixedHeight(buddy->sizeHint().height());
    }
    return spinner;
}

QLineEdit* letterField(QWidget* parent, const QString& letters) {
    auto* field = new QLineEdit(parent);
    // The wider of the two letters.
    const QFontMetrics metrics = field->fontMetrics();
    const QString first = letters.left(1);
    const QString second = letters.mid(1, 1);
    field->setFixedWidth(fittedFieldWidth(
        field, metrics.horizontalAdvance(first) >= metrics.horizontalAdvance(second) ? first : second));
    field->setAlignment(Qt::AlignCenter);
    field->setMaxLength(1);
    field->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[%1%2]").arg(letters, letters.toLower())), field));
    QObject::connect(field, &QLineEdit::textEdited, field,
                     [field](const QString& text) { field->setText(text.toUpper()); });
    return field;
}

// A field's room for about `characters` average characters of its font.
int roomFor(const QWidget* widget, int characters) {
    return widget->fontMetrics().averageCharWidth() * characters;
}

// The width an editable list needs to show `text` whole in its field: what its field needs, and what
// the style puts around the field (the frame and the arrow).
int editableListWidth(const QComboBox* list, const QString& text) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = true;
    option.frame = list->hasFrame();
    option.subControls = QStyle::SC_All;
    // Any width wider than the arrow and the frame shows what they take.
    const int probe = list->fontMetrics().averageCharWidth() * 100;
    option.rect = QRect(0, 0, probe, list->height());
    const QRect field =
        list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    return fittedFieldWidth(list->lineEdit(), text) + probe - field.width();
}

} // namespace

void SettingsPanel::buildLayout() {
    auto* top = new QVBoxLayout(this);
    welcomeLabel =
        new QLabel(tr("Welcome to Biteclock. Type your town to find it, or enter its coordinates."), this);
    welcomeLabel->setObjectName(QStringLiteral("welcome"));
    welcomeLabel->setWordWrap(true);
    welcomeLabel->hide();
    top->addWidget(welcomeLabel);

    auto* alarmRow = new QHBoxLayout;
    alarmRow->addWidget(buildAlarmGroup(), 3);
    alarmRow->addWidget(buildIconGroup(), 2);
    top->addLayout(alarmRow);
    top->addWidget(buildLocationGroup());
    top->addStretch();
    top->addLayout(buildButtonRow());
}

QGroupBox* SettingsPanel::buildAlarmGroup() {
    // The two choices stay usable while the condition frame is disabled.
    auto* alarm = new QGroupBox(tr("Fish Alarm"), this);
    auto* alarmLayout = new QHBoxLayout(alarm);
    auto* choices = new QVBoxLayout;
    // Alt+A is "&Apply "'s: the underline stands under the v.
    Option1 = new QRadioButton(QStringLiteral("Acti&vated"), alarm);
    Option2 = new QRadioButton(tr("&Deactivated"), alarm);
    Option2->setChecked(true);
    choices->addWidget(Option1);
    choices->addWidget(Option2);
    choices->addStretch();
    alarmLayout->addLayout(choices);
    alarmFrame = new QGroupBox(tr("Fish Alarm Condition"), alarm);
    auto* condition = new QGridLayout(alarmFrame);
    warnOnLabel = new QLabel(tr("Warn on:"), alarmFrame);
    Combo2 = new QComboBox(alarmFrame);
    Combo2->addItems({QStringLiteral("Excellent Days"), QStringLiteral("Good & Excellent Days"),
                      QStringLiteral("Fair To Excellent Days"), QStringLiteral("All Days")});
    daysLabel = new QLabel(tr("Days in Advance"), alarmFrame);
    Text12 = numberField(alarmFrame, QStringLiteral("15"));
    UpDown4 = spinnerFor(alarmFrame, Text12, 1, 15, false);
    condition->addWidget(warnOnLabel, 0, 0);
    condition->addWidget(Combo2, 0, 1, 1, 3);
    condition->addWidget(daysLabel, 1, 0);
    condition->addWidget(Text12, 1, 1);
    condition->addWidget(UpDown4, 1, 2);
    condition->setColumnStretch(3, 1);
    alarmLayout->addWidget(alarmFrame, 1);
    return alarm;
}

QGroupBox* SettingsPanel::buildIconGroup() {
    auto* icons = new QGroupBox(tr("Tray Icons"), this);
    auto* iconsLayout = new QVBoxLayout(icons);
    Check1 = new QCheckBox(QStringLiteral("Show Moon Phase Icon "), icons);
    Check2 = new QCheckBox(QStringLiteral("Show Fish Prediction Icon "), icons);
    iconsLayout->addWidget(Check1);
    iconsLayout->addWidget(Check2);
    return icons;
}

QGroupBox* SettingsPanel::buildLocationGroup() {
    auto* location = new QGroupBox(tr("Location"), this);
    auto* grid = new QGridLayout(location);
    grid->addLayout(buildFindRow(location), 0, 0, 1, 12);
    grid->addLayout(buildNameRow(location), 1, 0, 1, 12);
    addCoordinateRows(location, grid);
    grid->addLayout(buildOffsetRow(location), 5, 0, 1, 12);
    Check3 = new QCheckBox(QStringLiteral("Auto Daylight Savings Adjust"), location);
    grid->addWidget(Check3, 6, 1, 1, 11);
    buildTideRow(location, grid, 7);
    grid->setColumnStretch(11, 1);
    return location;
}

QHBoxLayout* SettingsPanel::buildNameRow(QWidget* location) {
    Combo3 = new QComboBox(location);
    Combo3->setEditable(true);
    Combo3->setInsertPolicy(QComboBox::NoInsert);
    // Names are offered in a list under the field, never completed inside it: a new name that begins
    // like a saved one must not become the saved one and receive the new place's coordinates.
    Combo3->completer()->setCompletionMode(QCompleter::PopupCompletion);
    Combo3->completer()->setCaseSensitivity(Qt::CaseSensitive);
    Combo3->setMinimumWidth(roomFor(Combo3, 20));
    Command8 = new QPushButton(QStringLiteral("Save"), location);
    Command9 = new QPushButton(QStringLiteral("Delete"), location);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(tr("Name"), location));
    nameRow->addWidget(Combo3, 1);
    nameRow->addWidget(Command8);
    nameRow->addWidget(Command9);
    return nameRow;
}

void SettingsPanel::addCoordinateRows(QWidget* location, QGridLayout* grid) {
    grid->addWidget(new QLabel(tr("Degrees"), location), 2, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Minutes"), location), 2, 3, 1, 2);
    // The spinners step each field from -1 to its top; an offset may carry a half hour.
    Text30 = numberField(location, QStringLiteral("-90"));
    UpDown9 = spinnerFor(location, Text30, -1, 90, true);
    Text20 = numberField(location, QStringLiteral("-60"));
    UpDown6 = spinnerFor(location, Text20, -1, 60, true);
    Text40 = letterField(location, QStringLiteral("NS"));
    UpDown10 = spinnerFor(location, nullptr, 0, 1, true);
    Text15 = numberField(location, QStringLiteral("-180"));
    UpDown7 = spinnerFor(location, Text15, -1, 180, true);
    Text14 = numberField(location, QStringLiteral("-60"));
    UpDown8 = spinnerFor(location, Text14, -1, 60, true);
    Text13 = letterField(location, QStringLiteral("WE"));
    UpDown5 = spinnerFor(location, nullptr, 0, 1, true);
    UpDown10->setFixedHeight(Text40->sizeHint().height());
    UpDown5->setFixedHeight(Text13->sizeHint().height());

    const auto addRow = [location, grid](int row, const QString& caption, const QList<QWidget*>& fields,
                                         const QString& letters) {
        grid->addWidget(new QLabel(caption, location), row, 0);
        int column = 1;
        for (QWidget* field : fields) {
            grid->addWidget(field, row, column++);
        }
        grid->addWidget(new QLabel(letters, location), row, column);
    };
    addRow(3, tr("Latitude"), {Text30, UpDown9, Text20, UpDown6, Text40, UpDown10}, tr("N or S"));
    addRow(4, tr("Longitude"), {Text15, UpDown7, Text14, UpDown8, Text13, UpDown5}, tr("W or E"));
}

QHBoxLayout* SettingsPanel::buildOffsetRow(QWidget* location) {
    auto* offsetRow = new QHBoxLayout;
    offsetRow->addWidget(new QLabel(QStringLiteral("G.M.T"), location));
    Label17 = new QLabel(QStringLiteral("+"), location);
    // The sign's place is kept while it is hidden.
    Label17->setMinimumWidth(Label17->fontMetrics().horizontalAdvance(QStringLiteral("+")));
    offsetRow->addWidget(Label17);
    Text17 = numberField(location, QStringLiteral("-12.5"));
    offsetRow->addWidget(Text17);
    UpDown11 = spinnerFor(location, nullptr, -100, 100, false);
    UpDown11->setFixedHeight(Text17->sizeHint().height());
    offsetRow->addWidget(UpDown11);
    offsetRow->addWidget(new QLabel(QStringLiteral("Hrs"), location));
    Text16 = new QLineEdit(location);
    Text16->setReadOnly(true);
    Text16->setFocusPolicy(Qt::ClickFocus);
    // The zone's name is a word or two ("Eastern Standard Time") or a zone's full name
    // ("America/Argentina/Buenos_Aires"): the field grows to show the one it holds.
    const int zoneNameRoom = roomFor(Text16, 18);
    Text16->setMinimumWidth(zoneNameRoom);
    connect(Text16, &QLineEdit::textChanged, Text16, [field = Text16, zoneNameRoom](const QString& name) {
        field->setMinimumWidth(qMax(zoneNameRoom, fittedFieldWidth(field, name)));
    });
    offsetRow->addWidget(Text16, 1);
    auto* zoneLabel = new QLabel(tr("&Zone"), location);
    ZoneList = new ZoneChooser(location);
    ZoneList->setObjectName(QStringLiteral("ZoneList"));
    // As the zone name beside it, the list grows to show the zone it holds.
    const int zoneRoom = roomFor(ZoneList, 24);
    ZoneList->setMinimumWidth(zoneRoom);
    connect(ZoneList, &QComboBox::editTextChanged, ZoneList, [list = ZoneList, zoneRoom](const QString& id) {
        list->setMinimumWidth(qMax(zoneRoom, editableListWidth(list, id)));
    });
    zoneLabel->setBuddy(ZoneList);
    offsetRow->addWidget(zoneLabel);
    offsetRow->addWidget(ZoneList, 1);
    return offsetRow;
}

QHBoxLayout* SettingsPanel::buildFindRow(QWidget* location) {
    auto* findRow = new QHBoxLayout;
    // Alt+F is the File menu's: the underline stands under the n.
    auto* findLabel = new QLabel(QStringLiteral("Fi&nd place"), location);
    FindPlace = new FindPlaceField(location);
    FindPlace->setObjectName(QStringLiteral("FindPlace"));
    findLabel->setBuddy(FindPlace);
    connect(FindPlace, &FindPlaceField::placeChosen, this, &SettingsPanel::fillFromPlace);
    findRow->addWidget(findLabel);
    findRow->addWidget(FindPlace, 1);
    return findRow;
}

void SettingsPanel::setKeyboardOrder() {
    // Top to bottom, left to right as the panel reads: the alarm and the tray icons, a town found by
    // name, then what it fills in, the offset row with its zone, and the buttons. The spinners are
    // no stops of their own (their fields take the arrow keys), nor is the zone name, which only
    // shows what the offset and the zone say.
    QWidget* const order[] = {Option1,   Option2,         Combo2,   Text12,   Check1,   Check2,
                              FindPlace, Combo3,          Command8, Command9, Text30,   Text20,
                              Text40,    Text15,          Text14,   Text13,   Text17,   ZoneList,
                              Check3,    tideStationList, Command4, Command2, Command5, Command6};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

QHBoxLayout* SettingsPanel::buildButtonRow() {
    auto* buttons = new QHBoxLayout;
    Command4 = new QPushButton(QStringLiteral("&Ok"), this);
    Command2 = new QPushButton(QStringLiteral("&Apply "), this);
    Command5 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command6 = new QPushButton(QStringLiteral("He&lp"), this);
    buttons->addStretch();
    for (QPushButton* b : {Command4, Command2, Command5, Command6}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    return buttons;
}

void SettingsPanel::nameFields() {
    // The captions stand beside the fields, often for a whole row; a screen reader
    // needs each field's own name.
    const std::pair<QWidget*, const char*> names[] = {
        {Combo2, "Warn on"},
        {Text12, "Days in advance"},
        {UpDown4, "Days in advance spinner"},
        {Combo3, "Location name"},
        {Command8, "Save location"},
        {Command9, "Delete location"},
        {Text30, "Latitude degrees"},
        {UpDown9, "Latitude degrees spinner"},
        {Text20, "Latitude minutes"},
        {UpDown6, "Latitude minutes spinner"},
        {Text40, "North or south"},
        {UpDown10, "North or south spinner"},
        {Text15, "Longitude degrees"},
        {UpDown7, "Longitude degrees spinner"},
        {Text14, "Longitude minutes"},
        {UpDown8, "Longitude minutes spinner"},
        {Text13, "West or east"},
        {UpDown5, "West or east spinner"},
        {Text17, "Hours from Greenwich"},
        {UpDown11, "Hours from Greenwich spinner"},
        {Text16, "Time zone name"},
        {ZoneList, "Named time zone"},
        {FindPlace, "Find place"},
        {Option1, "Alarm activated"},
        {Option2, "Alarm deactivated"},
        {Command4, "Ok"},
        {Command2, "Apply"},
        {Command5, "Cancel"},
        {Command6, "Help"},
    };
    for (const auto& [field, name] : names) {
        field->setAccessibleName(tr(name));
    }
}