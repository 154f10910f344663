/*
 * Thin wrappers that fetch the companion's pictures from IconProvider by their almanac identifier.
 */
#include "tray_icon.h"

#include "icon_provider.h"

#include <QSize>

QIcon trayIcon(int id) {
    return IconProvider::icon(id);
}

QPixmap trayPixmap(int id, int size, const QWidget* shownOn) {
    return IconProvider::pixmap(id, QSize(size, size), shownOn);
}
