#pragma once

// A dark desktop palette as KDE's Breeze Dark colour scheme gives it, for the tests that check the
// windows still read under it; and a guard that puts the application's palette back afterwards.
#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QPalette>

namespace test_palette {

/// Breeze Dark: the window, the fields, the buttons and the hints, and their disabled look.
inline QPalette breezeDark() {
    QPalette p;
    const QColor text(0xfc, 0xfc, 0xfc);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, QColor(0x2a, 0x2e, 0x32));
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Base, QColor(0x1b, 0x1e, 0x20));
        p.setColor(group, QPalette::AlternateBase, QColor(0x23, 0x26, 0x29));
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Button, QColor(0x31, 0x36, 0x3b));
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::BrightText, QColor(0xff, 0xff, 0xff));
        p.setColor(group, QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
        p.setColor(group, QPalette::HighlightedText, text);
        p.setColor(group, QPalette::ToolTipBase, QColor(0x31, 0x36, 0x3b));
        p.setColor(group, QPalette::ToolTipText, text);
        p.setColor(group, QPalette::Link, QColor(0x1d, 0x99, 0xf3));
        p.setColor(group, QPalette::LinkVisited, QColor(0x9b, 0x59, 0xb6));
        p.setColor(group, QPalette::PlaceholderText, QColor(0xa1, 0xa9, 0xb1));
        p.setColor(group, QPalette::Light, QColor(0x40, 0x46, 0x4c));
        p.setColor(group, QPalette::Midlight, QColor(0x36, 0x3b, 0x40));
        p.setColor(group, QPalette::Mid, QColor(0x1f, 0x22, 0x25));
        p.setColor(group, QPalette::Dark, QColor(0x14, 0x16, 0x18));
        p.setColor(group, QPalette::Shadow, QColor(0x0d, 0x0e, 0x0f));
    }
    p.setColor(QPalette::Disabled, QPalette::Window, QColor(0x2a, 0x2e, 0x32));
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(0x1b, 0x1e, 0x20));
    p.setColor(QPalette::Disabled, QPalette::Button, QColor(0x31, 0x36, 0x3b));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::PlaceholderText}) {
        p.setColor(QPalette::Disabled, role, QColor(0x6e, 0x71, 0x75));
    }
    return p;
}

/// Breeze Dark with a hint colour that can hardly be read on the fields, as some dark styles give.
inline QPalette darkWithFaintHints() {
    QPalette p = breezeDark();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::PlaceholderText, QColor(0xfc, 0xfc, 0xfc, 60));
    }
    return p;
}

/// Sets the application's palette and lets every widget take it (the widgets hear of it by posted
/// events).
inline void setApplicationPalette(const QPalette& palette) {
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
}

/// Sets a palette on the application for as long as it lives.
class ApplicationPalette {
public:
    explicit ApplicationPalette(const QPalette& palette)
        : previous_(QApplication::palette()) {
        setApplicationPalette(palette);
    }
    ~ApplicationPalette() { setApplicationPalette(previous_); }
    ApplicationPalette(const ApplicationPalette&) = delete;
    ApplicationPalette& operator=(const ApplicationPalette&) = delete;

private:
    QPalette previous_;
};

} // namespace test_palette
