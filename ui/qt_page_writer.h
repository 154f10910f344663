#pragma once

#include "cursor_page_writer.h"
#include "page_fit.h"

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QStringList>

class QPagedPaintDevice;

/// Draws the page on a printer or a PDF writer. Twips are turned into the device's own units here
/// (twips x resolution / 1440) rather than through a painter window, which would shrink fonts
/// given in points. The device is not owned; the page starts on beginLandscapePage() or on the
/// first drawing.
///
/// Every writer keeps the box its text and circles cover. A writer that only measures draws
/// nothing: it goes through a page with the device's font metrics so that the page can then be
/// drawn fitted to the sheet (see page_fit.h).
class QtPageWriter final : public CursorPageWriter {
public:
    enum class Mode { Draw, Measure };

    /// The typefaces tried in turn; the first one installed is used.
    static QStringList defaultTypefaces();

    explicit QtPageWriter(QPagedPaintDevice& device, const QStringList& typefaces = defaultTypefaces(),
                          Mode mode = Mode::Draw);
    ~QtPageWriter() override;

    QtPageWriter(const QtPageWriter&) = delete;
    QtPageWriter& operator=(const QtPageWriter&) = delete;

    void beginLandscapePage() override;
    void circle(QPointF centre, double radiusTwips, const QColor& fill) override;
    bool endDocument() override;
    QString errorString() const override { return error_; }

    const QFont& font() const { return font_; }

    /// The box that what was written so far covers, in twips from the top left of the printable
    /// area: the ink of the text (blanks at a text's end left out) and the circles.
    QRectF inkTwips() const { return ink_; }
    /// The printable area of the sheet in twips, in the page's orientation.
    QSizeF printableTwips() const;
    /// Draws the page scaled about the printable area's top left; call before anything is drawn.
    /// Positions, measurements and font sizes stay as the page gives them.
    void setFit(PageFit fit);

protected:
    double textWidthTwips(const QString& text) const override;
    double averageCharWidthTwips() const override;
    double lineHeightTwips() const override;
    void drawText(QPointF topLeft, const QString& text) override;
    void applyFontSize(int points) override;

private:
    bool ensureStarted();
    double toDevice(double twips) const { return twips * resolution_ / kTwipsPerInch; }
    double toTwips(double deviceUnits) const { return deviceUnits * kTwipsPerInch / resolution_; }
    QPointF toDevice(QPointF twips) const { return {toDevice(twips.x()), toDevice(twips.y())}; }

    QPagedPaintDevice& device_;
    QPainter painter_;
    QFont font_;
    Mode mode_ = Mode::Draw;
    PageFit fit_;
    QRectF ink_;
    double resolution_ = 1200;
    bool started_ = false;
    bool failed_ = false;
    QString error_;
};
