#pragma once

#include "print_service.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

/// How much a page is scaled to fit its sheet: across and down, each 1 when it fits as it is. The
/// page is condensed (narrower only) when it is too wide, and shrunk as a whole when it is too
/// tall, so that it never runs off the sheet, whatever typeface the system gives it.
struct PageFit {
    double horizontal = 1;
    double vertical = 1;

    bool isIdentity() const { return horizontal == 1 && vertical == 1; }
};

/// The fit of a page whose ink covers `inkTwips` on a printable area of `areaTwips` (both from the
/// area's top left): shrunk as a whole until its bottom is on the sheet, then condensed until its
/// right edge is. 1 and 1 when it fits already; an empty page is left as it is.
PageFit pageFitFor(const QRectF& inkTwips, const QSizeF& areaTwips);

/// Builds the job's page on `device` fitted to its sheet: once measured with the device's own font
/// metrics, then drawn with the fit the measure asks for. False when the page could not be finished;
/// `error` then says why, when the writer knows (empty otherwise). `typefaces` are the ones the
/// page asks for, first installed first.
bool writeFittedPage(QPagedPaintDevice& device, const PrintJob& job, QString* error = nullptr,
                     const QStringList& typefaces = {});
