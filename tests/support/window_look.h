#pragma once

// The application's style and font changed for one test and put back after it, for the window tests
// that check every text is shown whole under each style and with a larger font.
#include <QApplication>
#include <QFont>
#include <QList>
#include <QString>
#include <QStyle>
#include <QStyleFactory>

class WindowLook {
public:
    struct Look {
        QString style;
        double fontScale = 1.0;
    };

    /// Fusion, Fusion with a font half as large again, and the roomier Adwaita-Dark where this machine
    /// has it (Debian's adwaita-qt6).
    static QList<Look> looks() {
        QList<Look> all{{QStringLiteral("Fusion"), 1.0}, {QStringLiteral("Fusion"), 1.5}};
        if (QStyleFactory::keys().contains(QStringLiteral("Adwaita-Dark"), Qt::CaseInsensitive)) {
            all.append({QStringLiteral("Adwaita-Dark"), 1.0});
        }
        return all;
    }

    explicit WindowLook(const Look& look)
        : styleName_(QApplication::style()->name())
        , font_(QApplication::font()) {
        QApplication::setStyle(look.style);
        QFont font = font_;
        font.setPointSizeF(font_.pointSizeF() * look.fontScale);
        QApplication::setFont(font);
    }
    ~WindowLook() {
        QApplication::setFont(font_);
        QApplication::setStyle(styleName_);
    }
    WindowLook(const WindowLook&) = delete;
    WindowLook& operator=(const WindowLook&) = delete;

private:
    QString styleName_;
    QFont font_;
};
