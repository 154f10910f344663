/*
 * Tracks whether each of the two icons is shown and turns requests into backend calls that follow
 * that state. show adds an icon the first time; after that it only replaces the picture and tip.
 * remove does nothing for an icon that is already hidden. setPictures must run before ItemAdd or
 * Itemaddfish, which read the stored ids.
 */
#include "tray_icon_manager.h"

// The tip is cut at its first NUL and then to kTrayTipLength characters; for example, "Moon\0x"
// becomes "Moon".
QString trayTipText(const QString& tip) {
    QString text = tip;
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0) {
        text.truncate(nul);
    }
    text.truncate(kTrayTipLength);
    return text;
}

void TrayIconManager::setPictures(int moonPictureId, int fishPictureId) {
    moonPictureId_ = moonPictureId;
    fishPictureId_ = fishPictureId;
}

void TrayIconManager::show(TrayIconKind kind, int pictureId, const QString& tip, bool& shown) {
    if (shown) {
        backend_.setPicture(kind, pictureId);
        backend_.setTip(kind, trayTipText(tip));
        return;
    }
    backend_.add(kind, pictureId, trayTipText(tip));
    shown = true;
}

void TrayIconManager::remove(TrayIconKind kind, bool& shown) {
    if (!shown) {
        return;
    }
    backend_.remove(kind);
    shown = false;
}

void TrayIconManager::ItemAdd(const QString& tip) {
    show(TrayIconKind::Moon, moonPictureId_, tip, moonShown_);
}

void TrayIconManager::Itemaddfish(const QString& tip) {
    show(TrayIconKind::Fish, fishPictureId_, tip, fishShown_);
}

void TrayIconManager::ItemSetToolTipText(const QString& tip) {
    if (moonShown_) {
        backend_.setTip(TrayIconKind::Moon, trayTipText(tip));
    }
}

void TrayIconManager::ItemDelete() {
    remove(TrayIconKind::Moon, moonShown_);
}

void TrayIconManager::ItemDeletefish() {
    remove(TrayIconKind::Fish, fishShown_);
}
