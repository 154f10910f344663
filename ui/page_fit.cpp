/*
 * Fits a page to its sheet. pageFitFor() turns a measured ink box into scale factors, and
 * writeFittedPage() builds the job once to measure it and again to draw it with that fit.
 */
#include "page_fit.h"

#include "qt_page_writer.h"

#include <QPagedPaintDevice>

PageFit pageFitFor(const QRectF& inkTwips, const QSizeF& areaTwips) {
    PageFit fit;
    if (inkTwips.isEmpty() || areaTwips.isEmpty()) {
        return fit;
    }
    if (inkTwips.bottom() > areaTwips.height()) {
        fit.vertical = areaTwips.height() / inkTwips.bottom();
    }
    fit.horizontal = fit.vertical;
    // Shrinking the page down also moves its right edge in. For example, an ink bottom of 12000 on
    // an area 10000 high gives 0.833; a right edge of 18000 then reaches 15000, and an area 14000
    // across makes horizontal 0.778.
    const double shrunkRight = inkTwips.right() * fit.vertical;
    if (shrunkRight > areaTwips.width()) {
        fit.horizontal *= areaTwips.width() / shrunkRight;
    }
    return fit;
}

bool writeFittedPage(QPagedPaintDevice& device, const PrintJob& job, QString* error,
                     const QStringList& typefaces) {
    const QStringList faces = typefaces.isEmpty() ? QtPageWriter::defaultTypefaces() : typefaces;
    PageFit fit;
    {
        // A dry run: the same page through the same metrics, drawing nothing.
        QtPageWriter measure(device, faces, QtPageWriter::Mode::Measure);
        // A missing or failed measure leaves the fit at 1 and 1.
        if (job.build && job.build(measure)) {
            fit = pageFitFor(measure.inkTwips(), measure.printableTwips());
        }
    }
    QtPageWriter writer(device, faces);
    writer.setFit(fit);
    const bool built = job.build && job.build(writer);
    if (!built && error) {
        *error = writer.errorString();
    }
    return built;
}
