// The main window's first start and its closing: settings files that cannot be read are set aside
// and named, a newcomer is welcomed into the settings panel, and what the panel holds unsaved is
// asked about before the window closes.
#include "default_place.h"
#include "main_window.h"
#include "settings_panel.h"
#include "unreadable_settings.h"

#include <QAction>
#include <utility>

void MainWindow::setAsideUnreadableSettings() {
    for (const QString& application : {SettingsStore::kShared, SettingsStore::kMain}) {
        if (const std::optional<SetAsideFile> moved = store_.setAsideUnreadable(application)) {
            setAsideNotes_.append(unreadable_settings::noteFor(*moved, QStringLiteral("Biteclock")));
        }
    }
}

void MainWindow::tellSetAsideSettings() {
    const QStringList notes = std::exchange(setAsideNotes_, {});
    for (const QString& note : notes) {
        messages_.show(QStringLiteral("Biteclock"), note, MessageService::Icon::Exclamation,
                       MessageService::Buttons::Ok, this);
    }
}

void MainWindow::welcomeFirstStart() {
    // Once a run, and only while the user has stored no place of their own.
    if (welcomed_ || placeIsSet(store_)) {
        return;
    }
    welcomed_ = true;
    if (!settingsPanelOpen()) {
        mnualarm_Click();
    }
    panel_->showWelcome();
}

bool MainWindow::settingsAllowClosing() {
    if (!panel_->hasUnstoredChanges()) {
        return true;
    }
    const MessageService::Answer answer =
        messages_.show(QStringLiteral("Biteclock"),
                       QStringLiteral("The settings panel has changes that are not saved. Save them before "
                                      "closing?"),
                       MessageService::Icon::Question, MessageService::Buttons::SaveDiscardCancel, this);
    switch (answer) {
    case MessageService::Answer::Save:
        // Saved as Ok saves them: a value the check refuses keeps the window open on the panel, the
        // focus in the field to correct.
        if (!settingsPanelOpen()) {
            mnualarm_Click();
        }
        return panel_->checklatlon();
    case MessageService::Answer::Discard:
        return true;
    default:
        return false;
    }
}
