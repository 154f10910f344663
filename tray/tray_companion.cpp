/*
 * Ties the companion's settings, tray icons, menu, data window and alarm window together. The
 * constructor wires every signal. start reads the settings, computes today and the tides, and adds
 * the icons, polling for a notification area that is not there yet. It then shows the alarm window
 * when a day reaches the grade, or otherwise the data window. Each user action ends in endIfIdle,
 * which calls end once nothing is shown, waited for or open; ended_ makes end run only once and
 * emit ended a single time.
 */
#include "tray_companion.h"

#include "alarm_grade.h"
#include "alarm_view.h"
#include "clock_designators.h"
#include "help_window.h"
#include "main_program_path.h"
#include "place_of_store.h"
#include "platform_services.h"
#include "settings_store.h"
#include "shared_settings.h"
#include "tray_alarm_window.h"
#include "tray_autostart.h"
#include "tray_data_window.h"
#include "tray_icon_backend.h"
#include "tray_icon_manager.h"
#include "tray_menu.h"
#include "tray_texts.h"
#include "unreadable_settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QTimer>

namespace {

constexpr int kTrayPollMs = 500;
const QString kCompanionTitle = QStringLiteral("Bitetray");

} // namespace

// settings_ and the icon manager are built from services_ after the move, which works because
// members are initialised in the order they are declared.
TrayCompanion::TrayCompanion(TrayServices services, QObject* parent)
    : QObject(parent)
    , services_(std::move(services))
    , settings_(services_.store)
    , day_(biteclock::AlmanacFlavour::Tray, platformClockDesignators())
    , iconManager_(std::make_unique<TrayIconManager>(services_.icons))
    , menu_(std::make_unique<TrayMenu>())
    , dataWindow_(std::make_unique<TrayDataWindow>())
    , alarmWindow_(std::make_unique<TrayAlarmWindow>()) {
    services_.icons.setContextMenu(menu_.get());
    connectWindows();
}

TrayCompanion::~TrayCompanion() = default;

void TrayCompanion::connectWindows() {
    // The menu is prepared afresh each time it opens, so its items follow whether the data window
    // is visible at that moment.
    connect(menu_.get(), &QMenu::aboutToShow, this, [this] { menu_->prepare(dataWindow_->isVisible()); });
    connect(menu_->showDataAction(), &QAction::triggered, this, &TrayCompanion::showData);
    connect(menu_->runBiteclockAction(), &QAction::triggered, this, &TrayCompanion::runBiteclock);
    connect(menu_->aboutAction(), &QAction::triggered, this, &TrayCompanion::showAbout);
    connect(menu_->endIconsAction(), &QAction::triggered, this, &TrayCompanion::endIcons);

    connect(dataWindow_.get(), &TrayDataWindow::moonIconClicked, this, &TrayCompanion::moonBoxClicked);
    connect(dataWindow_.get(), &TrayDataWindow::fishIconClicked, this, &TrayCompanion::fishBoxClicked);
    connect(dataWindow_.get(), &TrayDataWindow::displayEveryStartClicked, this,
            [this](bool checked) { settings_.setDisplayForm(checked); });
    connect(dataWindow_.get(), &TrayDataWindow::hideClicked, this, &TrayCompanion::hideData);
    connect(dataWindow_.get(), &TrayDataWindow::endIconsClicked, this, &TrayCompanion::endIcons);
    connect(dataWindow_.get(), &TrayDataWindow::closeRequested, this, &TrayCompanion::endIfIdle);
    connect(dataWindow_.get(), &TrayDataWindow::helpRequested, this,
            [this] { services_.help.showTopic(help_topic::kTray); });

    connect(alarmWindow_.get(), &TrayAlarmWindow::deactivateClicked, this, &TrayCompanion::deactivateAlarm);
    connect(alarmWindow_.get(), &TrayAlarmWindow::okClicked, this, &TrayCompanion::alarmOk);
    // Closing the alarm window is treated exactly as pressing Ok.
    connect(alarmWindow_.get(), &TrayAlarmWindow::closed, this, &TrayCompanion::alarmOk);
    connect(alarmWindow_.get(), &TrayAlarmWindow::runClicked, this, &TrayCompanion::runBiteclock);
    connect(alarmWindow_.get(), &TrayAlarmWindow::helpClicked, this,
            [this] { services_.help.showTopic(help_topic::kTray); });
}

TrayCompanion::StartResult TrayCompanion::start() {
    // Runs before any setting is read, so the reads that follow never see a file that could not be
    // read.
    setAsideUnreadableSettings();
    const bool tips = settings_.tipsShown();
    dataWindow_->setTipsShown(tips);
    alarmWindow_->setTipsShown(tips);
    const bool showMoon = settings_.showMoon();
    const bool showFish = settings_.showFish();
    const bool alarmOn = settings_.alarmOn();
    const bool displayForm = settings_.displayForm();
    // With nothing to show, start returns Ended without calling end, so ended is never emitted.
    if (!showMoon && !showFish && !alarmOn) {
        ended_ = true;
        return StartResult::Ended;
    }

    // Today and each look-ahead day in its own offset when the place follows a zone.
    const biteclock::FixedTimeZoneSource noZone(std::nullopt);
    // The fixed source with no zone is used when services_ has no zone source.
    const PlaceOfStore place = placeOfStore(services_.store, services_.zones ? *services_.zones : noZone);
    day_.observer = place.observer;
    day_.dateOffsets = place.offsets;
    day_.moonorth = settings_.moonNorth();
    day_.tidePlace = place.tide.tide;
    const QDate date = services_.clock.today();
    const biteclock::DateSerial today = biteclock::dateSerial(date.year(), date.month(), date.day());
    // This also sets the AlmanacDay's date to today.
    today_ = computeTrayToday(day_, today);
    dataWindow_->showToday(today_, trayDateText(today));
    tideNote_ = place.tide.note;
    refreshTides();
    placeSet_ = settings_.placeSet();
    if (!placeSet_) {
        dataWindow_->showNoPlace(kNoPlaceText);
    }
    dataWindow_->setDisplayEveryStart(displayForm);
    // The icon pictures are set before applyMoonBox and applyFishBox add the icons.
    iconManager_->setPictures(today_.moonPictureId, today_.ratingIconId);

    dataWindow_->setIconBoxes(showMoon, showFish);
    applyMoonBox(showMoon);
    applyFishBox(showFish);
    // A missing notification area matters only when an icon is wanted.
    const bool trayMissing = (showMoon || showFish) && !services_.icons.isAvailable();
    // A trayWaitMs of zero or less means no wait: the notice is then given further down in this
    // function.
    if (trayMissing && services_.trayWaitMs > 0) {
        // At log-on the panel may come up after the companion: give it a moment.
        trayWait_ = new QTimer(this);
        trayWait_->setInterval(kTrayPollMs);
        connect(trayWait_, &QTimer::timeout, this, &TrayCompanion::checkForTray);
        trayWait_->start();
    }

    if (alarmOn) {
        // The alarm search runs only when the alarm is on, so alarmDay_ stays empty otherwise.
        alarmDay_ = findAlarmDay(day_, today, alarmGradeFor(settings_.dayType(), settings_.daysInAdvance()));
        if (alarmDay_) {
            alarmWindow_->showView(alarmViewFor(*alarmDay_, today_.moonPictureId));
            alarmWindow_->show();
            alarmWindow_->raise();
            alarmWindow_->activateWindow();
        }
    }
    // The data window opens at start only when no alarm day is shown; if the alarm window is
    // shown, alarmOk may open the data window later.
    if (!alarmDay_ && displayForm) {
        showData();
    }

    // While the poll timer exists, the notice is left to checkForTray.
    if (trayMissing && !trayWait_) {
        tellNoTray();
    }
    // If nothing is shown or waited for, the companion ends here and start reports Ended.
    endIfIdle();
    return ended_ ? StartResult::Ended : StartResult::Running;
}

QString TrayCompanion::moonTip() const {
    if (!placeSet_) {
        return kNoPlaceText;
    }
    return QStringLiteral("Moon Age: ") + QString::number(today_.moonAge) + QStringLiteral(" Days");
}

QString TrayCompanion::fishTip() const {
    if (!placeSet_) {
        return kNoPlaceText;
    }
    return QStringLiteral("Fishing Prediction: ") + fromAlmanac(today_.ratingText);
}

void TrayCompanion::applyMoonBox(bool checked) {
    // Unchecking always removes the icon. Checking adds it only when the notification area is
    // there; if it is not, checkForTray adds it once it appears.
    if (!checked) {
        iconManager_->ItemDeletemoon();
    } else if (services_.icons.isAvailable()) {
        iconManager_->ItemAdd(moonTip());
    }
    // End Icons stays enabled while either box is checked.
    dataWindow_->setEndIconsEnabled(dataWindow_->moonIconBox() || dataWindow_->fishIconBox());
    // The choice is saved even when no icon could be added.
    settings_.setShowMoon(checked);
}

void TrayCompanion::applyFishBox(bool checked) {
    if (!checked) {
        iconManager_->ItemDeletefish();
    } else if (services_.icons.isAvailable()) {
        iconManager_->Itemaddfish(fishTip());
    }
    dataWindow_->setEndIconsEnabled(dataWindow_->moonIconBox() || dataWindow_->fishIconBox());
    settings_.setShowFish(checked);
}

void TrayCompanion::moonBoxClicked(bool checked) {
    applyMoonBox(checked);
    // Autostart is updated after the setting is saved, because updateAutostart reads it back from
    // settings_.
    updateAutostart();
}

void TrayCompanion::fishBoxClicked(bool checked) {
    applyFishBox(checked);
    updateAutostart();
}

void TrayCompanion::addWantedIcons() {
    if (dataWindow_->moonIconBox()) {
        iconManager_->ItemAdd(moonTip());
    }
    if (dataWindow_->fishIconBox()) {
        iconManager_->Itemaddfish(fishTip());
    }
}

void TrayCompanion::checkForTray() {
    if (services_.icons.isAvailable()) {
        trayWait_->stop();
        addWantedIcons();
        return;
    }
    // Waiting time builds up by one interval per tick: with trayWaitMs at 5000 and 500 ms ticks,
    // the companion gives up on the tenth tick.
    trayWaitedMs_ += trayWait_->interval();
    if (trayWaitedMs_ < services_.trayWaitMs) {
        return;
    }
    trayWait_->stop();
    tellNoTray();
    // The timer is stopped first because endIfIdle counts a running wait as busy.
    endIfIdle();
}

void TrayCompanion::setAsideUnreadableSettings() {
    // The companion writes its own keys into the shared file: one it cannot read as it is is moved
    // aside first, and named, so that the user knows why no place is set.
    if (const std::optional<SetAsideFile> moved =
            services_.store.setAsideUnreadable(SettingsStore::kShared)) {
        services_.messages.show(kCompanionTitle, unreadable_settings::noteFor(*moved, kCompanionTitle),
                                MessageService::Icon::Exclamation);
    }
}

void TrayCompanion::tellNoTray() {
    // The notice is marked as given before it is shown, so it appears only once across runs.
    if (settings_.noTrayNoticeGiven()) {
        return;
    }
    settings_.setNoTrayNoticeGiven();
    QString text = QStringLiteral(
        "This desktop has no notification area, so the Moon and fish icons cannot be shown.\n\n"
        "To stop Bitetray from trying, open Biteclock, choose \"Program Settings\" and clear "
        "\"Show Moon Phase Icon\" and \"Show Fish Prediction Icon\".");
    if (settings_.alarmOn()) {
        text += QStringLiteral("\n\nThe fishing alarm still works.");
    }
    text += QStringLiteral("\n\nThis message is shown only once.");
    services_.messages.show(kCompanionTitle, text, MessageService::Icon::Information);
}

void TrayCompanion::refreshTides() {
    const QDate date = services_.clock.today();
    // The date is read again from the clock, so the zone offset used is that of the current date.
    const biteclock::DateSerial today = biteclock::dateSerial(date.year(), date.month(), date.day());
    const biteclock::DayPlace dayPlace = day_.place();
    dataWindow_->showTides(computeTrayTides(dayPlace, services_.clock.nowUtcSeconds(),
                                            dayPlace.observerOn(today).zoneOffsetHours,
                                            day_.cache().tideEvents()),
                           tideNote_);
}

void TrayCompanion::showData() {
    // The next high and low water move on while the companion runs; the rest is the day's.
    refreshTides();
    dataWindow_->show();
    dataWindow_->raise();
    dataWindow_->activateWindow();
}

void TrayCompanion::hideData() {
    dataWindow_->hide();
    endIfIdle();
}

void TrayCompanion::alarmOk() {
    alarmWindow_->hide();
    // With neither icon box checked there is nothing left to run, so the companion ends without
    // opening the data window.
    if (!dataWindow_->moonIconBox() && !dataWindow_->fishIconBox()) {
        end();
        return;
    }
    if (dataWindow_->displayEveryStart()) {
        showData();
    }
    endIfIdle();
}

void TrayCompanion::deactivateAlarm(bool checked) {
    // A checked box means the alarm is deactivated, so the stored alarm setting is saved as its
    // opposite.
    SharedSettings(services_.store).setAlarmOn(!checked);
    updateAutostart();
}

void TrayCompanion::runBiteclock() {
    const QString program = mainProgramPath(settings_.fishPath(), services_.ownFolder);
    if (!services_.launcher.startDetached(program)) {
        services_.messages.show(
            kCompanionTitle,
            QStringLiteral("Biteclock could not be started:\n%1").arg(QDir::toNativeSeparators(program)),
            MessageService::Icon::Exclamation);
    }
}

void TrayCompanion::showAbout() {
    services_.messages.show(
        QStringLiteral("About Bitetray"),
        QStringLiteral("Bitetray %1\n\nToday's Moon phase and fishing prediction in the notification area, "
                       "and an alarm ahead of good fishing days.\n\nA companion of the Biteclock "
                       "fishing almanac.")
            .arg(QCoreApplication::applicationVersion()),
        MessageService::Icon::Information);
}

void TrayCompanion::endIcons() {
    end();
}

void TrayCompanion::updateAutostart() {
    // Without a known executable, autostart is left as it is.
    if (services_.trayExecutable.isEmpty()) {
        return;
    }
    updateTrayAutostart(settings_.showMoon(), settings_.showFish(), settings_.alarmOn(),
                        services_.trayExecutable);
}

bool TrayCompanion::anyIconShown() const {
    // This goes by the icons actually shown, not by the check boxes, so a wanted icon that could
    // not be added does not keep the companion running.
    return iconManager_->moonShown() || iconManager_->fishShown();
}

void TrayCompanion::endIfIdle() {
    // A running poll for the notification area counts as busy.
    const bool waiting = trayWait_ && trayWait_->isActive();
    if (!ended_ && !waiting && !anyIconShown() && !dataWindow_->isVisible() && !alarmWindow_->isVisible()) {
        end();
    }
}

void TrayCompanion::end() {
    // end can be reached from several signals, so later calls do nothing.
    if (ended_) {
        return;
    }
    ended_ = true;
    if (trayWait_) {
        trayWait_->stop();
    }
    iconManager_->ItemDelete();
    iconManager_->ItemDeletefish();
    dataWindow_->hide();
    alarmWindow_->hide();
    emit ended();
}
