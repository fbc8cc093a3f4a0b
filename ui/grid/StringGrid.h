// The grid of the editor's pages: a title row and a fixed column, in-place editors, check boxes and rows
// that are moved by dragging, driven by handlers that the pages assign. What the cells show comes from its
// GridModel: the pages give it models that read the database; without one it keeps texts of its own.
#pragma once

#include <QKeySequence>
#include <QPersistentModelIndex>
#include <QStringList>
#include <QTableView>
#include <functional>

class FixedColumnView;
class GridDelegate;
class GridModel;
class TextGridModel;
class QMimeData;

// Coordinates are (column, row), both from 0, as the pages use them: row 0 holds the column titles (shown
// in the header), column 0 is the fixed column (drawn like a header), data rows run from 1 to RowCount()-1.
// Column numbers stay the same while columns are hidden.
class StringGrid : public QTableView {
    Q_OBJECT

  public:
    enum EditorType { edNormal = 0, edSpinEdit = 1, edComboList = 3 };

    // A grid that keeps its own texts.
    explicit StringGrid(int colCount, QWidget* parent = nullptr);
    // A grid that shows `source`, which it takes over.
    explicit StringGrid(GridModel* source, QWidget* parent = nullptr);
    GridModel* Source() const { return model_; }

    void SetColWidth(int col, int px);
    void SetDefaultRowHeight(int px);

    // Events. The grid never changes a page's data by itself; these tell the page what the user did.
    // Alignment of a cell or title; starts as centred and at the bottom.
    std::function<void(int ARow, int ACol, Qt::Alignment& align)> OnGetAlignment;
    // Whether the cell gets an in-place editor; without a handler no cell does. A cell with a check box
    // is edited by its box alone, which toggles whatever this says.
    std::function<void(int ARow, int ACol, bool& canEdit)> OnCanEditCell;
    // Right before an editor is made; the page sets MinValue/MaxValue/SpinMaxLength or the combo items here.
    std::function<void(int ACol, int ARow, EditorType& editor)> OnGetEditorType;
    // Cells that show the drop-down arrow hint; purely visual.
    std::function<void(int ACol, int ARow, bool& hasCombo)> OnHasComboBox;
    // After an edit was committed, the editor closed and its result written into the cell (GetRealCol and
    // GetRealRow name the cell). The handler may refill or resize the whole grid. Cancelled edits give none.
    std::function<void()> OnEditingDone;
    // The user toggled a check box (mouse or Space); `state` is the new state. SetCheckBoxState gives none.
    std::function<void(int ACol, int ARow, bool state)> OnCheckBoxClick;
    // The user dragged data row FromIndex to ToIndex; the grid shows the row at its new place first.
    std::function<void(int FromIndex, int ToIndex)> OnRowMoved;
    // The user dragged several selected data rows (ascending) and dropped them before data row
    // `beforeRow`, RowCount() for after the last. The grid moves nothing itself.
    std::function<void(const QList<int>& rows, int beforeRow)> OnRowsMoved;
    // Delete was pressed while no editor was open and the current row is highlighted (in a grid of several
    // rows at once: while any row is). The grid removes nothing itself.
    std::function<void()> OnDeleteKey;
    // What the user should be told about an edit, with the column's title: a typed number that was brought
    // into range, characters a name cannot hold. For a status bar or a hint, never a modal box.
    std::function<void(const QString& note)> OnEditNote;
    // Lets go of the handlers that a user's action or an edit ending runs: a grid that is destroyed while
    // shown ends its open edit, and its page must not be reached half gone.
    void DropActionHandlers();

    int RowCount() const;
    // The setters of data cells and rows below change only a grid that keeps its own texts; a grid over
    // a model of the database shows what the model reads. Titles (row 0) are set on either.
    void SetRowCount(int n);  // n >= 1, the title row included; new rows are empty
    QString GetCellEx(int col, int row) const;
    void SetCellEx(int col, int row, const QString& text);
    void ClearNormalCells();  // every cell of rows >= 1 and columns >= 1, check boxes included
    void ClearNormalRows(int row, int count);

    void HideColumn(int col);
    void UnHideColumn(int col);
    bool IsColumnHidden(int col) const;

    // A box in every data row of `col`, unchecked unless `checked`; `unused` is kept for the callers' sake.
    void AddCheckBoxColumn(int col, bool checked = false, bool unused = false);
    void SetCheckBoxState(int col, int row, bool checked);  // only where a box is
    bool GetCheckBoxState(int col, int row) const;
    bool HasCheckBox(int col, int row) const;

    // Items of the combo-list editor, in the order added.
    void ClearComboString();
    void AddComboString(const QString& text);
    QStringList ComboStrings() const;

    // Spin editor: its range, and the most characters of its text when > 0. The edit ends with an integer
    // in range (text that is no integer counts as MinValue), written to the cell in decimal.
    int MinValue = 0, MaxValue = 0, SpinMaxLength = 0;
    int GetValue() const;        // the last spin edit's value
    QString EditorText() const;  // the last edit's final text
    int MaxEditLength = 0;       // most characters of the plain text editor; 0 = no limit
    bool Latin1Only = false;     // the plain text editor takes only what Latin-1 holds (names)

    // Ends an open edit as Enter does (OnEditingDone runs); nothing when no editor is open.
    void CommitEdit();
    // Closes an open editor as Esc does: what it holds is dropped, OnEditingDone does not run.
    void CancelEdit();
    // Shortcuts of the window that an open cell editor lets through rather than taking them itself.
    void SetWindowKeys(const QList<QKeySequence>& keys);

    // Widths follow the content: a column marked here widens to its widest text whenever cells change,
    // and one with a drop-down list is at least as wide as that list's editor showing its widest item.
    void FitColumnToContents(int col);
    void FitColumnToChoices(int col, const QStringList& items);
    // The view that keeps the fixed column in place while the grid scrolls sideways.
    QTableView* FixedColumn() const;

    // Several rows at once: click, Shift+click, Ctrl+click and Shift+arrows pick whole rows, and dragging
    // picked rows by the fixed column moves them together. Otherwise one row at a time.
    void SetMultiSelect(bool on);
    // The data rows that are highlighted, ascending.
    QList<int> SelectedRows() const;
    // Clicking a column title orders the rows by it (model's sort()), again for descending, a third time
    // for the model's own order again, with the title's indicator. ClearSort() ends the order.
    void SetSortable(bool on);
    void ClearSort();

    // The current cell; the rows are 0 when there is none.
    int GetRealRow() const;
    int GetRealCol() const;
    int Row() const;
    void SetRow(int row);

    // Many SetCellEx calls between these cost one view update at the end.
    void BeginUpdate();
    void EndUpdate();

    // For tests and automation: what a user does, through the same code as the mouse and the keyboard.
    // Makes (col, row) current, opens its editor if OnCanEditCell allows (false otherwise), puts `text`
    // in as typing or choosing would (a text that no combo item has stays the combo's text) and ends the
    // edit as Enter does, so that OnEditingDone runs before this returns.
    bool EditCell(int col, int row, const QString& text);
    // Toggles the box as a click on it does; false when the cell has none.
    bool ClickCheckBox(int col, int row);
    // Drops data row `fromRow` at `toRow` as a mouse drag does.
    void DragRow(int fromRow, int toRow);
    // Drops the selected rows before data row `beforeRow` as a drag of them does.
    void DragSelectedRows(int beforeRow);

    using QTableView::edit;
    // A cell scrolled to is shown whole, not under the fixed column.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

  protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dropEvent(QDropEvent* event) override;
    void keyboardSearch(const QString&) override {}  // a key typed on a cell never moves to another row
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;

  private:
    QModelIndex cellIndex(int col, int row) const;  // invalid unless (col, row) is a data cell
    bool canEdit(const QModelIndex& index) const;
    // Focus going to or coming back from the cell's own editor.
    bool focusStaysWithEditor(const QFocusEvent* event) const;
    int dropTarget(const QPoint& pos, int fromRow) const;
    int dropBefore(const QPoint& pos) const;
    void dropRow(const QMimeData* data, const QPoint& viewportPos, QDropEvent* event);
    void wireDelegate();
    void makeFixedColumn();
    void placeFixedColumn();
    void widenToContents(int firstRow, int lastRow, int firstCol, int lastCol);
    friend class FixedColumnView;

    void setUp();

    GridModel* model_;
    TextGridModel* texts_ = nullptr;  // the model, when the grid keeps its own texts
    GridDelegate* delegate_;
    QStringList comboStrings_;
    QString editorText_;
    int spinValue_ = 0;
    bool editCommitted_ = false;
    bool closingEditor_ = false;  // from a commit until its editor has closed
    QPersistentModelIndex editedCell_;
    FixedColumnView* fixed_ = nullptr;
    QPoint keptCell_{-1, -1};  // (column, model row) of the current cell over a reset
    bool keptRowHighlighted_ = false;
    QList<int> fittedCols_;
    bool multiSelect_ = false;
    QList<QKeySequence> windowKeys_;
};
