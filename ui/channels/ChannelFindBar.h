// The find bar above the channel grid: the text to find, the "Duplicates" switch, how many of the view's
// channels they find, and a button that closes it. Esc in it closes it too; closing clears the text and
// the switch, so every channel shows again.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

class ChannelFindBar : public QWidget {
    Q_OBJECT

  public:
    explicit ChannelFindBar(QWidget* parent = nullptr);

    QLineEdit* FindEdit;
    // Checked: only the channels with a twin show, twins next to each other.
    QToolButton* DuplicatesBtn;
    QLabel* CountLabel;
    QToolButton* CloseBtn;

    // Shows the bar with the focus in its field, the text there selected for typing over.
    void Open();
    // Clears the text (TextChanged follows) and hides the bar.
    void Close();
    // Esc in `widget` closes the bar too while it is shown, unless a child of the widget (a cell's
    // editor) has the focus and so the key.
    void CloseOnEscapeIn(QWidget* widget);
    // "12 of 2667"
    void ShowCount(unsigned found, unsigned of);

  signals:
    void TextChanged(const QString& text);
    void DuplicatesToggled(bool on);
    void Closed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildDuplicatesSwitch();

    QWidget* EscapeWidget = nullptr;
};
