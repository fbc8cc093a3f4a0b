/*
 * Translates between Qt's view calls and the cell storage that a subclass supplies. Reads go from
 * data() to the subclass's text and check state; edits enter through setData() and reach it
 * through storeText() or storeCheck(). Dragged rows travel as a private byte format that is
 * checked on the way back. The text-keeping model below announces its changes through one helper,
 * which either signals at once or, inside a batch, only marks that something changed. Structural
 * changes are signalled at once, even in a batch.
 */
#include "ui/grid/GridModel.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>
#include <algorithm>
#include <utility>

namespace {

const QString RowMimeType = QStringLiteral("application/x-orbitax-grid-row");

}  // namespace

GridModel::GridModel(int columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::max(columns, 1)) {
    // One empty title per column, so that setTitle() can index the list directly.
    for (int c = 0; c < columns_; ++c) titles_.append(QString());
}

// A table has children only under the root; a valid parent is a cell and has none.
int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : dataRows(); }

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant GridModel::data(const QModelIndex& index, int role) const {
    // Subclasses may index their storage unchecked, as TextGridModel does, so a stale or foreign
    // index has to stop here.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: return text(index.row(), index.column());
        case Qt::CheckStateRole:
            switch (checkState(index.row(), index.column())) {
                case CheckState::None: return {};
                case CheckState::Checked: return Qt::Checked;
                case CheckState::Unchecked: return Qt::Unchecked;
            }
            return {};
        case Qt::TextAlignmentRole:
            // The callback counts grid rows, where 0 is the title row: model row 0 is asked for as
            // 1, and headerData() passes 0.
            if (alignmentOf) return static_cast<int>(alignmentOf(index.row() + 1, index.column()));
            return {};
        default: return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columns_) return {};
    if (role == Qt::DisplayRole) return titles_[section];
    if (role == Qt::TextAlignmentRole && alignmentOf) return static_cast<int>(alignmentOf(0, section));
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    // The root accepts drops, so that a dragged row lands between two rows rather than on one.
    if (!index.isValid()) return Qt::ItemIsDropEnabled;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Rows are picked up by their fixed cell, as in a grid with movable rows; elsewhere dragging selects.
    if (index.column() == 0) flags |= Qt::ItemIsDragEnabled;
    // A check box is the cell's editor; whether a text editor opens is the grid's question to the page.
    flags |= hasCheckBox(index.row(), index.column()) ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return flags;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return false;
    const int row = index.row(), col = index.column();
    if (role == Qt::EditRole) {
        // The result of storeText() is not passed on, so the edit counts as handled even by a
        // model that keeps no texts.
        storeText(row, col, value.toString());
        return true;
    }
    if (role == Qt::CheckStateRole && hasCheckBox(row, col)) {
        const bool checked = value.toInt() == Qt::Checked;
        // Stored before the signal, so that a listener reading the model finds whatever state the
        // subclass has settled on.
        storeCheck(row, col, checked);
        emit checkBoxToggled(row, col, checked);
        return true;
    }
    return false;
}

QStringList GridModel::mimeTypes() const { return {RowMimeType}; }

QMimeData* GridModel::mimeData(const QModelIndexList& indexes) const {
    if (indexes.isEmpty()) return nullptr;
    // The model's address tells a drop which grid the rows came from.
    QList<qint32> rows;
    // The view hands over one index per cell, so a selected row of five cells would otherwise be
    // packed five times.
    for (const QModelIndex& index : indexes)
        if (!rows.contains(index.row())) rows.append(index.row());
    // draggedRows() rejects a list that is not strictly ascending, and indexes come in no promised
    // order.
    std::sort(rows.begin(), rows.end());
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Layout: address, row count, then the rows. Dragging rows 4 and 2 writes the address, 2, 2,
    // 4. draggedRows() must read the same types in the same order.
    out << quint64(reinterpret_cast<quintptr>(this)) << qint32(rows.size());
    for (qint32 row : rows) out << row;
    auto* data = new QMimeData;
    data->setData(RowMimeType, bytes);
    return data;
}

bool GridModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int, int,
                                const QModelIndex&) const {
    // The drop position is ignored here; only the action and the origin of the rows decide.
    return action == Qt::MoveAction && !draggedRows(data).isEmpty();
}

int GridModel::draggedRow(const QMimeData* data) const {
    const QList<int> rows = draggedRows(data);
    return rows.isEmpty() ? -1 : rows.first();
}

QList<int> GridModel::draggedRows(const QMimeData* data) const {
    if (!data || !data->hasFormat(RowMimeType)) return {};
    QDataStream in(data->data(RowMimeType));
    quint64 source = 0;
    qint32 count = 0;
    in >> source >> count;
    // The address is only compared, never followed.
    if (in.status() != QDataStream::Ok || source != reinterpret_cast<quintptr>(this)) return {};
    // Bounds the loop before any row is read; a grid that has shrunk below the count since the
    // drag began also ends here.
    if (count < 1 || count > rowCount()) return {};
    QList<int> rows;
    qint32 last = -1;
    for (qint32 i = 0; i < count; ++i) {
        qint32 row = -1;
        in >> row;
        // Ascending and within the grid, as mimeData() wrote them; anything else came from elsewhere.
        if (in.status() != QDataStream::Ok || row <= last || row >= rowCount()) return {};
        rows.append(row);
        last = row;
    }
    return rows;
}

void GridModel::setTitle(int col, const QString& text) {
    titles_[col] = text;
    emit headerDataChanged(Qt::Horizontal, col, col);
}

void GridModel::cellsChanged(int firstRow, int lastRow, int firstCol, int lastCol) {
    // Callers may pass a range that reaches past the grid. With no rows lastRow becomes -1, and
    // nothing is signalled.
    firstRow = std::max(firstRow, 0);
    lastRow = std::min(lastRow, rowCount() - 1);
    if (firstRow > lastRow) return;
    emit dataChanged(index(firstRow, std::max(firstCol, 0)), index(lastRow, std::min(lastCol, columns_ - 1)));
}

void GridModel::rebuild() {
    // An empty reset is enough: attached views drop their indexes and selection and ask for
    // everything again.
    beginResetModel();
    endResetModel();
}

// --- TextGridModel ----------------------------------------------------------------------------------

TextGridModel::TextGridModel(int columns, QObject* parent) : GridModel(columns, parent) {}

bool TextGridModel::storeText(int row, int col, const QString& text) {
    setText(row, col, text);
    return true;
}

bool TextGridModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                             const QModelIndex& destParent, int destChild) {
    const int rows = rowCount();
    if (count < 1 || sourceRow < 0 || sourceRow + count > rows || destChild < 0 || destChild > rows)
        return false;
    // Qt refuses a destination inside the block or directly at either end of it, which would move
    // nothing. Past this call the rotations below have proper ranges, and endMoveRows() must
    // follow.
    if (!beginMoveRows(sourceParent, sourceRow, sourceRow + count - 1, destParent, destChild)) return false;
    const auto first = rows_.begin() + sourceRow, last = first + count, dest = rows_.begin() + destChild;
    // destChild is the row the block lands in front of, counted before the move. From A B C D,
    // moving row 0 to 3 gives B C A D; moving row 3 to 1 gives A D B C.
    if (destChild > sourceRow)
        std::rotate(first, last, dest);
    else
        std::rotate(dest, first, last);
    endMoveRows();
    return true;
}

void TextGridModel::setText(int row, int col, const QString& text) {
    rows_[row][col].text = text;
    changed(row, row, col, col);
}

void TextGridModel::setRowCount(int rows) {
    const int now = dataRows();
    if (rows > now) {
        // Qt takes the last row inclusively: growing from 2 to 5 rows announces 2 to 4. The new
        // cells are empty and have no box, even in a column that addCheckBoxes() has filled.
        beginInsertRows({}, now, rows - 1);
        rows_.resize(rows, RowCells(columns_));
        endInsertRows();
    } else if (rows < now) {
        beginRemoveRows({}, rows, now - 1);
        rows_.resize(rows);
        endRemoveRows();
    }
}

void TextGridModel::clearCells(int row, int count, int fromCol) {
    if (count < 1 || fromCol >= columns_) return;
    // The rows are not clamped: row and row + count must lie within the grid.
    for (int r = row; r < row + count; ++r)
        for (int c = fromCol; c < columns_; ++c) rows_[r][c] = Cell{};
    changed(row, row + count - 1, fromCol, columns_ - 1);
}

void TextGridModel::addCheckBoxes(int col, bool checked) {
    // Overwrites the state of boxes already there, and reaches only the rows that exist now.
    for (RowCells& cells : rows_) cells[col].check = checked ? CheckState::Checked : CheckState::Unchecked;
    if (!rows_.empty()) changed(0, dataRows() - 1, col, col);
}

void TextGridModel::setChecked(int row, int col, bool checked) {
    // Without this test, setting a state would give a box to a cell that has none.
    if (!hasCheckBox(row, col)) return;
    rows_[row][col].check = checked ? CheckState::Checked : CheckState::Unchecked;
    changed(row, row, col, col);
}

void TextGridModel::endBatch() {
    // Batches nest: with two open, the first call only lowers the depth to 1, and the second
    // signals. A call without an open batch does nothing. The flag is read and cleared last, so an
    // inner end leaves it for the outermost one.
    if (batchDepth_ == 0 || --batchDepth_ > 0 || !std::exchange(batchChanged_, false)) return;
    emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
    if (!rows_.empty()) emit dataChanged(index(0, 0), index(dataRows() - 1, columns_ - 1));
}

void TextGridModel::changed(int firstRow, int lastRow, int firstCol, int lastCol) {
    // Only the fact of a change is kept, not its range, which is why endBatch() reports the whole
    // grid.
    if (batchDepth_ > 0)
        batchChanged_ = true;
    else
        cellsChanged(firstRow, lastRow, firstCol, lastCol);
}
