// The "Move to" dialog: a row typed by the user goes to the same move handler that dragging a row uses.
#include "ui/channels/VELOX9_MoveTo.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/channels/ChannelsPage.h"
#include "ui/document/Prompts.h"

TMoveToForm::TMoveToForm(ChannelsPage& page, Prompts& prompts, QWidget* parent)
    : QDialog(parent), Page(page), Prompt(prompts) {
    setWindowTitle(tr("Move to"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    Label1 = new QLabel(tr("Channel No."), this);
    MoveChEdit = new QLineEdit(this);
    MoveChEdit->setMaxLength(4);
    MoveBtn = new QPushButton(tr("Move"), this);
    MoveBtn->setEnabled(false);
    CancelBtn = new QPushButton(tr("Cancel"), this);
    // Enter in the field presses "Move" (while it is enabled); Esc closes the dialog.
    for (QPushButton* b : {MoveBtn, CancelBtn}) {
        b->setAutoDefault(false);
        b->setDefault(b == MoveBtn);
    }
    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(MoveBtn, 0, 1);
    layout->addWidget(MoveChEdit, 1, 0);
    layout->addWidget(CancelBtn, 1, 1);
    setTabOrder(MoveChEdit, MoveBtn);
    setTabOrder(MoveBtn, CancelBtn);
    setFixedSize(270, 80);

    connect(MoveChEdit, &QLineEdit::textChanged, this, [this] { MoveChEditChange(); });
    connect(MoveBtn, &QPushButton::clicked, this, [this] { MoveBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
}

void TMoveToForm::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TMoveToForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TMoveToForm::FormActivate() {
    MoveChEdit->clear();
    MoveBtn->setEnabled(false);
    MoveChEdit->setFocus();
}

void TMoveToForm::MoveChEditChange() { MoveBtn->setEnabled(!MoveChEdit->text().isEmpty()); }

// Text that is no number is answered with a message; nothing moves and the dialog stays open.
void TMoveToForm::MoveBtnClick() {
    const int fromIndex = Page.CurrentViewRow();
    bool ok = false;
    const int toIndex = MoveChEdit->text().trimmed().toInt(&ok, 10);
    if (!ok) {
        Prompt.ShowMessage(tr("Move to"),
                           tr("\"%1\" is not a channel number. Type the row to move the channel to, "
                              "for example 12.")
                               .arg(MoveChEdit->text()));
        return;
    }
    Page.ChannelGridRowMoved(fromIndex, toIndex);
    hide();
}

void TMoveToForm::CancelBtnClick() { hide(); }
