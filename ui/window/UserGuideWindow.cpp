/*
 * Shows the built-in guide in a browser widget that is filled on first use and kept for later
 * calls.
 */
#include "ui/window/UserGuideWindow.h"

#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// Qt::Window makes it a top-level window although the editor is its parent and deletes it.
UserGuideWindow::UserGuideWindow(QWidget* editor)
    : QWidget(editor, Qt::Window), Browser(new QTextBrowser(this)) {
    setObjectName("UserGuideWindow");
    Browser->setObjectName("UserGuideBrowser");
    Browser->setOpenExternalLinks(true);  // a web address opens in the user's browser
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Browser);
    // Connected before any page is loaded, so the first one sets the title too.
    connect(Browser, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(Browser->documentTitle()); });
    resize(760, 640);
}

void UserGuideWindow::ShowGuide() {
    if (Browser->source().isEmpty())
        Browser->setSource(QUrl("qrc:/guide/index.html"));
    else
        Browser->scrollToAnchor("top");
    show();
    raise();
    activateWindow();
}
