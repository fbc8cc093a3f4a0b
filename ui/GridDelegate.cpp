#include "GridDelegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "GridEditors.h"

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                    const QModelIndex& index) const {
    const GridEditorSetup setup = editorSetup ? editorSetup(index) : GridEditorSetup{};
    switch (setup.kind) {
        case GridEditorSetup::Spin: {
            auto* spin = new GridSpinBox(parent);
            spin->setFrame(false);
            spin->setRange(setup.minValue, setup.maxValue);
            if (setup.spinMaxLength > 0) spin->lineEdit()->setMaxLength(setup.spinMaxLength);
            return spin;
        }
        case GridEditorSetup::Combo: {
            auto* combo = new GridComboBox(parent);
            combo->addItems(setup.items);
            return combo;
        }
        case GridEditorSetup::Text: break;
    }
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    if (setup.maxEditLength > 0) edit->setMaxLength(setup.maxEditLength);
    return edit;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* spin = qobject_cast<GridSpinBox*>(editor))
        spin->setValue(spin->valueOf(text));
    else
        putText(editor, text);
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    QString text;
    std::optional<int> value;
    if (auto* spin = qobject_cast<GridSpinBox*>(editor)) {
        // Read the text rather than value(): QSpinBox would keep its last value for text it cannot take.
        value = spin->valueOf(spin->lineEdit()->text());
        text = QString::number(*value);
    } else if (auto* combo = qobject_cast<GridComboBox*>(editor)) {
        text = combo->text();
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        text = edit->text();
    } else {
        return;
    }
    model->setData(index, text, Qt::EditRole);
    if (onCommit) onCommit(index, text, value);
}

void GridDelegate::putText(QWidget* editor, const QString& text) {
    if (auto* spin = qobject_cast<GridSpinBox*>(editor))
        spin->lineEdit()->setText(text);
    else if (auto* combo = qobject_cast<GridComboBox*>(editor))
        combo->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(text);
}

void GridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.column() != 0) return;
    // The fixed column looks like a header and is never highlighted.
    option->backgroundBrush = option->palette.button();
    option->palette.setBrush(QPalette::Text, option->palette.buttonText());
    option->state &= ~QStyle::State_Selected;
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    if (!hasComboHint || !hasComboHint(index)) return;
    QStyleOption arrow;
    const int side = std::min(option.rect.height(), 12);
    arrow.rect = QRect(option.rect.right() - side - 2, option.rect.center().y() - side / 2, side, side);
    arrow.palette = option.palette;
    arrow.state = option.state & QStyle::State_Enabled;
    arrow.direction = option.direction;
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, option.widget);
}

bool GridDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                // Qt would commit Enter later from the event queue; the grid ends the edit at once, so that
                // its editing-done event follows the key that ended the edit.
                emit commitData(editor);
                emit closeEditor(editor, NoHint);
                return true;
            default: break;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
