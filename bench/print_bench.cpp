// One month's calendar page with every box ticked: to a PDF file, and on the recording printer
// (the almanac's share of the time).
#include "almanac_day.h"
#include "calendar_page.h"
#include "pdf_page_file.h"
#include "recording_page_writer.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Ticks all five options: prediction, sunrise, moonrise, major and minor times, and new and full
// Moon.
CalendarRequest everyBox(int year, int month) {
    CalendarRequest r;
    r.year = year;
    r.month = month;
    r.options.prediction = r.options.sunrise = r.options.moonrise = r.options.majorMinor = r.options.newFull =
        true;
    r.location.zoneName = QStringLiteral("Custom");
    return r;
}

biteclock::Observer newYork() {
    return biteclock::observerFromDegrees(40.7128, -74.006, -5);
}

// Every iteration writes the same file path inside the temporary folder, so each one overwrites
// the previous PDF.
void BM_MonthPageToPdf(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("month.pdf"));
    const CalendarRequest request = everyBox(2000, 3);
    for (auto _ : state) {
        // A new context each time: the first page a program prints.
        biteclock::AlmanacDay day;
        day.observer = newYork();
        PrintJob job;
        // The lambda holds day and request by reference; both outlive writePdfPage's call within
        // the iteration.
        job.build = [&day, &request](PageWriter& writer) {
            return CalendarPage(day.place(), writer).write(request);
        };
        benchmark::DoNotOptimize(writePdfPage(path, job));
    }
}
BENCHMARK(BM_MonthPageToPdf)->Unit(benchmark::kMillisecond);

// No PDF is produced here, so this time less the previous benchmark's time is the cost of the PDF
// output.
void BM_MonthPageRecorded(benchmark::State& state) {
    const CalendarRequest request = everyBox(2000, 3);
    for (auto _ : state) {
        biteclock::AlmanacDay day;
        day.observer = newYork();
        RecordingPageWriter writer;
        benchmark::DoNotOptimize(CalendarPage(day.place(), writer).write(request));
    }
}
BENCHMARK(BM_MonthPageRecorded)->Unit(benchmark::kMillisecond);

} // namespace

// Offscreen rendering is the default unless a platform is already set, so the benchmarks run
// without a display. The GUI application must exist before any page is painted.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
