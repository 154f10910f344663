#pragma once

// The application's style and font changed for one test and put back after it, for the window tests
// that check every text is shown whole under Fusion and with a larger font.
#include <QApplication>
#include <QFont>
#include <QString>
#include <QStyle>

class FusionLook {
public:
    /// Fusion with the application font `fontScale` times its size.
    explicit FusionLook(double fontScale = 1.0)
        : styleName_(QApplication::style()->name())
        , font_(QApplication::font()) {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QFont larger = font_;
        larger.setPointSizeF(font_.pointSizeF() * fontScale);
        QApplication::setFont(larger);
    }
    ~FusionLook() {
        QApplication::setFont(font_);
        QApplication::setStyle(styleName_);
    }
    FusionLook(const FusionLook&) = delete;
    FusionLook& operator=(const FusionLook&) = delete;

private:
    QString styleName_;
    QFont font_;
};
