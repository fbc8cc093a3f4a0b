#include "ui/window/HelpMenu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

#include "ui/document/Prompts.h"
#include "ui/window/UserGuideWindow.h"

HelpMenu::HelpMenu(Prompts& prompts, QMainWindow& window) : QObject(&window), Prompt(prompts) {
    Help1 = window.menuBar()->addMenu("&Help");
    UserGuide = Help1->addAction("&User Guide");
    UserGuide->setShortcut(QKeySequence::HelpContents);      // F1
    UserGuide->setShortcutContext(Qt::ApplicationShortcut);  // from the "Move to" dialog too
    connect(UserGuide, &QAction::triggered, this, [this, &window] {
        if (!Guide) Guide = new UserGuideWindow(&window);
        Guide->ShowGuide();
    });
    Help1->addSeparator();
    About = Help1->addAction("&About");
    connect(About, &QAction::triggered, this, [this] { AboutClick(); });
    AboutQt = Help1->addAction("About &Qt");
    connect(AboutQt, &QAction::triggered, this, [this] { Prompt.ShowAboutQt(); });
}

void HelpMenu::AboutClick() {
    Prompt.ShowAbout(
        "About ORBITA-X Editor",
        QString("ORBITA-X Editor, version ") + ORBITAX_VERSION +
            "\n\nEditor for the channel database of VELOX9 satellite receivers.\n\nRunning on Qt " +
            qVersion() + " (built with Qt " + QT_VERSION_STR + ").");
}
