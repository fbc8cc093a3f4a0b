#include "GridDelegate.h"

#include <QApplication>
#include <QHash>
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
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (!paintPlainText(painter, opt)) QStyledItemDelegate::paint(painter, option, index);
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

namespace {

// Texts laid out for one font, shared by the grids.
struct LaidOutTexts {
    QHash<QString, QStaticText> texts;
    QFont font;
};

LaidOutTexts& laidOutTexts() {
    static LaidOutTexts cache;
    return cache;
}

}  // namespace

void GridDelegate::ForgetLaidOutTexts() { laidOutTexts().texts.clear(); }

// The style lays a cell's text out anew on every paint, which is most of a grid's repaint; the texts of a
// grid repeat (numbers, "H", "V"), so each is laid out once.
const QStaticText& GridDelegate::laidOut(const QString& text, const QFont& font) {
    LaidOutTexts& cache = laidOutTexts();
    if (font != cache.font || cache.texts.size() > 20000) {
        cache.texts.clear();
        cache.font = font;
    }
    auto it = cache.texts.find(text);
    if (it == cache.texts.end()) {
        QStaticText staticText(text);
        staticText.setTextFormat(Qt::PlainText);
        staticText.setPerformanceHint(QStaticText::AggressiveCaching);
        staticText.prepare(QTransform(), font);
        it = cache.texts.insert(text, staticText);
    }
    return *it;
}

bool GridDelegate::paintPlainText(QPainter* painter, const QStyleOptionViewItem& opt) const {
    if ((opt.features & (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration)) ||
        (opt.state & QStyle::State_HasFocus) || opt.text.contains(u'\n'))
        return false;
    const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, opt.widget) + 1;
    const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);
    const QStaticText& text = laidOut(opt.text, opt.font);
    const QSizeF size = text.size();
    if (size.width() > textRect.width()) return false;  // the style elides it

    const bool selected = opt.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (opt.state & QStyle::State_Active) ? QPalette::Active
                                                                            : QPalette::Inactive;
    if (selected)
        painter->fillRect(opt.rect, opt.palette.brush(group, QPalette::Highlight));
    else if (opt.backgroundBrush.style() != Qt::NoBrush)
        painter->fillRect(opt.rect, opt.backgroundBrush);
    if (opt.text.isEmpty()) return true;

    const QRect place = QStyle::alignedRect(opt.direction, opt.displayAlignment, size.toSize(), textRect);
    const QPen pen = painter->pen();
    painter->setPen(opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(opt.font);
    painter->drawStaticText(place.topLeft(), text);
    painter->setPen(pen);
    return true;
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
