// Draws StringGrid's cells and makes its in-place editors.
#pragma once

#include <QFont>
#include <QStaticText>
#include <QStringList>
#include <QStyledItemDelegate>
#include <functional>
#include <optional>

// What the editor of one cell is to be, asked for right before the editor is made.
struct GridEditorSetup {
    enum Kind { Text, Spin, Combo };
    Kind kind = Text;
    int maxEditLength = 0;                              // Text: most characters, 0 = no limit
    bool latin1Only = false;                            // Text: a name, which holds Latin-1 only
    int minValue = 0, maxValue = 0, spinMaxLength = 0;  // Spin: range, and most characters when > 0
    QStringList items;                                  // Combo: the choices, in order
};

class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    std::function<GridEditorSetup(const QModelIndex&)> editorSetup;
    // Cells that get the drop-down arrow hint.
    std::function<bool(const QModelIndex&)> hasComboHint;
    // After an editor's result was written into its cell: the text, and the value of a spin editor.
    std::function<void(const QModelIndex&, const QString& text, std::optional<int> value)> onCommit;
    // Something the user should be told about an edit: a number brought into range, refused characters.
    std::function<void(const QModelIndex&, const QString& note)> onNote;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

    // Leaves `text` in an open editor as typing it (or choosing it from the list) would.
    static void putText(QWidget* editor, const QString& text);
    // Forgets the texts laid out so far (for measuring a first paint).
    static void ForgetLaidOutTexts();
    // Where a cell's check box is drawn and clicked: centred as the cell's title is, aligned as its text.
    static QRect checkBoxRect(const QStyleOptionViewItem& option, const QModelIndex& index);
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    bool eventFilter(QObject* object, QEvent* event) override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

  private:
    // A plain text cell, drawn with its text laid out once and kept: false when the cell needs the
    // style's full drawing (a box, the focus frame, a text too wide for the cell).
    bool paintPlainText(QPainter* painter, const QStyleOptionViewItem& option) const;
    static const QStaticText& laidOut(const QString& text, const QFont& font);
    void paintCheckBox(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
};
