#pragma once

#include <QString>

/// Tells the desktop whose windows these are: every window of the program carries the application's
/// icon, and the desktop entry named `desktopFileName` (without ".desktop") is the one its windows
/// belong to, for the task bar and the dock. Needs the QGuiApplication.
void setDesktopIdentity(const QString& desktopFileName);
