// How a page is scaled onto its sheet: left alone when it fits, condensed when too wide, shrunk as a
// whole when too tall.
#include "page_fit.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
    const char* what;
    QRectF ink;
    QSizeF area;
    double horizontal;
    double vertical;
};

// A landscape A4 sheet with 6 mm margins is about 15,500 x 10,700 twips.
const QSizeF kSheet(15500, 10700);

const FitCase kCases[] = {
    {"fits as it is", QRectF(0, 0, 15000, 10000), kSheet, 1, 1},
    {"fits to the edge", QRectF(0, 0, 15500, 10700), kSheet, 1, 1},
    {"a quarter too wide: condensed only", QRectF(0, 0, 19375, 10000), kSheet, 0.8, 1},
    {"a tenth too tall: shrunk as a whole", QRectF(0, 0, 12000, 11770), kSheet, 1 / 1.1, 1 / 1.1},
    {"too tall and, once shrunk, still too wide", QRectF(0, 0, 34100, 21400), kSheet, 15500.0 / 34100, 0.5},
    {"too tall, and narrow enough once shrunk", QRectF(0, 0, 16000, 21400), kSheet, 0.5, 0.5},
    {"ink that starts inside the page counts to its far edge", QRectF(5000, 3000, 15000, 2000), kSheet,
     15500.0 / 20000, 1},
    {"an empty page", QRectF(), kSheet, 1, 1},
    {"no printable area", QRectF(0, 0, 100, 100), QSizeF(), 1, 1},
};

} // namespace

TEST(PageFit, ScalesOnlyWhatRunsOffTheSheet) {
    for (const FitCase& c : kCases) {
        const PageFit fit = pageFitFor(c.ink, c.area);
        EXPECT_DOUBLE_EQ(fit.horizontal, c.horizontal) << c.what;
        EXPECT_DOUBLE_EQ(fit.vertical, c.vertical) << c.what;
        const double right = c.ink.right() * fit.horizontal;
        const double bottom = c.ink.bottom() * fit.vertical;
        if (!c.area.isEmpty()) {
            EXPECT_LE(right, c.area.width() * (1 + 1e-12)) << c.what;
            EXPECT_LE(bottom, c.area.height() * (1 + 1e-12)) << c.what;
        }
    }
}
