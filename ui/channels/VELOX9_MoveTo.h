// TMoveToForm: the small modeless "Move to" dialog that moves the channel of the grid's current row to
// the row the user types.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class ChannelsPage;
class Prompts;

class TMoveToForm : public QDialog {
    Q_OBJECT

  public:
    // The dialog moves in `page`; it stays above `parent`, the window.
    TMoveToForm(ChannelsPage& page, Prompts& prompts, QWidget* parent);

    QLabel* Label1 = nullptr;
    QLineEdit* MoveChEdit = nullptr;
    QPushButton* MoveBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void FormActivate();
    void MoveChEditChange();
    void MoveBtnClick();
    void CancelBtnClick();

  protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    ChannelsPage& Page;
    Prompts& Prompt;
};
