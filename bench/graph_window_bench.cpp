// A date step in the main window with a 60-day graph: the date change, the lunar distance and the
// window painted again offscreen. Settings live in a temporary folder.
#include "date_entry.h"
#include "main_window_desk.h"
#include "spinner.h"

#include <QApplication>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// MainWindowDesk's constructor runs first and stores New York as the home place; this constructor
// then stores a 60-day graph, so the window reads both when it opens.
struct Desk : MainWindowDesk {
    Desk() {
        store.write(SettingsStore::kMain, SettingsStore::kSettings, QStringLiteral("graphday"),
                    QStringLiteral("60"));
    }

    // The chart style is stored before the window is built so that the window picks it up.
    // processEvents handles the events posted during opening before any timing starts.
    std::unique_ptr<MainWindow> open(int chartStyle) {
        store.write(SettingsStore::kMain, SettingsStore::kSettings, QStringLiteral("graphstyle"),
                    QString::number(chartStyle));
        auto w = MainWindowDesk::open(zones);
        QCoreApplication::processEvents();
        return w;
    }

    biteclock::FixedTimeZoneSource zones{biteclock::TimeZoneInfo{}};
};

// Stepping up and then down keeps the date moving between two neighbouring days, so every
// iteration does the same work. The image is allocated once, and each iteration paints the whole
// window into it; the painter ends when it leaves scope.
void dateStep(benchmark::State& state, int chartStyle) {
    Desk desk;
    auto w = desk.open(chartStyle);
    QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
    bool up = true;
    for (auto _ : state) {
        if (up) {
            w->dateEntry()->UpDown1()->stepUp(); // datechanged and lundist
        } else {
            w->dateEntry()->UpDown1()->stepDown();
        }
        up = !up;
        QPainter painter(&image);
        w->render(&painter);
    }
    // Reports the window's own graph length, which shows whether the stored 60 days were applied.
    state.counters["rows"] = w->graphDays();
}

// By these benchmarks' names, chart style 1 is the 2D bar, 0 the 3D bar and 4 the 3D area.
void BM_DateStep60Days2DBar(benchmark::State& state) {
    dateStep(state, 1);
}
void BM_DateStep60Days3DBar(benchmark::State& state) {
    dateStep(state, 0);
}
void BM_DateStep60Days3DArea(benchmark::State& state) {
    dateStep(state, 4);
}

} // namespace

BENCHMARK(BM_DateStep60Days2DBar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DateStep60Days3DBar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DateStep60Days3DArea)->Unit(benchmark::kMillisecond);
