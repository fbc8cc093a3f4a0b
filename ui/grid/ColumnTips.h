// Tooltips on a grid's column titles, saying what each field is. They sit on the title bar itself, so
// they hold whatever item model the grid shows.
#pragma once

#include <QObject>
#include <QStringList>

class QHeaderView;
class QTableView;

class ColumnTips : public QObject {
    Q_OBJECT

  public:
    // tips[c] is the tip of column c.
    ColumnTips(QTableView* grid, QStringList tips);

    QString Tip(int col) const { return Tips.value(col); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QHeaderView* Header;
    QWidget* TitleBar;  // the header's viewport, which sees the events
    QStringList Tips;
};
