// The in-place editors of StringGrid besides the plain QLineEdit.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

// Spin editor whose result is read from its text, so that whatever the text holds ends as a value in range.
// It takes every keystroke up to its text length, also digits beyond the maximum and a minus sign: a spin
// box that dropped them would store a number the user never typed.
class GridSpinBox : public QSpinBox {
    Q_OBJECT

  public:
    using QSpinBox::lineEdit;  // the grid limits the text's length and fills it as typing would
    using QSpinBox::QSpinBox;

    // An integer is clamped to the range; text that is no integer counts as the minimum.
    int valueOf(const QString& text) const;
    // Why `text` ends as valueOf(text), or empty when it ends as the integer that was typed.
    QString clampNote(const QString& text) const;

  protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString&) const override {}  // the text is kept as typed until the edit ends
};

// Drop-down list editor. A text that matches none of the items is kept (and shown as the placeholder)
// until the user chooses an item, so that closing the list without a choice leaves the cell as it was.
class GridComboBox : public QComboBox {
    Q_OBJECT

  public:
    using QComboBox::QComboBox;

    QString text() const { return currentIndex() >= 0 ? currentText() : placeholderText(); }
    void setText(const QString& text);
};
