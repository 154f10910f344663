#pragma once

#include "prediction_chart.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QWidget>

/// A window with the chart above a line field, for the keyboard focus to move between them.
struct ChartAboveField {
    ChartAboveField() {
        chart->resize(640, 400);
        other->move(0, 420);
        window.resize(640, 460);
    }
    /// Shows the window as the active one.
    void show() {
        window.show();
        window.activateWindow();
        QCoreApplication::processEvents();
    }

    QWidget window;
    PredictionChart* chart = new PredictionChart(&window);
    QLineEdit* other = new QLineEdit(&window);
};
