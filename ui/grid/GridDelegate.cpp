/*
 * Edits and paints the cells of a grid. An edit runs from createEditor, which builds what
 * editorSetup asks for, through setEditorData to setModelData, which hands the text to the model
 * and then tells onCommit. Painting takes one of three paths, for a lone check box, a cell with a
 * drop-down hint, or any other cell; each first tries paintPlainText, which draws from a cache of
 * laid-out texts, and falls back to the style when that declines. The cache is one for all
 * delegates, and checkBoxRect serves both drawing and clicking, so the box reacts where it is
 * seen.
 */
#include "ui/grid/GridDelegate.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "ui/grid/GridEditors.h"
#include "ui/grid/NameEditing.h"

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                    const QModelIndex& index) const {
    const GridEditorSetup setup = editorSetup ? editorSetup(index) : GridEditorSetup{};
    switch (setup.kind) {
        case GridEditorSetup::Spin: {
            auto* spin = new GridSpinBox(parent);
            spin->setFrame(false);
            spin->setRange(setup.minValue, setup.maxValue);
            // Limits the characters typed, which the range alone does not; 0 leaves the line
            // edit's own limit.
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
    // The callback can run long after this call, when rows may have moved, so it keeps a
    // persistent index; a plain QModelIndex must not be stored.
    if (setup.latin1Only)
        makeLatin1NameEdit(edit, [this, cell = QPersistentModelIndex(index)](const QString& hint) {
            if (onNote) onNote(cell, hint);
        });
    return edit;
}

// A spin box takes a number, so the cell's text goes through valueOf, the same reading that
// setModelData uses on the way back.
void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* spin = qobject_cast<GridSpinBox*>(editor))
        spin->setValue(spin->valueOf(text));
    else
        putText(editor, text);
}

// Only a spin box fills value; for the other editors onCommit gets it empty. An unknown editor, or
// a line edit that held only refused characters, returns early, so neither the model nor onCommit
// hears of it.
void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    QString text;
    std::optional<int> value;
    if (auto* spin = qobject_cast<GridSpinBox*>(editor)) {
        // Read the text rather than value(): QSpinBox would keep its last value for text it cannot take.
        const QString typed = spin->lineEdit()->text();
        value = spin->valueOf(typed);
        text = QString::number(*value);
        const QString note = spin->clampNote(typed);
        if (!note.isEmpty() && onNote) onNote(index, note);
    } else if (auto* combo = qobject_cast<GridComboBox*>(editor)) {
        text = combo->text();
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        text = edit->text();
        // Only characters a name cannot hold were typed over it: the name stays, rather than becoming blank.
        if (holdsOnlyRefusedTyping(edit)) return;
    } else {
        return;
    }
    // The model comes first, so onCommit finds it already asked to store. The result of setData is
    // not looked at: onCommit runs also when the model refuses the text.
    model->setData(index, text, Qt::EditRole);
    if (onCommit) onCommit(index, text, value);
}

// Puts the text in as it is, with no reading or clamping even for a spin box; its range applies
// when setModelData reads the text.
void GridDelegate::putText(QWidget* editor, const QString& text) {
    if (auto* spin = qobject_cast<GridSpinBox*>(editor))
        spin->lineEdit()->setText(text);
    else if (auto* combo = qobject_cast<GridComboBox*>(editor))
        combo->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(text);
}

// The paint paths and, through Qt's base class, its own painting all call this, so column 0 looks
// the same on each. Clearing State_Selected also keeps paintPlainText from filling the cell with
// the highlight colour.
void GridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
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
// A row 21 high gives a side of 12 and a room of 16; a row 10 high gives 10 and 14.
int hintRoom(const QRect& cell) { return hintSide(cell) + 4; }

// A cell with a check state and a text is not meant: it keeps Qt's own layout, with the box beside
// the text.
bool isCheckOnly(const QModelIndex& index) {
    return index.data(Qt::CheckStateRole).isValid() && index.data(Qt::DisplayRole).toString().isEmpty();
}

}  // namespace

// The box keeps clear of the cell's edges by 1 pixel above and 2 below. In a cell 21 high, a box
// 13 high aligned to the bottom lies at 6 to 18, with the cell's last line at 20. A cell without
// an alignment of its own gets centre and bottom.
QRect GridDelegate::checkBoxRect(const QStyleOptionViewItem& option, const QModelIndex& index) {
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    const QSize box(style->pixelMetric(QStyle::PM_IndicatorWidth, &option, option.widget),
                    style->pixelMetric(QStyle::PM_IndicatorHeight, &option, option.widget));
    const QVariant align = index.data(Qt::TextAlignmentRole);
    const Qt::Alignment alignment =
        align.isValid() ? Qt::Alignment(align.toInt()) : Qt::Alignment(Qt::AlignHCenter | Qt::AlignBottom);
    return QStyle::alignedRect(option.direction, alignment, box, option.rect.adjusted(0, 1, 0, -2));
}

void GridDelegate::paintCheckBox(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    // initStyleOption sets this flag because the cell has a check state. Left on, the style would
    // draw a second box in its own place, and paintPlainText would decline the cell.
    opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    if (!paintPlainText(painter, opt))
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);  // background, focus
    QStyleOptionViewItem box = opt;
    box.rect = checkBoxRect(option, index);
    // The focus frame was drawn with the cell above; kept here, it could appear round the box as
    // well.
    box.state &= ~QStyle::State_HasFocus;
    // Only Qt::Checked shows as on; a partly checked state is drawn as off.
    box.state |= index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, opt.widget);
}

// Only the rectangle is changed. Whether a click or key toggles the box, and the write to the
// model, stay with Qt.
bool GridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                               const QModelIndex& index) {
    if (!isCheckOnly(index)) return QStyledItemDelegate::editorEvent(event, model, option, index);
    // Qt finds the box at the cell's left; here it is where it is drawn.
    QStyleOptionViewItem at = option;
    at.rect = checkBoxRect(option, index);
    return QStyledItemDelegate::editorEvent(event, model, at, index);
}

void GridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    // A drop-down list shows its whole choice even where the column is narrower than the box needs.
    if (auto* combo = qobject_cast<GridComboBox*>(editor)) {
        QRect r = editor->geometry();
        // The left edge stays, so the list grows to the right over the next cells. It is never
        // made narrower than the cell.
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
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // The base class gets the untouched option, because it calls initStyleOption on its own
        // copy.
        if (!paintPlainText(painter, opt)) QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The text is centred in the room left of the hint, so the two never overlap.
    QStyleOptionViewItem opt = option;
    // The layers go from back to front: the panel over the whole cell, the text in the narrower
    // rectangle, the focus frame, then the arrow.
    initStyleOption(&opt, index);
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, opt.widget);
    QStyleOptionViewItem textOpt = opt;
    textOpt.rect.adjust(0, 0, -hintRoom(option.rect), 0);
    // The panel has already painted the background, and the frame is drawn later round the whole
    // cell rather than round the text. Without the focus flag, paintPlainText can also take a
    // focused cell, which it would otherwise decline.
    textOpt.backgroundBrush = Qt::NoBrush;
    textOpt.state &= ~QStyle::State_HasFocus;
    if (!paintPlainText(painter, textOpt))
        style->drawControl(QStyle::CE_ItemViewItem, &textOpt, painter, opt.widget);
    if (opt.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(opt);
        focus.rect = opt.rect;
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, opt.widget);
    }
    QStyleOption arrow;
    const int side = hintSide(option.rect);
    // In a cell spanning x 0 to 99 and 21 high, the arrow covers 85 to 96, while the text's
    // rectangle ends at 83.
    arrow.rect = QRect(option.rect.right() - side - 2, option.rect.center().y() - side / 2, side, side);
    arrow.palette = option.palette;
    arrow.state = option.state & QStyle::State_Enabled;
    arrow.direction = option.direction;
    style->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, option.widget);
}

namespace {

// Texts laid out for one font, shared by the grids.
struct LaidOutTexts {
    QHash<QString, QStaticText> texts;
    // The font of all entries in texts, which have only the text as their key; laidOut empties the
    // cache when another font comes.
    QFont font;
};

LaidOutTexts& laidOutTexts() {
    static LaidOutTexts cache;
    return cache;
}

}  // namespace

// Needed where the layouts must go though the font compares equal, since laidOut would then keep
// them.
void GridDelegate::ForgetLaidOutTexts() { laidOutTexts().texts.clear(); }

// The style lays a cell's text out anew on every paint, which is most of a grid's repaint; the texts of a
// grid repeat (numbers, "H", "V"), so each is laid out once.
const QStaticText& GridDelegate::laidOut(const QString& text, const QFont& font) {
    // The returned reference points into the hash, so use it before the next call, which may
    // insert or clear.
    LaidOutTexts& cache = laidOutTexts();
    // The size is checked before the insertion, so the cache reaches 20001 texts at most and the
    // next call starts it afresh. Grids that alternate between two fonts would empty it at each
    // change.
    if (font != cache.font || cache.texts.size() > 20000) {
        cache.texts.clear();
        cache.font = font;
    }
    auto it = cache.texts.find(text);
    if (it == cache.texts.end()) {
        QStaticText staticText(text);
        staticText.setTextFormat(Qt::PlainText);
        staticText.setPerformanceHint(QStaticText::AggressiveCaching);
        // Lays the text out for this font now, so that the caller can read its size before
        // drawing.
        staticText.prepare(QTransform(), font);
        it = cache.texts.insert(text, staticText);
    }
    return *it;
}

// Returns false only before anything is drawn, so the caller can then paint the whole cell through
// the style; true means background and text are done. It declines check boxes, icons, focus
// frames, line breaks and texts too wide for the cell.
bool GridDelegate::paintPlainText(QPainter* painter, const QStyleOptionViewItem& opt) const {
    if ((opt.features & (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration)) ||
        (opt.state & QStyle::State_HasFocus) || opt.text.contains(u'\n'))
        return false;
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    // The same inset that Qt's common style leaves beside an item's text, so a text does not shift
    // when a cell changes between the two ways of painting.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, opt.widget) + 1;
    const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);
    const QStaticText& text = laidOut(opt.text, opt.font);
    const QSizeF size = text.size();
    if (size.width() > textRect.width()) return false;  // the style elides it

    const bool selected = opt.state & QStyle::State_Selected;
    // Disabled wins over active, so a disabled cell looks the same whether or not its window has
    // the focus.
    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (opt.state & QStyle::State_Active) ? QPalette::Active
                                                                            : QPalette::Inactive;
    if (selected)
        painter->fillRect(opt.rect, opt.palette.brush(group, QPalette::Highlight));
    else if (opt.backgroundBrush.style() != Qt::NoBrush)
        painter->fillRect(opt.rect, opt.backgroundBrush);
    // An empty cell is finished once its background is filled; returning false would have the
    // style paint it again.
    if (opt.text.isEmpty()) return true;

    const QRect place = QStyle::alignedRect(opt.direction, opt.displayAlignment, size.toSize(), textRect);
    // The painter is shared with the cells drawn after this one, so its pen is put back below.
    const QPen pen = painter->pen();
    painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(opt.font);
    painter->drawStaticText(place.topLeft(), text);
    painter->setPen(pen);
    return true;
}

// Handles only the keys that end an edit; the rest goes to Qt.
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
                // The commit must come before this, because closing lets the view dispose of the
                // editor whose text is being read. NoHint keeps Tab from opening an editor in the
                // next cell, and returning true keeps the key from being handled a second time.
                emit closeEditor(editor, NoHint);
                return true;
            default: break;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
