/*
 * Turns a CalendarFile into a one-page PDF and delivers it either to the given stream, when the
 * output name is "-", or to a file by name. It returns false with a readable reason in `error` on
 * any failure. The request and the day place are built from the file's fields, and renderPdfPage
 * drives CalendarPage through the PrintJob's build callback.
 */
#include "calendar_file.h"

#include "almanac_day.h"
#include "calendar_page.h"
#include "pdf_page_file.h"
#include "safe_file.h"
#include "terminal_text.h"

#include <QGuiApplication>
#include <ostream>

namespace biteclock::cli {
namespace {

// Builds the message for a failed render or write; the name and the reason both pass through
// terminalSafe first.
std::string couldNotWrite(const std::string& name, const QString& reason) {
    return terminalSafe(name) + " could not be written: " + terminalSafe(reason.toStdString());
}

} // namespace

bool writeCalendarFile(const CalendarFile& file, std::ostream& standardOutput, std::string& error) {
    const bool toStandardOutput = file.output == "-";
    const std::string shownName = toStandardOutput ? std::string("the standard output") : file.output;
    // Checked before any rendering: drawing the page needs a QGuiApplication, so a bare
    // QCoreApplication, or none, fails here with a message.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        error = "the calendar page needs the graphical libraries, which were not started";
        return false;
    }
    CalendarRequest request;
    request.year = file.year;
    request.month = file.month;
    // Assigns only the CalendarBoxes part of the options; paperText is set on its own on the next
    // line.
    static_cast<CalendarBoxes&>(request.options) = file.boxes;
    request.options.paperText = file.letterPaper ? kLetterPaperText : kA4PaperText;
    request.location = calendarLocationOf(file.legendPlace, QString::fromStdString(file.zoneName));

    const DayPlace place{file.observer, file.dateOffsets, file.moonNorth, {}, std::nullopt};

    PrintJob job;
    job.documentName =
        QStringLiteral("Biteclock Calendar %1-%2").arg(file.year).arg(file.month, 2, 10, QLatin1Char('0'));
    job.paper = file.letterPaper ? PaperSize::Letter : PaperSize::A4;
    // The lambda holds references to locals, which stay valid because renderPdfPage runs it before
    // this function returns.
    job.build = [&place, &request](PageWriter& writer) { return CalendarPage(place, writer).write(request); };

    QByteArray pdf;
    QString why;
    if (!renderPdfPage(job, pdf, &why)) {
        error = couldNotWrite(shownName, why);
        return false;
    }
    if (toStandardOutput) {
        standardOutput.write(pdf.constData(), static_cast<std::streamsize>(pdf.size()));
        if (!standardOutput.flush()) {
            error = "the standard output could not be written";
            return false;
        }
        return true;
    }
    // The name's own bytes: a name that is not UTF-8 must not be turned into another one.
    const SafeFileResult written = writeFileSafely(QByteArray::fromStdString(file.output), pdf);
    if (!written.written) {
        error = couldNotWrite(shownName, written.reason);
        return false;
    }
    return true;
}

} // namespace biteclock::cli
