// The real page: a PDF file of a month, read back with poppler's tools.
#include "almanac_day.h"
#include "calendar_page.h"
#include "file_size_limit.h"
#include "page_fit.h"
#include "pdf_page_file.h"
#include "program_output.h"
#include "qt_page_writer.h"
#include "tiny_tmpfs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Builds a one-page job whose paper comes from the request's paper text. The lambda holds day by
// reference and request by copy. Changing the fixture's request afterwards leaves a job that was
// already built unchanged, but day must outlive the job.
PrintJob monthJob(biteclock::AlmanacDay& day, const CalendarRequest& request) {
    PrintJob job;
    job.documentName = QStringLiteral("Calendar");
    job.paper = calendarLayoutFor(request.options.paperText).paper;
    job.build = [&day, request](PageWriter& writer) {
        return CalendarPage(day.place(), writer).write(request);
    };
    return job;
}

// The right and bottom edges of the words pdftotext finds on a page, in points.
QPointF farthestWord(const QString& bboxHtml) {
    // Starts at (0, 0), so output with no word boxes gives the origin.
    QPointF far;
    // Captures the xMax and yMax attributes of each word box in the pdftotext -bbox output. Being
    // static, the pattern is compiled once for all calls.
    static const QRegularExpression box(QStringLiteral("xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\""));
    for (auto it = box.globalMatch(bboxHtml); it.hasNext();) {
        const auto m = it.next();
        // Keeps the largest right edge and the largest bottom edge seen, which can come from
        // different words.
        far.setX(std::max(far.x(), m.captured(1).toDouble()));
        far.setY(std::max(far.y(), m.captured(2).toDouble()));
    }
    return far;
}

// A landscape sheet as the PDF file has it: 1200 dots per inch, 6 mm margins.
void landscapeSheet(QPdfWriter& pdf, PaperSize paper) {
    // Sets 1200 dots per inch, the resolution the page writer tests below also use.
    pdf.setResolution(1200);
    pdf.setPageLayout(QPageLayout(pageSizeOf(paper), QPageLayout::Landscape, QMarginsF(6, 6, 6, 6),
                                  QPageLayout::Millimeter));
}

// Returns an empty text when the file cannot be opened, so a vanished file never matches the
// expected contents.
QString readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class PdfPageTest : public ::testing::Test {
protected:
    // Skips every PDF test where pdftotext is absent, since each one reads its file back with
    // poppler's tools. Then it fixes the place at offset -5, March 2000, and ticks sunrise,
    // moonrise and new/full so the page carries those texts.
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            GTEST_SKIP() << "poppler-utils is not installed";
        }
        day.observer = biteclock::observerFromDegrees(40.7128, -74.006, -5);
        request.year = 2000;
        request.month = 3;
        request.options.sunrise = request.options.moonrise = request.options.newFull = true;
    }
    // Each test writes its files into this temporary folder, which QTemporaryDir removes when the
    // fixture is destroyed.
    QTemporaryDir dir;
    biteclock::AlmanacDay day;
    CalendarRequest request;
};

} // namespace

// Writes both papers. pdfinfo must report a single page, with the width before the height: 792 x
// 612 pts for Letter and 842 x 595 pts for A4, which is landscape.
TEST_F(PdfPageTest, OneLandscapePageOfTheRightPaper) {
    for (const bool letter : {false, true}) {
        request.options.paperText = letter ? kLetterPaperText : kA4PaperText;
        const QString path = dir.filePath(letter ? QStringLiteral("letter.pdf") : QStringLiteral("a4.pdf"));
        QString error;
        ASSERT_EQ(writePdfPage(path, monthJob(day, request), &error), true) << error.toStdString();
        const QString info = programOutput(QStringLiteral("pdfinfo"), {path});
        // The page count is matched as a fixed text, with the run of spaces pdfinfo puts between
        // label and value.
        EXPECT_TRUE(info.contains(QStringLiteral("Pages:           1"))) << info.toStdString();
        EXPECT_TRUE(info.contains(letter ? QStringLiteral("792 x 612 pts (letter)")
                                         : QStringLiteral("842 x 595 pts (A4)")))
            << info.toStdString();
    }
}

// Uses the fixture's boxes, which are what put the moon phase and moonrise texts on this page.
TEST_F(PdfPageTest, TheTextReadsBack) {
    const QString path = dir.filePath(QStringLiteral("march.pdf"));
    ASSERT_EQ(writePdfPage(path, monthJob(day, request)), true);
    const QString text =
        programOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Biteclock Solunar Fishing Calendar")));
    EXPECT_TRUE(text.contains(QStringLiteral("March 2000")));
    EXPECT_TRUE(text.contains(QStringLiteral("New Moon")));
    EXPECT_TRUE(text.contains(QStringLiteral("Full Moon")));
    EXPECT_TRUE(text.contains(QStringLiteral("Moonrise & Moonset")));
    EXPECT_TRUE(text.contains(CalendarPage::kProgramLine));
}

// Prediction and a custom zone are switched on so the fullest page is checked. Both papers reuse
// one file name.
TEST_F(PdfPageTest, TheWholePageFitsOnTheSheet) {
    // Everything lies inside the page: a bounding box per word, none beyond the sheet.
    for (const bool letter : {false, true}) {
        request.options.paperText = letter ? kLetterPaperText : kA4PaperText;
        request.options.prediction = true;
        request.location.zoneName = QStringLiteral("Custom");
        const QString path = dir.filePath(QStringLiteral("fit.pdf"));
        ASSERT_EQ(writePdfPage(path, monthJob(day, request)), true);
        const QString html =
            programOutput(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
        ASSERT_FALSE(html.isEmpty());
        // The sheet size in points for each paper in landscape. Every word box must end strictly
        // inside it.
        const double width = letter ? 792 : 842;
        const double height = letter ? 612 : 595;
        const QPointF far = farthestWord(html);
        EXPECT_LT(far.x(), width) << (letter ? "Letter" : "A4");
        EXPECT_LT(far.y(), height) << (letter ? "Letter" : "A4");
    }
}

// Whatever face the system gives the page, it stays inside the printable area and reads whole.
// DejaVu Sans and DejaVu Sans Mono come with every Debian; both are far wider than the condensed
// face the page is set in.
TEST_F(PdfPageTest, AWideFaceIsCondensedOntoTheSheet) {
    // Both prediction and major/minor are ticked, so the page carries the most text and the wide
    // face has the most to overflow.
    request.options.prediction = request.options.majorMinor = true;
    request.location.zoneName = QStringLiteral("Custom");
    for (const QString& face : {QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans Mono")}) {
        for (const PaperSize paper : {PaperSize::A4, PaperSize::Letter}) {
            const bool letter = paper == PaperSize::Letter;
            const std::string what = face.toStdString() + (letter ? " on Letter" : " on A4");
            request.options.paperText = letter ? kLetterPaperText : kA4PaperText;
            const QString path = dir.filePath(QStringLiteral("wide.pdf"));
            {
                QPdfWriter pdf(path);
                landscapeSheet(pdf, paper);
                // A measuring writer is built on the same QPdfWriter, and the page is built
                // through it once to learn where the ink lands and how large the printable area
                // is.
                QtPageWriter measure(pdf, {face}, QtPageWriter::Mode::Measure);
                ASSERT_EQ(monthJob(day, request).build(measure), true);
                // The test means something only if the face, as it is, would run off the sheet.
                ASSERT_GT(measure.inkTwips().right(), measure.printableTwips().width()) << what;
                QString error;
                // Writes the fitted page into the same writer. The enclosing block ends here so
                // the QPdfWriter is destroyed before pdftotext reads the file.
                ASSERT_EQ(writeFittedPage(pdf, monthJob(day, request), &error, {face}), true)
                    << error.toStdString();
            }
            const QString html = programOutput(QStringLiteral("pdftotext"),
                                               {QStringLiteral("-bbox"), path, QStringLiteral("-")});
            ASSERT_FALSE(html.isEmpty()) << what;
            // 6 mm is 6 / 25.4 × 72 ≈ 17.0 points. On A4 the farthest word may therefore reach 842
            // − 17.0 + 0.5 ≈ 825.5 points, with 0.5 point allowed for rounding.
            const double marginPoints = 6 / 25.4 * 72;
            const QPointF far = farthestWord(html);
            EXPECT_LE(far.x(), (letter ? 792 : 842) - marginPoints + 0.5) << what;
            EXPECT_LE(far.y(), (letter ? 612 : 595) - marginPoints + 0.5) << what;

            // simplified collapses each run of whitespace into one space, so "Sun Mon Tue Wed Thu
            // Fri Sat" matches however -layout spaced the columns.
            const QString text = programOutput(QStringLiteral("pdftotext"),
                                               {QStringLiteral("-layout"), path, QStringLiteral("-")})
                                     .simplified();
            for (const QString& expected :
                 {QStringLiteral("Biteclock Solunar Fishing Calendar"),
                  QStringLiteral("Sun Mon Tue Wed Thu Fri Sat"), QStringLiteral("Moonrise & Moonset"),
                  QStringLiteral("Minor Fishing Time"), CalendarPage::kProgramLine,
                  QStringLiteral("Location: Lat:"), QStringLiteral("hrs Custom")}) {
                // Each expected text must read whole after condensing, which shows that no line
                // was cut or split.
                EXPECT_TRUE(text.contains(expected)) << what << ": " << expected.toStdString();
            }
        }
    }
}

// The page is designed in the condensed face: where it is installed, nothing is scaled, so the
// page is exactly as it was laid out.
TEST_F(PdfPageTest, TheCondensedFaceNeedsNoFitting) {
    // Skips when the condensed face is not installed, since the test is about that face.
    if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans Condensed"))) {
        GTEST_SKIP() << "fonts-dejavu-extra is not installed";
    }
    request.options.prediction = request.options.majorMinor = true;
    request.location.zoneName = QStringLiteral("Custom");
    for (const PaperSize paper : {PaperSize::A4, PaperSize::Letter}) {
        request.options.paperText = paper == PaperSize::Letter ? kLetterPaperText : kA4PaperText;
        QPdfWriter pdf(dir.filePath(QStringLiteral("condensed.pdf")));
        landscapeSheet(pdf, paper);
        // Measures with the default typefaces and checks that the font actually resolved to the
        // condensed face.
        QtPageWriter measure(pdf, QtPageWriter::defaultTypefaces(), QtPageWriter::Mode::Measure);
        ASSERT_EQ(monthJob(day, request).build(measure), true);
        EXPECT_EQ(QFontInfo(measure.font()).family(), QStringLiteral("DejaVu Sans Condensed"));
        // pageFitFor must give 1 in both directions, meaning the layout already fits and is
        // written unscaled. The messages report the ink edges and the printable area in twips.
        const PageFit fit = pageFitFor(measure.inkTwips(), measure.printableTwips());
        EXPECT_EQ(fit.horizontal, 1) << "ink right " << measure.inkTwips().right() << " of "
                                     << measure.printableTwips().width() << " twips";
        EXPECT_EQ(fit.vertical, 1) << "ink bottom " << measure.inkTwips().bottom() << " of "
                                   << measure.printableTwips().height() << " twips";
    }
}

// The target folder does not exist. The call must fail, name the path in its error and create no
// file.
TEST_F(PdfPageTest, AFileThatCannotBeWrittenIsReportedAndNothingIsLeft) {
    const QString path = dir.filePath(QStringLiteral("missing/folder/march.pdf"));
    QString error;
    EXPECT_EQ(writePdfPage(path, monthJob(day, request), &error), false);
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_EQ(QFile::exists(path), false);
}

// An existing file holding "old" stands in for an earlier calendar that a failed write must not
// touch.
TEST_F(PdfPageTest, AnUnfinishedPageLeavesTheOldFileAlone) {
    const QString path = dir.filePath(QStringLiteral("old.pdf"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    PrintJob job = monthJob(day, request);
    // A build that starts a page, writes some text and then returns false, that is, a page
    // abandoned partway.
    job.build = [](PageWriter& writer) {
        writer.beginLandscapePage();
        writer.write(QStringLiteral("half a page"));
        return false;
    };
    QString error;
    EXPECT_EQ(writePdfPage(path, job, &error), false);
    EXPECT_FALSE(error.isEmpty());
    // After the failure the old contents are still there, byte for byte.
    EXPECT_EQ(readAll(path), QStringLiteral("old"));
}

// The print window's "Save as PDF" and the command line write through this: a full disk must not
// replace an older calendar by a cut-short one, and must say so.
TEST_F(PdfPageTest, AFullDiskIsReportedWithTheNameAndTheOldFileStays) {
    // A small filesystem is mounted for this test. Without the rights to mount one, the test is
    // skipped.
    const TinyTmpfs disk;
    if (!disk.mounted()) {
        GTEST_SKIP() << "a tmpfs cannot be mounted here (needs the superuser)";
    }
    const QString path = disk.filePath(QStringLiteral("cal.pdf"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("an older calendar");
    }
    // Fill the disk but for a few kilobytes: less than one page.
    {
        QFile filler(disk.filePath(QStringLiteral("filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(1024, 'f');
        // Writes 1 KiB blocks until a write comes up short or a flush fails, which is the point
        // where the disk is full.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    // Shrinking the filler by 4096 bytes frees that much room.
    QFile::resize(disk.filePath(QStringLiteral("filler")),
                  QFileInfo(disk.filePath(QStringLiteral("filler"))).size() - 4096);
    QString error;
    EXPECT_EQ(writePdfPage(path, monthJob(day, request), &error), false);
    // The error is exactly the path, " could not be written: ", and the system's reason.
    EXPECT_EQ(error, path + QStringLiteral(" could not be written: No space left on device"));
    EXPECT_EQ(readAll(path), QStringLiteral("an older calendar"));
    // Only the old calendar and the filler remain, so no other file was left on the disk.
    EXPECT_EQ(disk.entries(), (QStringList{QStringLiteral("cal.pdf"), QStringLiteral("filler")}));
}

TEST_F(PdfPageTest, AFileSizeLimitLeavesTheOldFileToo) {
    const QString path = dir.filePath(QStringLiteral("cal.pdf"));
    ASSERT_EQ(writePdfPage(path, monthJob(day, request)), true);
    const QString before = readAll(path);
    QString error;
    {
        // The limit lives in its own block, so it is lifted before the file is read back. Flipping
        // prediction makes the new page differ, so any partial overwrite would show against
        // before.
        const FileSizeLimit limit(8192);
        request.options.prediction = !request.options.prediction; // a different page
        EXPECT_EQ(writePdfPage(path, monthJob(day, request), &error), false);
    }
    EXPECT_EQ(error, path + QStringLiteral(" could not be written: File too large"));
    EXPECT_EQ(readAll(path), before);
    // Hidden files are listed too, so a leftover file whose name starts with a dot would also fail
    // the check.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("cal.pdf")});
}

TEST_F(PdfPageTest, APipeUnderTheNameIsRefusedAndStaysAPipe) {
    const QString path = dir.filePath(QStringLiteral("pipe.pdf"));
    // mkfifo puts a named pipe where the PDF would go.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    QString error;
    EXPECT_EQ(writePdfPage(path, monthJob(day, request), &error), false);
    EXPECT_EQ(error, path + QStringLiteral(" could not be written: It is not a regular file."));
    // The write is refused, and the name still refers to the pipe rather than to a regular file.
    EXPECT_FALSE(QFileInfo(path).isFile());
}

// Compares the width of a cell's small print with the distance to the Letter Monday column, so a
// line never runs into the next day's cell.
TEST(QtPageWriter, ACellsSmallPrintEndsBeforeTheNextColumnEvenOnLetter) {
    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath(QStringLiteral("cell.pdf")));
    pdf.setResolution(1200);
    QtPageWriter writer(pdf);
    writer.beginLandscapePage();
    writer.setFontSize(20);
    writer.tabTo(12); // Letter: Monday starts at column 12
    const double column = writer.position().x();
    // Moving back to the origin before each write makes position().x() the width of that text
    // alone.
    writer.moveTo(QPointF(0, 0));
    writer.write(QStringLiteral(" 28"));
    const double dayNumber = writer.position().x();
    writer.moveTo(QPointF(0, 0));
    writer.setFontSize(7);
    writer.write(QStringLiteral("S  Rise: 12:00 AM  Set: 12:00 PM"));
    const double line = writer.position().x();
    // Neighbouring cells start their lines the same distance after their day numbers.
    EXPECT_LT(140 + line, column) << "line " << line << " twips, column " << column << " twips";
    EXPECT_GT(dayNumber, 0);
    EXPECT_EQ(writer.endDocument(), true);
}

// The tab columns must follow the font that is set. The x position of tab 3 at 10 points has to
// lie within 8% of the x position of tab 2 at 20 points.
TEST(QtPageWriter, TabColumnsAreMeasuredWithThePrintersFont) {
    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath(QStringLiteral("tabs.pdf")));
    pdf.setResolution(1200);
    QtPageWriter writer(pdf);
    writer.beginLandscapePage();
    writer.setFontSize(20);
    writer.tabTo(2);
    const double column20 = writer.position().x();
    writer.setFontSize(10);
    writer.tabTo(3);
    const double column10 = writer.position().x() / 2;
    EXPECT_GT(column20, 100) << "a 20-point column is several points wide";
    EXPECT_NEAR(column10 * 2, column20, column20 * 0.08) << "columns scale with the font size";
    EXPECT_EQ(writer.endDocument(), true);
}
