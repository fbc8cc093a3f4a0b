/*
 * Builds the help menu on the window's menu bar and connects its entries to the guide window or to
 * the boxes that Prompts shows.
 */
#include "ui/window/HelpMenu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

#include "ui/document/Prompts.h"
#include "ui/window/UserGuideWindow.h"

HelpMenu::HelpMenu(Prompts& prompts, QMainWindow& window) : QObject(&window), Prompt(prompts) {
    Help1 = window.menuBar()->addMenu(tr("&Help"));
    UserGuide = Help1->addAction(tr("&User Guide"));
    UserGuide->setShortcut(QKeySequence::HelpContents);      // F1
    UserGuide->setShortcutContext(Qt::ApplicationShortcut);  // from the "Move to" dialog too
    connect(UserGuide, &QAction::triggered, this, [this, &window] {
        // Guide is not reset here, so the guide window must outlive being closed: the next F1
        // calls ShowGuide on the same object.
        if (!Guide) Guide = new UserGuideWindow(&window);
        Guide->ShowGuide();
    });
    Help1->addSeparator();
    About = Help1->addAction(tr("&About"));
    connect(About, &QAction::triggered, this, [this] { AboutClick(); });
    AboutQt = Help1->addAction(tr("About &Qt"));
    connect(AboutQt, &QAction::triggered, this, [this] { Prompt.ShowAboutQt(); });
}

void HelpMenu::AboutClick() {
    // The Qt loaded at run time (%2) can be newer than the one compiled against (%3), so both are
    // shown.
    Prompt.ShowAbout(
        tr("About ORBITA-X Editor"),
        tr("ORBITA-X Editor, version %1\n\nEditor for the channel database of VELOX9 satellite receivers.\n\n"
           "Running on Qt %2 (built with Qt %3).")
            .arg(ORBITAX_VERSION, qVersion(), QT_VERSION_STR));
}
