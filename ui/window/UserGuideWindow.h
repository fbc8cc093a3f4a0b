// Help > "User Guide": the guide the editor carries (":/guide/index.html"), in a window of its own beside
// the editor, so that a user reads it while working. Links inside the guide move within it.
#pragma once

#include <QWidget>

class QTextBrowser;

class UserGuideWindow : public QWidget {
    Q_OBJECT

  public:
    explicit UserGuideWindow(QWidget* editor);

    // Shows the window at the guide's start, or brings it forward where it already shows.
    void ShowGuide();

    QTextBrowser* Browser;
};
