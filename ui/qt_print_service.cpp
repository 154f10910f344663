/*
 * Offers three ways to output a print job: the system print dialog, a preview dialog, or a PDF
 * file named in a save dialog. Printing and previewing both set up a high-resolution printer from
 * the job, show their dialog, then draw through runOn and writeFittedPage; saving writes through
 * writePdfPage instead. Each returns a PrintResult: Cancelled when the user closes a dialog,
 * Failed with a message, or a success value, which for a PDF carries the path written.
 */
#include "qt_print_service.h"

#include "page_fit.h"
#include "pdf_page_file.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

// Runs before each dialog is built, so the dialog opens on the job's name, paper size and
// landscape orientation, which the user may still change.
void prepare(QPrinter& printer, const PrintJob& job) {
    printer.setDocName(job.documentName);
    printer.setCreator(QStringLiteral("Biteclock"));
    printer.setPageSize(pageSizeOf(job.paper));
    printer.setPageOrientation(QPageLayout::Landscape);
}

// Success gives a default-constructed PrintResult; a failure carries the writer's reason, or a
// general message when the writer gave none.
PrintResult runOn(QPrinter& printer, const PrintJob& job) {
    QString why;
    if (writeFittedPage(printer, job, &why)) {
        return {};
    }
    return {PrintResult::Outcome::Failed,
            why.isEmpty() ? QStringLiteral("The page could not be printed.") : why,
            {}};
}

} // namespace

PrintResult QtPrintService::print(const PrintJob& job, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer, job);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print %1").arg(job.documentName));
    if (dialog.exec() != QDialog::Accepted) {
        return {PrintResult::Outcome::Cancelled, {}, {}};
    }
    return runOn(printer, job);
}

PrintResult QtPrintService::preview(const PrintJob& job, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer, job);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Preview of %1").arg(job.documentName));
    PrintResult last;
    // The preview dialog asks for pages each time it needs them, for example on opening and after
    // a page setup change, so `last` holds the latest rendering's result; the references stay
    // valid because the dialog ends before this function returns.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&job, &last](QPrinter* target) { last = runOn(*target, job); });
    if (dialog.exec() != QDialog::Accepted) {
        return {PrintResult::Outcome::Cancelled, {}, {}};
    }
    // When no rendering was ever asked for, this is a default-constructed PrintResult.
    return last;
}

PrintResult QtPrintService::savePdf(const PrintJob& job, QWidget* parent) {
    const QString suggested = QDir::home().filePath(job.documentName + QStringLiteral(".pdf"));
    QString path =
        QFileDialog::getSaveFileName(parent, QStringLiteral("Save %1 as PDF").arg(job.documentName),
                                     suggested, QStringLiteral("PDF files (*.pdf)"));
    if (path.isEmpty()) {
        return {PrintResult::Outcome::Cancelled, {}, {}};
    }
    // Only a name without any suffix gets ".pdf": "plan" becomes "plan.pdf", while "plan.txt" is
    // written as it is.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".pdf");
    }
    QString error;
    if (!writePdfPage(path, job, &error)) {
        return {PrintResult::Outcome::Failed, error, {}};
    }
    // The path returned is the one written, suffix included.
    return {PrintResult::Outcome::Done, {}, path};
}
