/*
 * Watches the application's events and writes a JSON picture of its visible windows to a file,
 * replacing the previous one. StateProbe filters events on the application object: each event but
 * a timer's restarts Settle, which calls Write once things have been quiet, while Heartbeat calls
 * it at a steady pace. Write has snapshot gather the state afresh from the widgets, then adds the
 * counters the filter keeps. The helpers go from the window down to controls, grids, rows and
 * cells, and give rectangles in global coordinates, so a reader can aim a pointer at them.
 */
#include "app/StateProbe.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDrag>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>
#include <algorithm>

#include "ui/grid/StringGrid.h"

namespace {

// The quiet time before a settle snapshot: an event 50 ms after the last one starts the 80 ms
// over.
constexpr int SettleMs = 80;
// Heartbeat is not restarted by events, so snapshots keep coming about once a second even while a
// stream of events holds Settle back.
constexpr int HeartbeatMs = 1000;
// Bounds the entries written for one list, not the rows looked at.
constexpr int MostItemsOfAList = 200;

QJsonObject rectOf(const QRect& r) {
    return {{"x", r.x()}, {"y", r.y()}, {"w", r.width()}, {"h", r.height()}};
}

// The widget's own x and y are relative to its parent, hence the mapping of its top left corner.
QRect globalRect(const QWidget* w) { return {w->mapToGlobal(QPoint(0, 0)), w->size()}; }

// The caption as the title bar shows it: "[*]" is the modified mark, "[*][*]" a literal "[*]".
QString shownCaption(const QWidget* window) {
    QString title = window->windowTitle();
    // The pairs are parked as character 1 first, or the next line would take them for marks. With
    // a modified window "a[*][*]b[*]" becomes "a?b[*]" with ? for that character, then "a?b*", and
    // at last "a[*]b*".
    title.replace("[*][*]", QString(QChar(1)));
    title.replace("[*]", window->isWindowModified() ? "*" : "");
    title.replace(QChar(1), "[*]");
    return title;
}

// The walk begins at the widget itself, so a grid counts as inside too. controlsOf leaves all of
// these out because gridOf describes grids with their rows and editor.
bool insideGrid(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<const StringGrid*>(p)) return true;
    return false;
}

// The name of the widget or of its nearest named ancestor, so an editor reads as part of its grid.
QString namedAncestor(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (!p->objectName().isEmpty()) return p->objectName();
    return {};
}

// The entries that controlsOf gives each kind of control; the callers add what is special to
// theirs. "enabled" is false as well when an ancestor is disabled.
QJsonObject widgetBase(const char* kind, const QWidget* w) {
    QJsonObject o{{"kind", kind},
                  {"name", w->objectName()},
                  {"class", w->metaObject()->className()},
                  {"rect", rectOf(globalRect(w))},
                  {"enabled", w->isEnabled()},
                  {"focus", w->hasFocus()}};
    return o;
}

QJsonObject comboOf(const QComboBox* combo) {
    QJsonObject o = widgetBase("combo", combo);
    o["text"] = combo->currentText();
    o["count"] = combo->count();
    // How wide the entries are, against the room the box and its open list give them.
    // The list exists once the box was first opened (view() would make it).
    const QAbstractItemView* list = combo->findChild<QAbstractItemView*>();
    const QFontMetrics boxMetrics(combo->font());
    // The open list can have a font of its own, so the same entries are measured twice; until the
    // list exists the box's font stands in for it.
    const QFontMetrics listMetrics(list ? list->font() : combo->font());
    int widest = 0, widestInList = 0;
    for (int i = 0; i < combo->count(); ++i) {
        widest = std::max(widest, boxMetrics.horizontalAdvance(combo->itemText(i)));
        widestInList = std::max(widestInList, listMetrics.horizontalAdvance(combo->itemText(i)));
    }
    o["widestText"] = widest;
    o["widestTextInList"] = widestInList;
    o["currentTextWidth"] = boxMetrics.horizontalAdvance(combo->currentText());
    // The room the closed box gives the chosen entry's text, between its frame and its arrow.
    QStyleOptionComboBox option;
    // Built by hand because QComboBox keeps its initStyleOption protected. The style needs the
    // editable and frame flags to place the edit field, and the width it returns can be held
    // against currentTextWidth to see whether the chosen text fits.
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.subControls = QStyle::SC_All;
    o["textRoom"] = combo->style()
                        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                        .width();
    // False also for a box that was never opened. The two popup rectangles are present only while
    // the list is shown, so a reader must check this first.
    o["popupOpen"] = list && list->isVisible();
    if (list && list->isVisible()) {
        o["popupRect"] = rectOf(globalRect(list));
        o["popupViewport"] = rectOf(globalRect(list->viewport()));
    }
    return o;
}

QJsonArray visibleItems(const QAbstractItemView* view) {
    QJsonArray items;
    const QAbstractItemModel* model = view->model();
    if (!model) return items;
    const QModelIndex root = view->rootIndex();
    const QRect area = view->viewport()->rect();
    for (int row = 0; row < model->rowCount(root) && items.size() < MostItemsOfAList; ++row) {
        const QModelIndex index = model->index(row, 0, root);
        const QRect r = view->visualRect(index);
        // visualRect is in viewport coordinates, so it can be tested against the area directly.
        // Rows scrolled out are skipped rather than ending the loop, and the search goes on to the
        // model's end unless the limit is reached.
        if (!r.isValid() || !r.intersects(area)) continue;
        items.append(
            QJsonObject{{"row", row},
                        {"text", index.data().toString()},
                        {"rect", rectOf({view->viewport()->mapToGlobal(r.topLeft()), r.size()})},
                        {"selected", view->selectionModel() && view->selectionModel()->isSelected(index)}});
    }
    return items;
}

// The buttons, fields, boxes, labels, lists and tabs of a window, as far as they are shown.
QJsonArray controlsOf(const QWidget* window) {
    QJsonArray controls;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        // findChildren also goes into dialogs that are children of this window; those are windows
        // of their own and get their controls listed there.
        if (w->window() != window || !w->isVisible() || insideGrid(w)) continue;
        // The first matching class decides, so a control is listed once, and a widget of none of
        // these classes is left out.
        if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
            QJsonObject o = widgetBase("button", b);
            o["text"] = b->text();
            o["checkable"] = b->isCheckable();
            o["checked"] = b->isChecked();
            // Only push buttons have a default state, so the key is missing for check boxes and
            // the like.
            if (auto* p = qobject_cast<const QPushButton*>(b)) o["default"] = p->isDefault();
            controls.append(o);
        } else if (auto* e = qobject_cast<const QLineEdit*>(w)) {
            // The field inside a spin box or an editable combo box is part of that control, whose
            // own entry already carries the text.
            if (qobject_cast<const QAbstractSpinBox*>(w->parentWidget()) ||
                qobject_cast<const QComboBox*>(w->parentWidget()))
                continue;
            QJsonObject o = widgetBase("lineedit", e);
            o["text"] = e->text();
            controls.append(o);
        } else if (auto* c = qobject_cast<const QComboBox*>(w)) {
            controls.append(comboOf(c));
        } else if (auto* s = qobject_cast<const QAbstractSpinBox*>(w)) {
            QJsonObject o = widgetBase("spinbox", s);
            o["text"] = s->text();
            controls.append(o);
        } else if (auto* l = qobject_cast<const QLabel*>(w)) {
            if (l->text().isEmpty()) continue;
            QJsonObject o = widgetBase("label", l);
            o["text"] = l->text();
            controls.append(o);
        } else if (auto* v = qobject_cast<const QAbstractItemView*>(w)) {
            QJsonObject o = widgetBase("list", v);
            // Without a current entry the index is invalid, its data is empty, and this becomes an
            // empty string.
            o["current"] = v->currentIndex().data().toString();
            o["items"] = visibleItems(v);
            controls.append(o);
        } else if (auto* t = qobject_cast<const QTabBar*>(w)) {
            QJsonObject o = widgetBase("tabs", t);
            QJsonArray tabs;
            for (int i = 0; i < t->count(); ++i) {
                // Hidden tabs are left out but the others keep their index, so "current" refers to
                // the "index" entry and not to the place in the array: with tab 1 hidden the array
                // holds 0 and 2.
                if (!t->isTabVisible(i)) continue;
                const QRect r = t->tabRect(i);
                tabs.append(QJsonObject{{"index", i},
                                        {"text", t->tabText(i)},
                                        {"rect", rectOf({t->mapToGlobal(r.topLeft()), r.size()})}});
            }
            o["tabs"] = tabs;
            o["current"] = t->currentIndex();
            controls.append(o);
        } else if (auto* m = qobject_cast<const QMenuBar*>(w)) {
            QJsonObject o = widgetBase("menubar", m);
            QJsonArray menus;
            for (QAction* a : m->actions()) {
                const QRect r = m->actionGeometry(a);
                menus.append(QJsonObject{{"text", a->text()},
                                         {"rect", rectOf({m->mapToGlobal(r.topLeft()), r.size()})}});
            }
            o["menus"] = menus;
            controls.append(o);
        }
    }
    return controls;
}

// Hidden actions take no room in the menu and are left out; separators stay, marked as such, so
// the order reads as on the screen.
QJsonArray menuActions(const QMenu* menu) {
    QJsonArray actions;
    for (QAction* a : menu->actions()) {
        if (!a->isVisible()) continue;
        const QRect r = menu->actionGeometry(a);
        actions.append(QJsonObject{{"text", a->text()},
                                   {"separator", a->isSeparator()},
                                   {"enabled", a->isEnabled()},
                                   {"checked", a->isChecked()},
                                   {"submenu", a->menu() != nullptr},
                                   {"rect", rectOf({menu->mapToGlobal(r.topLeft()), r.size()})}});
    }
    return actions;
}

// "rect" is the window without the frame the window manager draws, "frame" includes it. The winId
// is taken from the window handle, and is empty without one, because asking the widget for it
// would create a native window.
QJsonObject windowOf(const QWidget* w) {
    QJsonObject o{{"title", w->windowTitle()},
                  {"caption", shownCaption(w)},
                  {"class", w->metaObject()->className()},
                  {"name", w->objectName()},
                  {"rect", rectOf(w->geometry())},
                  {"frame", rectOf(w->frameGeometry())},
                  {"modal", w->isModal()},
                  {"active", w->isActiveWindow()},
                  {"popup", w->windowType() == Qt::Popup},
                  {"onTop", w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)},
                  {"winId", w->windowHandle() ? QString::number(w->windowHandle()->winId()) : QString()},
                  {"controls", controlsOf(w)}};
    if (auto* menu = qobject_cast<const QMenu*>(w)) o["actions"] = menuActions(menu);
    // A completer's list is a window of its own.
    if (auto* list = qobject_cast<const QAbstractItemView*>(w)) o["items"] = visibleItems(list);
    return o;
}

// Looks only at the current cell. A widget that is there but hidden counts as closed, and a closed
// editor gives just "open", without the other keys.
QJsonObject editorOf(const StringGrid* grid) {
    QWidget* editor = grid->indexWidget(grid->currentIndex());
    if (!editor || !editor->isVisible()) return {{"open", false}};
    QJsonObject o{{"open", true},
                  {"class", editor->metaObject()->className()},
                  {"rect", rectOf(globalRect(editor))},
                  {"focus", editor->hasFocus() || editor->isAncestorOf(QApplication::focusWidget())}};
    if (auto* e = qobject_cast<QLineEdit*>(editor)) o["text"] = e->text();
    if (auto* s = qobject_cast<QAbstractSpinBox*>(editor)) o["text"] = s->text();
    if (auto* c = qobject_cast<QComboBox*>(editor)) o["text"] = c->currentText();
    return o;
}

QJsonArray columnsOf(const QTableView* view) {
    QJsonArray columns;
    const QHeaderView* header = view->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        // Goes through the columns in the order shown, while "col" stays the model's number: if
        // column 2 was moved to the front, the first entry has col 2. Columns scrolled out of
        // sight are included, with an x outside the grid.
        const int col = header->logicalIndex(visual);
        if (header->isSectionHidden(col)) continue;
        const QPoint at = header->mapToGlobal(QPoint(header->sectionViewportPosition(col), 0));
        columns.append(QJsonObject{{"col", col},
                                   {"title", view->model()->headerData(col, Qt::Horizontal).toString()},
                                   {"x", at.x()},
                                   {"w", header->sectionSize(col)}});
    }
    return columns;
}

// Each row the body shows, with what the fixed column shows at the same height: a fixed column that does
// not follow the body's scrolling labels the rows with other numbers.
QJsonArray rowsOf(const StringGrid* grid) {
    QJsonArray rows;
    const QAbstractItemModel* model = grid->model();
    const QTableView* fixed = grid->FixedColumn();
    const QWidget* body = grid->viewport();
    const int first = grid->rowAt(0);
    // rowAt gives -1 when no row lies at the top edge, as in an empty grid.
    if (first < 0) return rows;
    for (int row = first; row < model->rowCount(); ++row) {
        const int y = grid->rowViewportPosition(row);
        // A row cut off at the bottom still counts. In a body 100 high with rows of 30, the first
        // at -10, the rows at -10, 20, 50 and 80 are written and the one at 110 ends the loop.
        if (y >= body->height()) break;
        const int h = grid->rowHeight(row);
        const QPoint mid = body->mapToGlobal(QPoint(0, y + h / 2));
        // Body and fixed column are separate viewports, so the row's middle goes through global
        // coordinates into the fixed one, 2 pixels in from its left edge. While the two scroll
        // together, "fixedRow" equals "row".
        const QModelIndex atFixed = fixed->indexAt(fixed->viewport()->mapFromGlobal(
            QPoint(fixed->viewport()->mapToGlobal(QPoint(2, 0)).x(), mid.y())));
        QJsonArray cells, checked;
        // Hidden columns are included, so a cell's place in "cells" is the "col" that columnsOf
        // gives. "checked" lists the numbers of the ticked columns; cells without a check state
        // have an invalid variant and are passed over.
        for (int col = 0; col < model->columnCount(); ++col) {
            const QModelIndex index = model->index(row, col);
            cells.append(index.data().toString());
            const QVariant state = index.data(Qt::CheckStateRole);
            if (state.isValid() && state.toInt() == Qt::Checked) checked.append(col);
        }
        rows.append(QJsonObject{{"row", row},
                                {"y", body->mapToGlobal(QPoint(0, y)).y()},
                                {"h", h},
                                {"body0", model->index(row, 0).data().toString()},
                                {"fixedRow", atFixed.isValid() ? atFixed.row() : -1},
                                {"fixed0", atFixed.isValid() ? atFixed.data().toString() : QString()},
                                {"cells", cells},
                                {"checked", checked}});
    }
    return rows;
}

QJsonObject gridOf(const StringGrid* grid) {
    const QTableView* fixed = grid->FixedColumn();
    QJsonArray selected;
    // Shifted down to the model's rows, which count from 0 like "currentRow": a 5 from
    // SelectedRows is written as 4.
    for (int row : grid->SelectedRows()) selected.append(row - 1);
    const QModelIndex current = grid->currentIndex();
    const QHeaderView* header = grid->horizontalHeader();
    // Reads the body and its fixed column side by side, "scroll" next to "fixedScroll", so a
    // reader can see them drift apart. "sortDescending" means something only when "sortColumn" is
    // not -1.
    return QJsonObject{{"name", grid->objectName()},
                       {"enabled", grid->isEnabled()},
                       {"focus", grid->hasFocus()},
                       {"rowCount", grid->model()->rowCount()},
                       {"body", rectOf(globalRect(grid->viewport()))},
                       {"fixed", fixed->isVisible() ? rectOf(globalRect(fixed->viewport())) : QJsonObject()},
                       {"header", rectOf(globalRect(header))},
                       {"columns", columnsOf(grid)},
                       {"sortColumn", header->isSortIndicatorShown() ? header->sortIndicatorSection() : -1},
                       {"sortDescending", header->sortIndicatorOrder() == Qt::DescendingOrder},
                       {"rows", rowsOf(grid)},
                       {"currentRow", current.isValid() ? current.row() : -1},
                       {"currentCol", current.isValid() ? current.column() : -1},
                       {"selected", selected},
                       {"scroll", grid->verticalScrollBar()->value()},
                       {"fixedScroll", fixed->verticalScrollBar()->value()},
                       {"scrollMax", grid->verticalScrollBar()->maximum()},
                       {"editor", editorOf(grid)}};
}

QJsonObject mainWindowOf(const QMainWindow* window) {
    QJsonObject o{{"caption", shownCaption(window)},
                  {"modified", window->isWindowModified()},
                  {"status", window->statusBar() ? window->statusBar()->currentMessage() : QString()}};
    if (auto* pages = window->findChild<QTabWidget*>()) {
        o["page"] = pages->currentIndex();
        o["pageText"] = pages->tabText(pages->currentIndex());
    }
    QJsonArray grids;
    // Grids on pages not in front are not visible and are left out, as are grids in dialogs that
    // belong to the window.
    for (const StringGrid* grid : window->findChildren<StringGrid*>())
        if (grid->window() == window && grid->isVisible()) grids.append(gridOf(grid));
    o["grids"] = grids;
    return o;
}

QJsonObject snapshot() {
    QJsonObject o;
    QJsonArray windows;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        windows.append(windowOf(w));
        // The key is absent while no main window is visible; if there were several, the last one
        // met would stay.
        if (auto* main = qobject_cast<const QMainWindow*>(w)) o["main"] = mainWindowOf(main);
    }
    o["windows"] = windows;
    const QWidget* focus = QApplication::focusWidget();
    // "within" helps where the focused widget has no name of its own, as a cell editor may not.
    // Without focus the object is empty.
    o["focus"] = focus ? QJsonObject{{"name", focus->objectName()},
                                     {"class", focus->metaObject()->className()},
                                     {"within", namedAncestor(focus)},
                                     {"window", focus->window()->windowTitle()}}
                       : QJsonObject();
    const QWidget* active = QApplication::activeWindow();
    o["activeWindow"] = active ? active->windowTitle() : QString();
    const QWidget* modal = QApplication::activeModalWidget();
    o["modalWindow"] = modal ? modal->windowTitle() : QString();
    o["popup"] = QApplication::activePopupWidget() != nullptr;
    // The buttons as a bit mask: left is 1, right is 2, both held together give 3.
    o["buttons"] = static_cast<int>(QGuiApplication::mouseButtons());
    // A drag runs from its start until shortly after its drop, when Qt deletes the QDrag.
    bool dragging = false;
    // Hidden top-level widgets are searched too, since the drag belongs to its source, wherever
    // that is.
    for (const QWidget* w : QApplication::topLevelWidgets()) dragging = dragging || w->findChild<QDrag*>();
    o["dragging"] = dragging;
    return o;
}

// Mouse moves are not in the list: they restart Settle like other events but do not raise Inputs.
bool isInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: return true;
        default: return false;
    }
}

}  // namespace

// The application must exist already: it becomes the probe's parent and deletes it. An empty
// variable counts as unset.
void StateProbe::StartFromEnvironment() {
    const QString path = qEnvironmentVariable("ORBITAX_PROBE");
    if (!path.isEmpty()) new StateProbe(path, qApp);
}

StateProbe::StateProbe(const QString& path, QObject* parent) : QObject(parent), Path(path) {
    // The clock has to run before the filter is installed, because eventFilter reads it.
    Clock.start();
    Settle.setSingleShot(true);
    Settle.setInterval(SettleMs);
    connect(&Settle, &QTimer::timeout, this, [this] { Write("settle"); });
    Heartbeat.setInterval(HeartbeatMs);
    connect(&Heartbeat, &QTimer::timeout, this, [this] { Write("heartbeat"); });
    Heartbeat.start();
    // Gives a first snapshot even if no event ever arrives to start the timer.
    Settle.start();
    // A filter on the application object sees the events of the objects in its thread, before they
    // do.
    qApp->installEventFilter(this);
}

bool StateProbe::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // The probe's own timers tick through this filter as well; counting them as activity would
    // disturb the quiet time being measured.
    if (type == QEvent::Timer) return false;
    // One count per event that reached a window, or per shortcut, which takes its key press instead.
    if ((watched->isWindowType() && isInput(type)) || type == QEvent::Shortcut) ++Inputs;
    LastEventMs = Clock.elapsed();
    Settle.start();
    // False lets the event go on to its receiver; true would swallow it and change how the editor
    // behaves.
    return false;
}

void StateProbe::Write(const char* reason) {
    QJsonObject o = snapshot();
    // Counted before the file is opened, so a write that fails leaves a gap: after 6 a reader may
    // find 8.
    o["seq"] = ++Sequence;
    o["reason"] = reason;
    o["inputs"] = Inputs;
    o["time"] = QDateTime::currentMSecsSinceEpoch() / 1000.0;
    // With the last event at 5000 and the clock at 5080 this is 80. It uses the steady clock, so a
    // change of the system time, which "time" follows, does not touch it.
    o["quietMs"] = Clock.elapsed() - LastEventMs;
    o["pid"] = QCoreApplication::applicationPid();
    // QSaveFile writes to a temporary file that commit puts in place of the old one, so a reader
    // finds either the previous snapshot or the whole new one, not half of it.
    QSaveFile file(Path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(QJsonDocument(o).toJson(QJsonDocument::Compact));
    file.commit();
}
