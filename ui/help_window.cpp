/*
 * Builds a help window from HTML pages in the Qt resources: a contents tree beside a QTextBrowser,
 * with back, forward and home buttons. The contents are made at construction by parsing each page
 * in pages() for its first-level heading and its anchored second-level headings, and each item
 * keeps its URL under kUrlRole. Choosing an item calls showPage, and every source change in the
 * browser runs followSource, which selects the matching item with the tree's signals blocked so
 * that the selection does not navigate again. HelpWindowService keeps one window, creates it on
 * first use and maps topic numbers to page URLs.
 */
#include "help_window.h"

#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// About 75 characters to a line reads best; the margin keeps the text off the window's edges.
constexpr int kLineCharacters = 75;
// Counted twice in the readable width, once for each side.
constexpr qreal kDocumentMarginPx = 18;
// The role under which each contents item keeps the URL it opens.
constexpr int kUrlRole = Qt::UserRole;

const QUrl kContentsPage(QStringLiteral("qrc:/help/index.html"));

/// The page browser of the help window. Its lines wrap at the narrower of the window and a readable
/// line width, so a wide window shows the text in a column rather than in lines across the screen.
class ManualBrowser final : public QTextBrowser {
public:
    explicit ManualBrowser(QWidget* parent)
        : QTextBrowser(parent) {
        // A fixed pixel width lets resizeEvent choose the wrap width instead of the text simply
        // following the viewport.
        setLineWrapMode(QTextEdit::FixedPixelWidth);
        document()->setDocumentMargin(kDocumentMarginPx);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QTextBrowser::resizeEvent(event);
        // Example: with an average character width of 7 px, readable is 7 * 75 + 36 = 561 px; a
        // 900 px viewport wraps at 561 and a 400 px one wraps at 400.
        const int readable = fontMetrics().averageCharWidth() * kLineCharacters + 2 * int(kDocumentMarginPx);
        // Kept at 1 or more when the viewport is tiny.
        const int width = std::max(1, std::min(readable, viewport()->width()));
        // Set only when it changes, since a new width makes the document lay out again.
        if (width != lineWrapColumnOrWidth()) {
            setLineWrapColumnOrWidth(width);
        }
    }
};

QString resourcePath(const QUrl& page) {
    // Turns "qrc:/help/x.html" into ":/help/x.html", the path QFile opens for a resource.
    return QLatin1Char(':') + page.path();
}

QUrl withAnchor(const QUrl& page, const QString& anchor) {
    QUrl url = page;
    url.setFragment(anchor);
    return url;
}

// The first anchor named in a block: a section heading carries the anchor of its section.
QString anchorOf(const QTextBlock& block) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        // Anchor names sit on character formats, so each fragment of the block is checked in
        // order.
        const QStringList names = it.fragment().charFormat().anchorNames();
        if (!names.isEmpty()) {
            return names.first();
        }
    }
    return {};
}

// A page's entry in the contents: its first-level heading, with an entry for each second-level
// heading that has an anchor to go to.
QTreeWidgetItem* contentsItem(const QUrl& page) {
    QFile file(resourcePath(page));
    // A page that cannot be read gets no contents entry; fillContents skips the null.
    if (!file.open(QIODevice::ReadOnly)) {
        return nullptr;
    }
    QTextDocument document;
    // Parsing into a QTextDocument gives the same blocks and heading levels that the browser
    // shows.
    document.setHtml(QString::fromUtf8(file.readAll()));
    QTreeWidgetItem* pageItem = nullptr;
    QList<QTreeWidgetItem*> sections;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        const QString title = block.text().simplified();
        // Only the first level-1 heading names the page; any later ones are ignored.
        if (level == 1 && pageItem == nullptr) {
            pageItem = new QTreeWidgetItem(QStringList(title));
            pageItem->setData(0, kUrlRole, page);
        } else if (level == 2 && !anchorOf(block).isEmpty()) {
            auto* item = new QTreeWidgetItem(QStringList(title));
            item->setData(0, kUrlRole, withAnchor(page, anchorOf(block)));
            sections.append(item);
        }
    }
    // With no level-1 heading, the entry takes the page's HTML title, which may be empty.
    if (pageItem == nullptr) {
        pageItem = new QTreeWidgetItem(QStringList(document.metaInformation(QTextDocument::DocumentTitle)));
        pageItem->setData(0, kUrlRole, page);
    }
    // The sections are attached after the loop, so a level-2 heading that comes before the level-1
    // heading still ends up under it.
    pageItem->addChildren(sections);
    return pageItem;
}

QToolButton* toolButton(const QString& text, QStyle::StandardPixmap icon, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    // The icon comes from the parent's style, so parent must not be null.
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

} // namespace

// This order is the order of the contents tree; the first page is also the one Home opens.
const QList<QUrl>& HelpWindow::pages() {
    static const QList<QUrl> list{
        kContentsPage,
        QUrl(QStringLiteral("qrc:/help/settings.html")),
        QUrl(QStringLiteral("qrc:/help/tray.html")),
    };
    return list;
}

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Biteclock Help"));

    back_ = toolButton(tr("&Back"), QStyle::SP_ArrowBack, this);
    back_->setShortcut(QKeySequence::Back);
    back_->setToolTip(tr("Back to the page shown before (Alt+Left)"));
    forward_ = toolButton(tr("&Forward"), QStyle::SP_ArrowForward, this);
    forward_->setShortcut(QKeySequence::Forward);
    forward_->setToolTip(tr("Forward again (Alt+Right)"));
    home_ = toolButton(tr("&Home"), QStyle::SP_DirHomeIcon, this);
    home_->setToolTip(tr("The first page of the manual"));
    // Both stay disabled until the browser reports history through backwardAvailable and
    // forwardAvailable, which are connected below.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addWidget(home_);
    buttons->addStretch(1);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    contents_ = new QTreeWidget(splitter);
    contents_->setObjectName(QStringLiteral("contents"));
    contents_->setAccessibleName(tr("Contents"));
    contents_->setHeaderHidden(true);
    contents_->setRootIsDecorated(true);
    browser_ = new ManualBrowser(splitter);
    browser_->setObjectName(QStringLiteral("page"));
    browser_->setAccessibleName(tr("Help page"));
    browser_->setOpenExternalLinks(true);
    splitter->addWidget(contents_);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    // These are only the starting widths; the stretch factors give any extra width to the page.
    splitter->setSizes({230, 650});
    splitter->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);
    resize(900, 640);

    // Filled before the connections below, so nothing the tree emits while it is filled opens a
    // page.
    fillContents();

    connect(back_, &QToolButton::clicked, this, &HelpWindow::back);
    connect(forward_, &QToolButton::clicked, this, &HelpWindow::forward);
    connect(home_, &QToolButton::clicked, this, &HelpWindow::home);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
    // Keeps the tree's selection in step with whatever the browser shows, including pages reached
    // through links and history.
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::followSource);
    // A change of current item covers keyboard moves; a click or activation also reopens an item
    // that is already current.
    connect(contents_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { openItem(current); });
    connect(contents_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { openItem(item); });
    connect(contents_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { openItem(item); });
}

void HelpWindow::fillContents() {
    for (const QUrl& page : pages()) {
        if (QTreeWidgetItem* item = contentsItem(page)) {
            contents_->addTopLevelItem(item);
            item->setExpanded(true);
        }
    }
}

void HelpWindow::showPage(const QUrl& page) {
    // Comparing with QUrl::None includes the fragment, so another section of the same page still
    // goes through setSource and makes a history step.
    if (!browser_->source().matches(page, QUrl::None)) {
        browser_->setSource(page);
    } else if (page.hasFragment()) {
        // Asked again for the section shown: back to its heading, without a new history step.
        browser_->scrollToAnchor(page.fragment());
    }
}

QUrl HelpWindow::source() const {
    return browser_->source();
}

void HelpWindow::back() {
    browser_->backward();
}

void HelpWindow::forward() {
    browser_->forward();
}

void HelpWindow::home() {
    // Goes through showPage, so returning home is an ordinary history step.
    showPage(kContentsPage);
}

void HelpWindow::openItem(QTreeWidgetItem* item) {
    // currentItemChanged passes null when no item becomes current.
    if (item != nullptr) {
        showPage(item->data(0, kUrlRole).toUrl());
    }
}

void HelpWindow::followSource(const QUrl& source) {
    // The entry of the section shown, else the entry of its page; choosing it must not navigate.
    QTreeWidgetItem* match = nullptr;
    QUrl page = source;
    // Without the fragment, the URL finds the page's own entry to fall back on.
    page.setFragment(QString());
    for (QTreeWidgetItemIterator it(contents_); *it != nullptr; ++it) {
        const QUrl url = (*it)->data(0, kUrlRole).toUrl();
        if (url.matches(source, QUrl::None)) {
            match = *it;
            // An exact match, fragment included, wins at once; otherwise the first page match
            // found is kept.
            break;
        }
        if (match == nullptr && url.matches(page, QUrl::None)) {
            match = *it;
        }
    }
    // Blocking the tree's signals keeps setCurrentItem from firing currentItemChanged into
    // openItem, which would navigate a second time.
    const QSignalBlocker blocker(contents_);
    contents_->setCurrentItem(match);
    if (match == nullptr) {
        // When nothing matches the shown URL, the old highlight is removed as well.
        contents_->clearSelection();
    }
}

HelpWindowService::~HelpWindowService() {
    // data() gives null once the window is gone, and deleting null does nothing.
    delete window_.data();
}

// Example: help_topic::kPrint opens the contents page at its "print" anchor; any number not listed
// gives the contents page.
QString HelpWindowService::pageOf(int topic) {
    switch (topic) {
    case help_topic::kSettings:
        return QStringLiteral("qrc:/help/settings.html");
    case help_topic::kTray:
        return QStringLiteral("qrc:/help/tray.html");
    case help_topic::kPrint:
        return QStringLiteral("qrc:/help/index.html#print");
    case help_topic::kJournal:
        return QStringLiteral("qrc:/help/index.html#journal");
    case help_topic::kTrips:
        return QStringLiteral("qrc:/help/index.html#trips");
    default:
        return kContentsPage.toString();
    }
}

HelpWindow* HelpWindowService::window() const {
    return window_.data();
}

void HelpWindowService::showContents() {
    open(pageOf(help_topic::kContents));
}

void HelpWindowService::showTopic(int topic) {
    open(pageOf(topic));
}

void HelpWindowService::open(const QString& page) {
    // The first call makes the window; later calls reuse it for as long as it exists.
    if (window_.isNull()) {
        // A window of its own (no parent), so that it can stay open beside the almanac.
        window_ = new HelpWindow;
        // Closing only hides the window, so its history and contents are still there when it is
        // opened next.
        window_->setAttribute(Qt::WA_DeleteOnClose, false);
        if (owner_ != nullptr) {
            // With an owner, the help window takes the owner's icon so that it looks like part of
            // the same program.
            window_->setWindowIcon(owner_->windowIcon());
        }
    }
    // The page is set before show, so the window opens already on it.
    window_->showPage(QUrl(page));
    window_->show();
    // Raised and activated so that a window already open behind others comes to the front.
    window_->raise();
    window_->activateWindow();
}
