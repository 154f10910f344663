#pragma once

#include <QPalette>

class QApplication;

/// The palette with its placeholder text (the grey hint in an empty field) lifted where needed to
/// read at 4.5:1 against the fields' background. Some dark styles and colour schemes give a hint
/// that can hardly be read.
QPalette withReadablePlaceholder(const QPalette& palette);

/// Keeps the application's placeholder text readable, now and after every change of its palette
/// (a new desktop colour scheme while the program runs).
void keepPlaceholderTextReadable(QApplication& application);
