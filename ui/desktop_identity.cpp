/*
 * Sets the application-wide window icon and the desktop entry name in one call.
 */
#include "desktop_identity.h"

#include "icon_provider.h"

#include <QGuiApplication>

void setDesktopIdentity(const QString& desktopFileName) {
    QGuiApplication::setWindowIcon(IconProvider::applicationIcon());
    QGuiApplication::setDesktopFileName(desktopFileName);
}
