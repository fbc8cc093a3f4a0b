#include "ui/grid/StringGrid.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDrag>
#include <QDropEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPixmap>
#include <QScrollBar>
#include <algorithm>
#include <array>
#include <utility>

#include "ui/grid/GridDelegate.h"
#include "ui/grid/GridEditors.h"
#include "ui/grid/GridModel.h"

// The fixed column drawn over the grid's left edge, sharing its model, selection and delegate, so that it
// stays in view when the grid scrolls sideways. Presses pick whole rows and drags move rows, as on the
// grid's own fixed column; keyboard focus stays with the grid.
class FixedColumnView : public QTableView {
  public:
    explicit FixedColumnView(StringGrid* grid) : QTableView(grid), grid_(grid) {
        setFocusPolicy(Qt::NoFocus);
        verticalHeader()->hide();
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        horizontalHeader()->setSectionsClickable(false);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setEditTriggers(NoEditTriggers);
        setWordWrap(false);
        // Rows are dragged by the grid, so Qt's internal move would refuse every drag here as one that did
        // not start in this view; the model takes only rows of its own grid.
        setDragDropMode(DragDrop);
        setDragDropOverwriteMode(false);
        setDefaultDropAction(Qt::MoveAction);
        setDropIndicatorShown(true);
        setFrameShape(QFrame::NoFrame);
        setSelectionMode(SingleSelection);
        setContextMenuPolicy(Qt::CustomContextMenu);
    }

  protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override {
        QItemSelectionModel::SelectionFlags flags = QTableView::selectionCommand(index, event);
        if (flags != QItemSelectionModel::NoUpdate) flags |= QItemSelectionModel::Rows;
        return flags;
    }
    void mousePressEvent(QMouseEvent* event) override {
        grid_->setFocus(Qt::MouseFocusReason);
        QTableView::mousePressEvent(event);
    }
    void startDrag(Qt::DropActions actions) override { grid_->startDrag(actions); }
    void dropEvent(QDropEvent* event) override {
        const QPoint at =
            grid_->viewport()->mapFrom(grid_, viewport()->mapTo(grid_, event->position().toPoint()));
        stopAutoScroll();
        setState(NoState);
        viewport()->update();
        grid_->dropRow(event->mimeData(), at, event);
    }

  private:
    StringGrid* grid_;
};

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
    // One row at a time: every command acts on the one highlighted row.
    setSelectionMode(SingleSelection);
    setHorizontalScrollMode(ScrollPerPixel);
    connect(model_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) {
                widenToContents(from.row(), to.row(), from.column(), to.column());
            });
    makeFixedColumn();
    // A model over the database is reset after a structural change; the user keeps the cell and row.
    // (Connected after both views, whose own answer to the reset clears the selection they share.)
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        const QModelIndex current = currentIndex();
        keptCell_ = current.isValid() ? QPoint(current.column(), current.row()) : QPoint(-1, -1);
        keptRowHighlighted_ = current.isValid() && selectionModel()->isRowSelected(current.row(), {});
    });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        widenToContents(0, model_->rowCount() - 1, 0, model_->columnCount() - 1);
        if (keptCell_.y() < 0 || model_->rowCount() == 0) return;
        const QModelIndex index =
            model_->index(std::min(keptCell_.y(), model_->rowCount() - 1), keptCell_.x());
        QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
        if (keptRowHighlighted_) flags |= QItemSelectionModel::Rows;
        selectionModel()->setCurrentIndex(index, flags);
    });
}

void StringGrid::makeFixedColumn() {
    fixed_ = new FixedColumnView(this);
    fixed_->setModel(model_);
    fixed_->setSelectionModel(selectionModel());
    fixed_->setItemDelegate(new GridDelegate(fixed_));  // draws the fixed cells; edits nothing
    for (int c = 1; c < model_->columnCount(); ++c) fixed_->setColumnHidden(c, true);
    fixed_->setColumnWidth(0, columnWidth(0));
    fixed_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    connect(fixed_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, fixed_->verticalScrollBar(),
            &QAbstractSlider::setValue);
    // Each view lays out its rows on its own after a reset or a resize: a value set while the fixed
    // column's range was still the old one was cut to it, so the fixed column takes the grid's value again
    // whenever either range changes.
    const auto follow = [this] { fixed_->verticalScrollBar()->setValue(verticalScrollBar()->value()); };
    connect(fixed_->verticalScrollBar(), &QAbstractSlider::rangeChanged, this, follow);
    connect(verticalScrollBar(), &QAbstractSlider::rangeChanged, this, follow);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int width) {
        if (col != 0) return;
        fixed_->setColumnWidth(0, width);
        placeFixedColumn();
    });
    connect(fixed_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        emit customContextMenuRequested(viewport()->mapFrom(this, fixed_->viewport()->mapTo(this, at)));
    });
    placeFixedColumn();
}

void StringGrid::placeFixedColumn() {
    if (!fixed_) return;
    fixed_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    // Right to left, column 0 stands at the viewport's right edge, and the fixed column over it.
    const int x = isRightToLeft() ? viewport()->geometry().right() + 1 - columnWidth(0) : frameWidth();
    fixed_->setGeometry(x, frameWidth(), columnWidth(0), viewport()->height() + horizontalHeader()->height());
    fixed_->setVisible(!isColumnHidden(0));
}

void StringGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    placeFixedColumn();
}

void StringGrid::updateGeometries() {
    QTableView::updateGeometries();
    placeFixedColumn();
}

QTableView* StringGrid::FixedColumn() const { return fixed_; }

void StringGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    const int sideways = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    if (!index.isValid()) return;
    // The fixed column is always in view: going to one of its cells scrolls only up or down.
    if (index.column() == 0) {
        horizontalScrollBar()->setValue(sideways);
        return;
    }
    // A cell that ended up under the fixed column is brought out from under it.
    const int hidden = columnWidth(0) - visualRect(index).left();
    if (hidden > 0) horizontalScrollBar()->setValue(horizontalScrollBar()->value() - hidden);
}

void StringGrid::FitColumnToContents(int col) {
    if (col < 0 || col >= model_->columnCount() || fittedCols_.contains(col)) return;
    fittedCols_.append(col);
    if (model_->rowCount() > 0) widenToContents(0, model_->rowCount() - 1, col, col);
}

void StringGrid::FitColumnToChoices(int col, const QStringList& items) {
    if (col < 0 || col >= model_->columnCount()) return;
    // The editor the cell gets, measured with the widest choice it may show.
    GridComboBox probe;
    probe.setFont(font());
    probe.addItems(items);
    probe.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const int width = probe.sizeHint().width() + 2;
    if (columnWidth(col) < width) setColumnWidth(col, width);
}

// A whole view of names is measured after every reset, so Latin-1 texts (all the database holds) are
// measured from a table of each character's advance rather than laid out; a sum of advances is never
// narrower than the laid-out text.
void StringGrid::widenToContents(int firstRow, int lastRow, int firstCol, int lastCol) {
    if (fittedCols_.isEmpty() || firstRow < 0 || lastRow < firstRow) return;
    const QFontMetrics metrics(font());
    std::array<int, 256> advance{};
    for (int c = 0; c < 256; ++c) advance[c] = metrics.horizontalAdvance(QChar(c));
    const auto width = [&](const QString& text) {
        int sum = 0;
        for (QChar ch : text) {
            if (ch.unicode() > 0xFF) return metrics.horizontalAdvance(text);
            sum += advance[ch.unicode()];
        }
        return sum;
    };
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 6;
    for (int col : fittedCols_) {
        if (col < firstCol || col > lastCol) continue;
        int widest = 0;
        for (int row = firstRow; row <= lastRow; ++row)
            widest = std::max(widest, width(model_->text(row, col)));
        if (columnWidth(col) < widest + margins) setColumnWidth(col, widest + margins);
    }
}

void StringGrid::CommitEdit() {
    if (state() != EditingState) return;
    QWidget* editor = indexWidget(currentIndex());
    if (!editor) return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void StringGrid::CancelEdit() {
    if (state() != EditingState) return;
    QWidget* editor = indexWidget(currentIndex());
    if (!editor) return;
    QTableView::closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

void StringGrid::SetWindowKeys(const QList<QKeySequence>& keys) { windowKeys_ = keys; }

bool StringGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (windowKeys_.contains(QKeySequence(key->keyCombination()))) {
            // Not taken by the editor: the window's shortcut runs.
            event->ignore();
            return true;
        }
    }
    return QTableView::eventFilter(watched, event);
}

void StringGrid::wireDelegate() {
    delegate_->editorSetup = [this](const QModelIndex& index) {
        EditorType type = edNormal;
        if (OnGetEditorType) OnGetEditorType(index.column(), index.row() + 1, type);
        GridEditorSetup setup;
        setup.kind = type == edSpinEdit    ? GridEditorSetup::Spin
                     : type == edComboList ? GridEditorSetup::Combo
                                           : GridEditorSetup::Text;
        setup.maxEditLength = MaxEditLength;
        setup.latin1Only = Latin1Only;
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
    delegate_->onCommit = [this](const QModelIndex& index, const QString& text, std::optional<int> value) {
        editorText_ = text;
        if (value) spinValue_ = *value;
        editedCell_ = index;
        editCommitted_ = true;
    };
    delegate_->onNote = [this](const QModelIndex& index, const QString& note) {
        if (OnEditNote) OnEditNote(tr("%1: %2").arg(model_->title(index.column()), note));
    };
}

// A title always fits: the column is at least as wide as its title needs.
void StringGrid::SetColWidth(int col, int px) {
    setColumnWidth(col, std::max(px, horizontalHeader()->sectionSizeHint(col)));
}

void StringGrid::SetDefaultRowHeight(int px) {
    for (QHeaderView* rows : {verticalHeader(), fixed_->verticalHeader()}) {
        rows->setMinimumSectionSize(std::min(px, rows->minimumSectionSize()));
        rows->setDefaultSectionSize(px);
    }
}

int StringGrid::RowCount() const { return model_->rowCount() + 1; }

void StringGrid::SetRowCount(int n) {
    if (texts_) texts_->setRowCount(std::max(n, 1) - 1);
}

QModelIndex StringGrid::cellIndex(int col, int row) const { return model_->index(row - 1, col); }

QString StringGrid::GetCellEx(int col, int row) const {
    if (row == 0) return model_->title(col);
    const QModelIndex index = cellIndex(col, row);
    return index.isValid() ? model_->text(index.row(), col) : QString();
}

void StringGrid::SetCellEx(int col, int row, const QString& text) {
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
    if (from != to) model_->moveRow({}, from, {}, to > from ? to + 1 : to);
    const int col = currentIndex().isValid() ? currentIndex().column() : 0;
    selectionModel()->setCurrentIndex(model_->index(to, col),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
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
    if (opensEditor && index.isValid() && !model_->hasCheckBox(index.row(), index.column()) &&
        !canEdit(index))
        return false;
    const bool opened = QTableView::edit(index, trigger, event);
    if (opened && !windowKeys_.isEmpty())
        if (QWidget* editor = indexWidget(index)) {
            // A line edit keeps keys such as Ctrl+Shift+Z for itself; the window's keys go past it.
            editor->installEventFilter(this);
            for (QWidget* part : editor->findChildren<QWidget*>()) part->installEventFilter(this);
        }
    return opened;
}

void StringGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    closingEditor_ = true;
    QTableView::closeEditor(editor, hint);
    closingEditor_ = false;
    if (!std::exchange(editCommitted_, false)) return;
    // The editor is released now, so the page's handler may refill or resize the grid.
    if (editedCell_.isValid() && editedCell_ != currentIndex())
        selectionModel()->setCurrentIndex(editedCell_, QItemSelectionModel::NoUpdate);
    if (OnEditingDone) OnEditingDone();
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    if (state() != EditingState) {
        switch (event->key()) {
            case Qt::Key_Delete:
                // Only a highlighted row is acted on; a row the user unhighlighted is left alone.
                if (OnDeleteKey && currentIndex().isValid() &&
                    (multiSelect_ ? selectionModel()->hasSelection()
                                  : selectionModel()->rowIntersectsSelection(currentIndex().row(), {})))
                    OnDeleteKey();
                event->accept();
                return;
            case Qt::Key_F10:
                if (event->modifiers() != Qt::ShiftModifier) break;
                // The keyboard's way to the grid's menu, shown at the current cell.
                emit customContextMenuRequested(currentIndex().isValid() ? visualRect(currentIndex()).center()
                                                                         : QPoint(0, 0));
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

void StringGrid::SetMultiSelect(bool on) {
    multiSelect_ = on;
    for (QTableView* view : {static_cast<QTableView*>(this), static_cast<QTableView*>(fixed_)}) {
        view->setSelectionMode(on ? ExtendedSelection : SingleSelection);
        view->setSelectionBehavior(on ? SelectRows : SelectItems);
    }
}

QList<int> StringGrid::SelectedRows() const {
    // Ranges may overlap: sorted first, the repeats stand together and go in one pass.
    QList<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row) rows.append(row + 1);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void StringGrid::SetSortable(bool on) {
    QHeaderView* titles = horizontalHeader();
    // No order to start with: sorting starts at the title's first click.
    titles->setSortIndicator(-1, Qt::AscendingOrder);
    titles->setSortIndicatorClearable(on);
    titles->setSectionsClickable(on);
    setSortingEnabled(on);
}

void StringGrid::ClearSort() {
    if (horizontalHeader()->sortIndicatorSection() >= 0)
        horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
}

void StringGrid::startDrag(Qt::DropActions) {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return;
    // Several highlighted rows go together when the dragged row is one of them.
    QModelIndexList rows{model_->index(current.row(), 0)};
    if (multiSelect_ && selectionModel()->isRowSelected(current.row(), {})) {
        rows.clear();
        for (int row : SelectedRows()) rows.append(model_->index(row - 1, 0));
    }
    // Qt's own drag would clear or remove the dragged cells after the drop; here the drop moves the row.
    QMimeData* data = model_->mimeData(rows);
    if (!data) return;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    const QRect row(0, rowViewportPosition(current.row()), viewport()->width(), rowHeight(current.row()));
    drag->setPixmap(viewport()->grab(row));
    drag->setHotSpot(viewport()->mapFromGlobal(QCursor::pos()) - row.topLeft());
    drag->exec(Qt::MoveAction, Qt::MoveAction);
}

void StringGrid::dropEvent(QDropEvent* event) {
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
    dropRow(event->mimeData(), event->position().toPoint(), event);
}

void StringGrid::dropRow(const QMimeData* data, const QPoint& viewportPos, QDropEvent* event) {
    const QList<int> rows = model_->draggedRows(data);
    if (rows.isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    if (rows.size() == 1) {
        DragRow(rows.first() + 1, dropTarget(viewportPos, rows.first()) + 1);
        return;
    }
    QList<int> gridRows;
    for (int row : rows) gridRows.append(row + 1);
    if (OnRowsMoved) OnRowsMoved(gridRows, dropBefore(viewportPos) + 1);
}

void StringGrid::DragSelectedRows(int beforeRow) {
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty() || beforeRow < 1 || beforeRow > RowCount()) return;
    if (rows.size() == 1) {
        const int from = rows.first() - 1, before = beforeRow - 1;
        DragRow(rows.first(), (before > from ? before - 1 : before) + 1);
        return;
    }
    if (OnRowsMoved) OnRowsMoved(rows, beforeRow);
}

int StringGrid::dropTarget(const QPoint& pos, int fromRow) const {
    const int before = dropBefore(pos);
    return before > fromRow ? before - 1 : before;
}

// Where the drop indicator line is: above or below the row under the cursor, below the last row.
int StringGrid::dropBefore(const QPoint& pos) const {
    const QModelIndex over = indexAt(pos);
    if (!over.isValid()) return model_->rowCount();
    return over.row() + (pos.y() < visualRect(over).center().y() ? 0 : 1);
}

void StringGrid::DropActionHandlers() {
    OnEditingDone = nullptr;
    OnCheckBoxClick = nullptr;
    OnRowMoved = nullptr;
    OnRowsMoved = nullptr;
    OnDeleteKey = nullptr;
    OnEditNote = nullptr;
}
