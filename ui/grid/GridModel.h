// The data behind one StringGrid in Qt's table model form: the column titles, the alignment, dragging a
// row by its fixed cell, and what the cells show. GridModel answers the view; what a cell holds comes from
// a subclass: TextGridModel keeps texts and boxes of its own, the pages' models read the database.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

enum class CheckState : uint8_t { None, Unchecked, Checked };

// Model row r is grid row r + 1: grid row 0 holds the titles, which the view shows in its header.
// setData() is the user's way in (editors, check-box clicks). A toggled box is reported with
// checkBoxToggled(); whether the cell then shows the new state is the subclass's affair.
class GridModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit GridModel(int columns, QObject* parent = nullptr);

    // Asked for every cell's and title's alignment, with the grid row (0 = titles) and the column.
    std::function<Qt::Alignment(int gridRow, int col)> alignmentOf;

    // --- What the cells hold ---------------------------------------------------------------------
    virtual int dataRows() const = 0;
    virtual QString text(int row, int col) const = 0;
    virtual CheckState checkState(int row, int col) const = 0;
    // An edit's text arrives here; false when the model keeps no texts (the page then decides).
    virtual bool storeText(int row, int col, const QString& text) = 0;
    // A box the user toggled; the model may show the new state at once.
    virtual void storeCheck(int row, int col, bool checked) = 0;

    bool hasCheckBox(int row, int col) const { return checkState(row, col) != CheckState::None; }
    bool isChecked(int row, int col) const { return checkState(row, col) == CheckState::Checked; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    // Only rows dragged from this model may be dropped on it.
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    // The first row that mimeData() packed, or -1 when the data did not come from this model; all of its
    // rows, ascending (none when it did not come from here).
    int draggedRow(const QMimeData* data) const;
    QList<int> draggedRows(const QMimeData* data) const;

    QString title(int col) const { return titles_.value(col); }
    void setTitle(int col, const QString& text);

    // Repaints: the cells of rows [firstRow, lastRow] and columns [firstCol, lastCol]; everything after
    // a structural change.
    void cellsChanged(int firstRow, int lastRow, int firstCol, int lastCol);
    void rebuild();

  signals:
    void checkBoxToggled(int row, int col, bool checked);

  protected:
    int columns_;

  private:
    QStringList titles_;
};

// A grid of texts and boxes kept in the model itself, set cell by cell.
class TextGridModel : public GridModel {
    Q_OBJECT

  public:
    explicit TextGridModel(int columns, QObject* parent = nullptr);

    int dataRows() const override { return static_cast<int>(rows_.size()); }
    QString text(int row, int col) const override { return rows_[row][col].text; }
    CheckState checkState(int row, int col) const override { return rows_[row][col].check; }
    bool storeText(int row, int col, const QString& text) override;
    void storeCheck(int row, int col, bool checked) override { setChecked(row, col, checked); }
    // A dragged row is shown at its new place before the page hears of it. (Models over the database
    // move no rows: they show the database's order once the page has moved the channel.)
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count, const QModelIndex& destParent,
                  int destChild) override;

    void setText(int row, int col, const QString& text);
    void setRowCount(int rows);
    // Empties the texts of `count` rows from `row`, columns `fromCol` onwards, and removes their check boxes.
    void clearCells(int row, int count, int fromCol);

    void addCheckBoxes(int col, bool checked);
    void setChecked(int row, int col, bool checked);

    // Between these, cell changes are collected into one dataChanged() at the end.
    void beginBatch() { ++batchDepth_; }
    void endBatch();

  private:
    struct Cell {
        QString text;
        CheckState check = CheckState::None;
    };
    using RowCells = std::vector<Cell>;

    void changed(int firstRow, int lastRow, int firstCol, int lastCol);

    std::vector<RowCells> rows_;
    int batchDepth_ = 0;
    bool batchChanged_ = false;
};
