/*
 * Creates the editors of a grid's cells, carries text between editor and model, and paints what
 * Qt's default does not: centred check boxes, a drop-down hint and a header-like first column. Its
 * owner steers it through callbacks: editorSetup chooses the editor, onNote receives hints, and
 * onCommit follows a store. A callback that is not set is skipped. Painting and mouse handling
 * both take the box's place from checkBoxRect, so a click counts where the box is drawn.
 */
#include "GridDelegate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "GridEditors.h"
#include "NameEditing.h"

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                    const QModelIndex& index) const {
    const GridEditorSetup setup = editorSetup ? editorSetup(index) : GridEditorSetup{};
    switch (setup.kind) {
        case GridEditorSetup::Spin: {
            auto* spin = new GridSpinBox(parent);
            spin->setFrame(false);
            spin->setRange(setup.minValue, setup.maxValue);
            // Zero or less leaves the editor's own length limit in place.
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
    // The hint may come after rows have shifted, so the callback keeps a persistent index, which
    // follows its cell.
    if (setup.latin1Only)
        makeLatin1NameEdit(edit, [this, cell = QPersistentModelIndex(index)](const QString& hint) {
            if (onNote) onNote(cell, hint);
        });
    return edit;
}

// A spin box gets its number through valueOf, the same conversion used on commit; other editors
// take the text as it is.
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
        const QString typed = spin->lineEdit()->text();
        value = spin->valueOf(typed);
        // The model gets the number valueOf made of the typed text, not the text itself; clampNote
        // supplies the message to show about it, if there is one.
        text = QString::number(*value);
        const QString note = spin->clampNote(typed);
        if (!note.isEmpty() && onNote) onNote(index, note);
    } else if (auto* combo = qobject_cast<GridComboBox*>(editor)) {
        text = combo->text();
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        text = edit->text();
    } else {
        // An editor of another kind stores nothing and reports no commit.
        return;
    }
    model->setData(index, text, Qt::EditRole);
    // Runs after the store whatever setData returned, so the handler is called even if the model
    // refused the text. The value is set only for spin boxes.
    if (onCommit) onCommit(index, text, value);
}

// Writes the text straight into a spin box's line edit, without the valueOf conversion that
// setEditorData applies.
void GridDelegate::putText(QWidget* editor, const QString& text) {
    if (auto* spin = qobject_cast<GridSpinBox*>(editor))
        spin->lineEdit()->setText(text);
    else if (auto* combo = qobject_cast<GridComboBox*>(editor))
        combo->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(text);
}

void GridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    // The base fills the option from the model and could overwrite the brushes set below, so it
    // goes first.
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.column() != 0) return;
    // The fixed column looks like a header and is never highlighted.
    option->backgroundBrush = option->palette.button();
    option->palette.setBrush(QPalette::Text, option->palette.buttonText());
    option->state &= ~QStyle::State_Selected;
}

namespace {

// The drop-down hint's side, and the room it takes at the cell's right.
int hintSide(const QRect& cell) { return std::min(cell.height(), 12); }
// A cell 20 pixels high gets a 12-pixel hint and 16 pixels of room; one 10 high gets 10 and 14.
int hintRoom(const QRect& cell) { return hintSide(cell) + 4; }

// A cell that has both a check state and text is left to Qt's usual painting and mouse handling.
bool isCheckOnly(const QModelIndex& index) {
    return index.data(Qt::CheckStateRole).isValid() && index.data(Qt::DisplayRole).toString().isEmpty();
}

}  // namespace

QRect GridDelegate::checkBoxRect(const QStyleOptionViewItem& option, const QModelIndex& index) {
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    const QSize box(style->pixelMetric(QStyle::PM_IndicatorWidth, &option, option.widget),
                    style->pixelMetric(QStyle::PM_IndicatorHeight, &option, option.widget));
    const QVariant align = index.data(Qt::TextAlignmentRole);
    const Qt::Alignment alignment =
        align.isValid() ? Qt::Alignment(align.toInt()) : Qt::Alignment(Qt::AlignHCenter | Qt::AlignBottom);
    // The cell is trimmed by one pixel at the top and two at the bottom, so a bottom-aligned box
    // does not touch the grid line.
    return QStyle::alignedRect(option.direction, alignment, box, option.rect.adjusted(0, 1, 0, -2));
}

void GridDelegate::paintCheckBox(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    // Without this the style would draw a second box at its own place in the cell.
    opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);  // background, focus
    QStyleOptionViewItem box = opt;
    box.rect = checkBoxRect(option, index);
    box.state &= ~QStyle::State_HasFocus;
    // A partly checked state is drawn as unchecked.
    box.state |= index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, opt.widget);
}

bool GridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                               const QModelIndex& index) {
    if (!isCheckOnly(index)) return QStyledItemDelegate::editorEvent(event, model, option, index);
    // Qt finds the box at the cell's left; here it is where it is drawn.
    QStyleOptionViewItem at = option;
    // Only the rectangle changes, so Qt's own rules for toggling by mouse or key still apply.
    at.rect = checkBoxRect(option, index);
    return QStyledItemDelegate::editorEvent(event, model, at, index);
}

void GridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    // A drop-down list shows its whole choice even where the column is narrower than the box needs.
    if (auto* combo = qobject_cast<GridComboBox*>(editor)) {
        QRect r = editor->geometry();
        // The box is only ever widened; in a wide column it keeps the cell's width.
        if (r.width() < combo->sizeHint().width()) r.setWidth(combo->sizeHint().width());
        editor->setGeometry(r);
    }
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    if (isCheckOnly(index)) {
        paintCheckBox(painter, option, index);
        return;
    }
    const bool hint = hasComboHint && hasComboHint(index);
    if (!hint) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The text is centred in the room left of the hint, so the two never overlap.
    QStyleOptionViewItem opt = option;
    // The base paint is bypassed here, so the option must be filled from the model first.
    initStyleOption(&opt, index);
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, opt.widget);
    QStyleOptionViewItem textOpt = opt;
    textOpt.rect.adjust(0, 0, -hintRoom(option.rect), 0);
    // The background already covers the full cell. The text pass drops the brush, and also the
    // focus state, which would otherwise outline only the narrowed part.
    textOpt.backgroundBrush = Qt::NoBrush;
    textOpt.state &= ~QStyle::State_HasFocus;
    style->drawControl(QStyle::CE_ItemViewItem, &textOpt, painter, opt.widget);
    if (opt.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies just the base part that both option types share, such as state, palette and
        // direction.
        focus.QStyleOption::operator=(opt);
        focus.rect = opt.rect;
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, opt.widget);
    }
    QStyleOption arrow;
    const int side = hintSide(option.rect);
    // With the cell's right edge at 99 and a side of 12, the arrow covers 85 to 96, while the
    // text's rectangle ends at 83.
    arrow.rect = QRect(option.rect.right() - side - 2, option.rect.center().y() - side / 2, side, side);
    arrow.palette = option.palette;
    // Only the enabled state is passed on, so the arrow can look disabled but takes no selected or
    // focused look.
    arrow.state = option.state & QStyle::State_Enabled;
    arrow.direction = option.direction;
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
                // The commit comes first because closing gives up the editor and its text. NoHint
                // keeps Tab and Backtab from opening an editor in a neighbouring cell, as the base
                // class would ask for.
                emit closeEditor(editor, NoHint);
                return true;
            default: break;
        }
    }
    // Other keys, Escape among them, and events such as loss of focus keep Qt's behaviour.
    return QStyledItemDelegate::eventFilter(object, event);
}
