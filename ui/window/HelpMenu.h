// "&Help": the user guide (F1), the program's version and Qt's.
#pragma once

#include <QObject>

class Prompts;
class QAction;
class QMainWindow;
class QMenu;
class UserGuideWindow;

class HelpMenu : public QObject {
    Q_OBJECT

  public:
    // Adds the menu to the window's menu bar.
    HelpMenu(Prompts& prompts, QMainWindow& window);

    QMenu* Help1;
    QAction* UserGuide;  // F1
    QAction* About;
    QAction* AboutQt;
    UserGuideWindow* Guide = nullptr;  // made when first asked for

    void AboutClick();

  private:
    Prompts& Prompt;
};
