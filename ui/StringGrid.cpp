/*
 * Shows a table and turns the user's edits, check-box clicks and row drags into callbacks that the
 * owning page sets. Callers count rows from the titles at 0, so rows are shifted by one wherever
 * they pass to or from the model. Before an editor opens, edit() asks for permission and the
 * delegate asks for type, limits and choices. A commit only stores the text and number;
 * closeEditor() reports them through OnEditingDone once the editor is released. The program's own
 * changes to cells go through texts_ and do nothing when it is null.
 */
#include "StringGrid.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDrag>
#include <QDropEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPixmap>
#include <algorithm>
#include <utility>

#include "GridDelegate.h"
#include "GridModel.h"

// texts_ points to the same object as model_. Members are initialised in declaration order, so
// model_ has to be declared before texts_.
StringGrid::StringGrid(int colCount, QWidget* parent)
    : QTableView(parent),
      model_(new TextGridModel(colCount, this)),
      texts_(static_cast<TextGridModel*>(model_)),
      delegate_(new GridDelegate(this)) {
    setUp();
}

StringGrid::StringGrid(GridModel* source, QWidget* parent)
    : QTableView(parent), model_(source), delegate_(new GridDelegate(this)) {
    model_->setParent(this);
    setUp();
}

void StringGrid::setUp() {
    // Set before setModel(), so the view's first questions about alignment can already reach the
    // page.
    model_->alignmentOf = [this](int row, int col) {
        Qt::Alignment align = Qt::AlignHCenter | Qt::AlignBottom;
        if (OnGetAlignment) OnGetAlignment(row, col, align);
        return align;
    };
    setModel(model_);
    wireDelegate();
    setItemDelegate(delegate_);
    connect(model_, &GridModel::checkBoxToggled, this, [this](int row, int col, bool checked) {
        if (OnCheckBoxClick) OnCheckBoxClick(col, row + 1, checked);
    });

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);  // thousands of rows: no measuring
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setDefaultSectionSize(64);
    setWordWrap(false);  // one line a cell, as the rows are only a line high
    setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
    setDragDropMode(InternalMove);
    setDragDropOverwriteMode(false);
    setDefaultDropAction(Qt::MoveAction);
    setDropIndicatorShown(true);
}

void StringGrid::wireDelegate() {
    delegate_->editorSetup = [this](const QModelIndex& index) {
        EditorType type = edNormal;
        // The handler may also set MinValue, MaxValue, SpinMaxLength and the combo list, so it
        // must run before these are copied into the setup below.
        if (OnGetEditorType) OnGetEditorType(index.column(), index.row() + 1, type);
        GridEditorSetup setup;
        setup.kind = type == edSpinEdit    ? GridEditorSetup::Spin
                     : type == edComboList ? GridEditorSetup::Combo
                                           : GridEditorSetup::Text;
        setup.maxEditLength = MaxEditLength;
        setup.minValue = MinValue;
        setup.maxValue = MaxValue;
        setup.spinMaxLength = SpinMaxLength;
        setup.items = comboStrings_;
        return setup;
    };
    delegate_->hasComboHint = [this](const QModelIndex& index) {
        bool hasCombo = false;
        if (OnHasComboBox) OnHasComboBox(index.column(), index.row() + 1, hasCombo);
        return hasCombo;
    };
    // A commit is only noted here; closeEditor() reports it. An editor without a number leaves
    // spinValue_ at its last value, so GetValue() has meaning only after an edit that gave one.
    delegate_->onCommit = [this](const QModelIndex& index, const QString& text, std::optional<int> value) {
        editorText_ = text;
        if (value) spinValue_ = *value;
        editedCell_ = index;
        editCommitted_ = true;
    };
}

void StringGrid::SetColWidth(int col, int px) { setColumnWidth(col, px); }

void StringGrid::SetDefaultRowHeight(int px) {
    QHeaderView* rows = verticalHeader();
    rows->setMinimumSectionSize(std::min(px, rows->minimumSectionSize()));
    rows->setDefaultSectionSize(px);
}

int StringGrid::RowCount() const { return model_->rowCount() + 1; }

void StringGrid::SetRowCount(int n) {
    if (texts_) texts_->setRowCount(std::max(n, 1) - 1);
}

// Grid row 0 becomes model row -1 and gives an invalid index, as do rows and columns outside the
// table.
QModelIndex StringGrid::cellIndex(int col, int row) const { return model_->index(row - 1, col); }

QString StringGrid::GetCellEx(int col, int row) const {
    if (row == 0) return model_->title(col);
    const QModelIndex index = cellIndex(col, row);
    return index.isValid() ? model_->text(index.row(), col) : QString();
}

void StringGrid::SetCellEx(int col, int row, const QString& text) {
    // The column is tested apart from the index, since the index is invalid for row 0 and cannot
    // vouch for the title's column.
    if (col < 0 || col >= model_->columnCount()) return;
    const QModelIndex index = cellIndex(col, row);
    if (row == 0)
        model_->setTitle(col, text);
    else if (index.isValid() && texts_)
        texts_->setText(index.row(), col, text);
}

void StringGrid::ClearNormalCells() {
    if (texts_) texts_->clearCells(0, texts_->rowCount(), 1);
}

void StringGrid::ClearNormalRows(int row, int count) {
    // With RowCount() at 10, row 8 and count 5 give first 8 and end 10, so grid rows 8 and 9 are
    // cleared, which are model rows 7 and 8.
    const int first = std::max(row, 1), end = std::min(row + count, RowCount());
    if (first < end && texts_) texts_->clearCells(first - 1, end - first, 1);
}

void StringGrid::HideColumn(int col) { setColumnHidden(col, true); }

void StringGrid::UnHideColumn(int col) { setColumnHidden(col, false); }

bool StringGrid::IsColumnHidden(int col) const { return isColumnHidden(col); }

void StringGrid::AddCheckBoxColumn(int col, bool checked, bool) {
    if (texts_ && col >= 0 && col < model_->columnCount()) texts_->addCheckBoxes(col, checked);
}

void StringGrid::SetCheckBoxState(int col, int row, bool checked) {
    const QModelIndex index = cellIndex(col, row);
    if (index.isValid() && texts_) texts_->setChecked(index.row(), col, checked);
}

bool StringGrid::GetCheckBoxState(int col, int row) const {
    const QModelIndex index = cellIndex(col, row);
    return index.isValid() && model_->isChecked(index.row(), col);
}

bool StringGrid::HasCheckBox(int col, int row) const {
    const QModelIndex index = cellIndex(col, row);
    return index.isValid() && model_->hasCheckBox(index.row(), col);
}

void StringGrid::ClearComboString() { comboStrings_.clear(); }

void StringGrid::AddComboString(const QString& text) { comboStrings_.append(text); }

QStringList StringGrid::ComboStrings() const { return comboStrings_; }

int StringGrid::GetValue() const { return spinValue_; }

QString StringGrid::EditorText() const { return editorText_; }

int StringGrid::GetRealRow() const { return Row(); }

int StringGrid::GetRealCol() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.column() : 0;
}

int StringGrid::Row() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

void StringGrid::SetRow(int row) {
    // Keeps the current column; without one it takes column 1, or column 0 in a grid of one
    // column.
    const int col =
        currentIndex().isValid() ? currentIndex().column() : std::min(1, model_->columnCount() - 1);
    const QModelIndex index = cellIndex(col, row);
    if (!index.isValid()) return;
    setCurrentIndex(index);
    scrollTo(index);
}

void StringGrid::BeginUpdate() {
    if (texts_) texts_->beginBatch();
}

void StringGrid::EndUpdate() {
    if (texts_) texts_->endBatch();
}

// Runs an edit the way a user would: it opens the cell's editor, which OnCanEditCell may refuse,
// fills it and sends Return. A result of true says that the key was sent, not that a value was
// accepted.
bool StringGrid::EditCell(int col, int row, const QString& text) {
    const QModelIndex index = cellIndex(col, row);
    if (!index.isValid()) return false;
    setCurrentIndex(index);
    if (!edit(index, EditKeyPressed, nullptr)) return false;
    QWidget* editor = indexWidget(index);
    if (!editor) return false;
    GridDelegate::putText(editor, text);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(editor, &enter);
    return true;
}

bool StringGrid::ClickCheckBox(int col, int row) {
    const QModelIndex index = cellIndex(col, row);
    if (!index.isValid() || !model_->hasCheckBox(index.row(), col)) return false;
    // A click on a box goes to the model as this does and leaves the current cell where it was.
    const bool checked = !model_->isChecked(index.row(), col);
    return model_->setData(index, checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

void StringGrid::DragRow(int fromRow, int toRow) {
    const int rows = RowCount();
    if (fromRow < 1 || fromRow >= rows || toRow < 1 || toRow >= rows) return;
    const int from = fromRow - 1, to = toRow - 1;
    // moveRow() counts its destination before the row is taken out, so a move down needs one more:
    // DragRow(2, 4) passes 1 and 4, while DragRow(4, 2) passes 3 and 1.
    if (from != to) model_->moveRow({}, from, {}, to > from ? to + 1 : to);
    const int col = currentIndex().isValid() ? currentIndex().column() : 0;
    selectionModel()->setCurrentIndex(model_->index(to, col),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Also called when both rows are the same, so a handler must cope with a move that changes
    // nothing.
    if (OnRowMoved) OnRowMoved(fromRow, toRow);
}

bool StringGrid::canEdit(const QModelIndex& index) const {
    bool can = false;
    if (OnCanEditCell) OnCanEditCell(index.row() + 1, index.column(), can);
    return can;
}

bool StringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // Qt comes through here on every mouse event and change of the current cell, also so that the
    // delegate can toggle check boxes; only a trigger that opens an editor asks the page.
    const bool opensEditor = trigger == AllEditTriggers || (editTriggers() & trigger);
    // Cells with a check box skip the question, so that clicks on the box reach the delegate
    // whatever the page allows.
    if (opensEditor && index.isValid() && !model_->hasCheckBox(index.row(), index.column()) &&
        !canEdit(index))
        return false;
    return QTableView::edit(index, trigger, event);
}

void StringGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // The flag covers the time in which Qt hands the focus back to the grid; focusInEvent() reads
    // it to repaint only the current cell.
    closingEditor_ = true;
    QTableView::closeEditor(editor, hint);
    closingEditor_ = false;
    // An editor closed without a commit reports nothing. The flag is reset before the handler
    // runs, so a later cancelled edit cannot report this one again.
    if (!std::exchange(editCommitted_, false)) return;
    // The editor is released now, so the page's handler may refill or resize the grid.
    if (editedCell_.isValid() && editedCell_ != currentIndex())
        selectionModel()->setCurrentIndex(editedCell_, QItemSelectionModel::NoUpdate);
    // The hint may have moved the current cell, for example on Tab. GetRealRow() and GetRealCol()
    // read the current cell, so the edited one has to be current again by now.
    if (OnEditingDone) OnEditingDone();
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    // While an editor is open these keys are left to the base class. Otherwise Delete is consumed
    // even when no handler is set.
    if (state() != EditingState) {
        switch (event->key()) {
            case Qt::Key_Delete:
                if (OnDeleteKey) OnDeleteKey();
                event->accept();
                return;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // Qt's views open no editor on Enter; the grid does, as the pages' users expect.
                if (edit(currentIndex(), EditKeyPressed, event)) {
                    event->accept();
                    return;
                }
                break;
            default: break;
        }
    }
    QTableView::keyPressEvent(event);
}

// An editor made in the viewport asks for a new layout, which the scroll area answers by laying out and
// repainting its scroll bars on every edit; the viewport has no layout, so there is nothing to answer.
bool StringGrid::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest) return true;
    return QTableView::viewportEvent(event);
}

bool StringGrid::focusStaysWithEditor(const QFocusEvent* event) const {
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return false;
    // Focus gained while an editor closes, or lost while one is open, passes between the grid and
    // its editor. Window changes and popups are sorted out first, since they can happen during an
    // edit too and get Qt's full handling.
    return event->gotFocus() ? closingEditor_ : state() == EditingState;
}

// Qt's view repaints all of itself, frame and scroll bars included, whenever it gains or loses the focus,
// also for its own in-place editor; between the grid and that editor only the current cell looks different.
void StringGrid::focusInEvent(QFocusEvent* event) {
    if (!focusStaysWithEditor(event)) return QTableView::focusInEvent(event);
    viewport()->update(visualRect(currentIndex()));
}

void StringGrid::focusOutEvent(QFocusEvent* event) {
    if (!focusStaysWithEditor(event)) return QTableView::focusOutEvent(event);
    viewport()->update(visualRect(currentIndex()));
}

QItemSelectionModel::SelectionFlags StringGrid::selectionCommand(const QModelIndex& index,
                                                                 const QEvent* event) const {
    QItemSelectionModel::SelectionFlags flags = QTableView::selectionCommand(index, event);
    // The fixed column picks whole rows, which is where rows are taken to be dragged.
    if (index.column() == 0 && flags != QItemSelectionModel::NoUpdate) flags |= QItemSelectionModel::Rows;
    return flags;
}

void StringGrid::startDrag(Qt::DropActions) {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return;
    // Qt's own drag would clear or remove the dragged cells after the drop; here the drop moves the row.
    QMimeData* data = model_->mimeData({model_->index(current.row(), 0)});
    if (!data) return;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    // The picture spans the viewport's width, and the hot spot is the cursor's place within the
    // row, so the row stays under the cursor during the drag.
    const QRect row(0, rowViewportPosition(current.row()), viewport()->width(), rowHeight(current.row()));
    drag->setPixmap(viewport()->grab(row));
    drag->setHotSpot(viewport()->mapFromGlobal(QCursor::pos()) - row.topLeft());
    drag->exec(Qt::MoveAction, Qt::MoveAction);
}

void StringGrid::dropEvent(QDropEvent* event) {
    const int from = model_->draggedRow(event->mimeData());
    // QTableView::dropEvent() is not called, so its tidying is done here: stop scrolling, leave
    // the dragging state and repaint without the indicator line. This happens for refused data as
    // well.
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
    if (from < 0) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    DragRow(from + 1, dropTarget(event->position().toPoint(), from) + 1);
}

int StringGrid::dropTarget(const QPoint& pos, int fromRow) const {
    // Where the drop indicator line is: above or below the row under the cursor, below the last row.
    int before = model_->rowCount();
    const QModelIndex over = indexAt(pos);
    if (over.isValid()) before = over.row() + (pos.y() < visualRect(over).center().y() ? 0 : 1);
    // Taking the row out shifts later places up by one. Dragging model row 1 to the lower half of
    // row 3 gives 4, then 3; dragging row 3 to the upper half of row 1 gives 1. Either edge of the
    // dragged row itself gives fromRow, so nothing moves.
    return before > fromRow ? before - 1 : before;
}
