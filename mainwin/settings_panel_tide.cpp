// The settings panel's tide station choice: the nearest one, or one the user pins.
#include "settings_panel.h"
#include "station_search.h"
#include "tide_file.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <optional>

namespace {

/// How many stations the choice offers, and how far it looks for them.
constexpr std::size_t kListedStations = 10;
constexpr double kListedWithinKm = 100;

/// Degrees from the panel's whole degrees, minutes and hemisphere letter; none while they are not
/// numbers.
std::optional<double> degreesOf(const QString& degrees, const QString& minutes, const QString& hemisphere,
                                QChar negative) {
    bool degreesOk = false;
    bool minutesOk = false;
    const double d = degrees.trimmed().toDouble(&degreesOk);
    const double m = minutes.trimmed().isEmpty() ? 0 : minutes.trimmed().toDouble(&minutesOk);
    if (!degreesOk || (!minutes.trimmed().isEmpty() && !minutesOk)) {
        return std::nullopt;
    }
    const double value = d + m / 60.0;
    return hemisphere.trimmed().toUpper().startsWith(negative) ? -value : value;
}

} // namespace

QString tideStationChoiceText(const biteclock::TideTables& tables, const biteclock::NearStation& near) {
    QString text =
        QStringLiteral("%1, %2 km")
            .arg(QString::fromStdString(near.station->name), QString::number(near.distanceKm, 'f', 1));
    if (near.station->reference) {
        text += QStringLiteral(" (offsets from %1)")
                    .arg(QString::fromStdString(tables.stations[*near.station->reference].name));
    }
    return text;
}

void SettingsPanel::buildTideRow(QWidget* location, QGridLayout* grid, int row) {
    tideStationList = new QComboBox(location);
    tideStationList->setAccessibleName(tr("Tide station"));
    // Station names run long: the field keeps the panel's width and shortens the shown name (its tip
    // gives it whole), while the open list is as wide as its longest name.
    tideStationList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    tideStationList->setMinimumContentsLength(24);
    tideStationList->setProperty("elidesText", true);
    tideStationList->view()->setTextElideMode(Qt::ElideNone);
    auto* caption = new QLabel(tr("&Tide station"), location);
    caption->setBuddy(tideStationList);
    grid->addWidget(caption, row, 0, 1, 1);
    grid->addWidget(tideStationList, row, 1, 1, 11);
    connect(tideStationList, &QComboBox::activated, this, &SettingsPanel::enableApply);
    connect(tideStationList, &QComboBox::currentIndexChanged, tideStationList,
            [list = tideStationList] { list->setToolTip(list->currentText()); });
    for (QLineEdit* field : {Text30, Text20, Text40, Text15, Text14, Text13}) {
        connect(field, &QLineEdit::textChanged, this, [this] { fillTideStations(pinnedTideStation()); });
    }
}

QString SettingsPanel::pinnedTideStation() const {
    return tideStationList->currentIndex() < 0 ? shared_.tideStation()
                                               : tideStationList->currentData().toString();
}

void SettingsPanel::fillTideStations(const QString& pinned) {
    tideStationList->clear();
    tideStationList->addItem(tr("Nearest (automatic)"), QString());
    const biteclock::TideFileResult file = biteclock::loadTideTables(shared_.tideFile().toStdString());
    const auto latitude = degreesOf(Text30->text(), Text20->text(), Text40->text(), QLatin1Char('S'));
    const auto longitude = degreesOf(Text15->text(), Text14->text(), Text13->text(), QLatin1Char('W'));
    if (file.tables && latitude && longitude) {
        for (const biteclock::NearStation& near : biteclock::nearestStations(
                 *file.tables, *latitude, *longitude, kListedStations, kListedWithinKm)) {
            // A station without a number cannot be pinned: the store keeps stations by number.
            if (!near.station->id.empty()) {
                tideStationList->addItem(tideStationChoiceText(*file.tables, near),
                                         QString::fromStdString(near.station->id));
            }
        }
    }
    if (!pinned.isEmpty() && tideStationList->findData(pinned) < 0) {
        // A station pinned far away (or at another place) is still the choice the panel shows.
        QString text = pinned;
        if (file.tables) {
            for (const biteclock::TideStation& station : file.tables->stations) {
                if (station.id == pinned.toStdString()) {
                    const double km =
                        latitude && longitude
                            ? biteclock::greatCircleKm(*latitude, *longitude, station.latitudeDegrees,
                                                       station.longitudeDegrees)
                            : 0;
                    text = tideStationChoiceText(*file.tables, {&station, km});
                    break;
                }
            }
        }
        tideStationList->addItem(text, pinned);
    }
    tideStationList->setCurrentIndex(std::max(0, tideStationList->findData(pinned)));
    tideStationList->view()->setMinimumWidth(tideStationList->view()->sizeHintForColumn(0) +
                                             tideStationList->view()->frameWidth() * 2);
}
