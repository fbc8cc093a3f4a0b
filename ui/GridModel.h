// The data behind one StringGrid: column titles, cell texts and check boxes, in Qt's table model form.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

// Model row r is grid row r + 1: grid row 0 holds the titles, which the view shows in its header.
// setData() is the user's way in (editors, check-box clicks); the plain setters are the program's and
// never report a check-box toggle.
class GridModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit GridModel(int columns, QObject* parent = nullptr);

    // Asked for every cell's and title's alignment, with the grid row (0 = titles) and the column.
    std::function<Qt::Alignment(int gridRow, int col)> alignmentOf;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count, const QModelIndex& destParent,
                  int destChild) override;

    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    // The row that mimeData() packed, or -1 when the data did not come from this model.
    int draggedRow(const QMimeData* data) const;

    QString title(int col) const { return titles_.value(col); }
    void setTitle(int col, const QString& text);
    QString text(int row, int col) const { return rows_[row][col].text; }
    void setText(int row, int col, const QString& text);
    void setRowCount(int rows);
    // Empties the texts of `count` rows from `row`, columns `fromCol` onwards, and removes their check boxes.
    void clearCells(int row, int count, int fromCol);

    void addCheckBoxes(int col, bool checked);
    bool hasCheckBox(int row, int col) const { return rows_[row][col].check != Check::None; }
    bool isChecked(int row, int col) const { return rows_[row][col].check == Check::Checked; }
    void setChecked(int row, int col, bool checked);

    // Between these, cell changes are collected into one dataChanged() at the end.
    void beginBatch() { ++batchDepth_; }
    void endBatch();

  signals:
    void checkBoxToggled(int row, int col, bool checked);

  private:
    enum class Check : uint8_t { None, Unchecked, Checked };
    struct Cell {
        QString text;
        Check check = Check::None;
    };
    using RowCells = std::vector<Cell>;

    void cellsChanged(int firstRow, int lastRow, int firstCol, int lastCol);

    int columns_;
    QStringList titles_;
    std::vector<RowCells> rows_;
    int batchDepth_ = 0;
    bool batchChanged_ = false;
};
