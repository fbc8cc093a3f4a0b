"""The grid and the keyboard as only a real X server shows them: drags onto either column, the fixed
column's scrolling, a message above the always-on-top "Move to", page keys and the context-menu key from a
grid, and Ctrl+Y with a cell editor open."""

from actions import (CHANNELS, FAVOURITES, SATELLITES, caption_names, context_menu, choose_in_menu,
                     dialog_shown, expect, grid, press_button, save, show_page, type_into_cell)
from scenarios_main import tv_names
from suite import scenario

# --- Dragging rows: a drop anywhere on the grid moves the row, or the highlighted block ---------------


def place(g, model_row, column):
    """Where a press or a drop goes: the row's cell in the fixed "Ch" column or in the body's Name."""
    return g.fixed_centre(model_row) if column == "Ch" else g.cell_centre(model_row, "Name")


def dragged(ctx, rows, by, onto):
    """Drags the rows (one, or a highlighted block) by the first one's cell in column `by` and drops it
    on the lower half of the fifth row's cell in column `onto`; the file must hold the new order."""
    path = ctx.files.demo()
    ed = ctx.open(path)
    before = tv_names(ctx, path)
    g = grid(ed)
    if len(rows) > 1:
        ed.click(g.cell_centre(rows[0], "Name"))
        ed.click(g.cell_centre(rows[-1], "Name"), mods=("shift",))
        ed.wait(lambda s: s.grid("ChannelGrid")["selected"] == rows, "rows %s to be highlighted" % rows)
    drop_row = 5
    drop = place(g, drop_row, onto)
    target = g.row(drop_row)
    ed.drag(place(g, rows[0], by), (drop[0], target["y"] + target["h"] * 3 // 4))
    moved = [before[r] for r in rows]
    rest = [n for i, n in enumerate(before) if i not in rows]
    at = drop_row + 1 - len(rows)
    expected = rest[:at] + moved + rest[at:]
    s = ed.snap()
    shown = s.grid("ChannelGrid").texts("Name")[:8]
    expect(shown == expected[:8] and s.modified,
           "after dragging %s by %s onto %s the grid shows %s, expected %s (caption %r)"
           % ([r + 1 for r in rows], by, onto, shown, expected[:8], s.caption))
    save(ed)
    expect(tv_names(ctx, path) == expected, "the saved order is not the dragged one")


DRAGS = [
    # (rows, pressed on, dropped on)
    ([1], "Name", "Name"),
    ([1], "Ch", "Name"),
    ([1], "Ch", "Ch"),  # issue 16, item 1
    ([1], "Name", "Ch"),  # item 1: the fixed column refused drops from the grid
    ([1, 2], "Ch", "Ch"),  # item 1: a highlighted block
]


def drag_scenario(rows, by, onto):
    def run(ctx):
        dragged(ctx, rows, by, onto)
    block = "block_of_%d_rows" % len(rows) if len(rows) > 1 else "row"
    run.__name__ = "dragging_a_%s_by_%s_onto_%s_moves_it" % (block, by.lower(), onto.lower())
    return run


for case in DRAGS:
    scenario(drag_scenario(*case))


# --- The fixed column follows the body's scrolling ----------------------------------------------------


def labels_match(g):
    """Every row shown is labelled by the fixed column with its own number."""
    return all(r["fixedRow"] == r["row"] and r["fixed0"] == r["body0"] for r in g.fully_shown_rows())


@scenario
def ch_column_follows_the_rows_when_the_find_bar_closes(ctx):
    ed = ctx.open(ctx.files.demo())
    ed.key("ctrl+f")
    ed.wait(lambda s: s["focus"].get("within") == "ChannelFindBar", "the find field to take the focus")
    ed.type("news")
    s = ed.wait(lambda s: s.grid("ChannelGrid")["rowCount"] < 40, "the find to narrow the rows")
    low = s.grid("ChannelGrid").fully_shown_rows()[-1]
    channel = low["body0"]
    ed.click(s.grid("ChannelGrid").cell_centre(low["row"], "Name"))
    ed.key("Escape")
    s = ed.wait(lambda s: s.grid("ChannelGrid")["rowCount"] > 100, "the find bar to close")
    g = s.grid("ChannelGrid")
    current = [r for r in g.fully_shown_rows() if r["row"] == g["currentRow"]]
    expect(current and current[0]["body0"] == channel,
           "the row clicked (channel %s) is not the current row in view" % channel)
    wrong = [(r["body0"], r["fixed0"]) for r in g.fully_shown_rows() if r["fixed0"] != r["body0"]]
    expect(labels_match(g) and g["scroll"] == g["fixedScroll"],
           "the Ch column labels channels with other numbers (channel, label): %s; scrolled %d, Ch %d"
           % (wrong[:4], g["scroll"], g["fixedScroll"]))


# --- A dialog's message shows above the dialog --------------------------------------------------------


@scenario
def move_to_message_shows_above_the_dialog(ctx):
    ed = ctx.open(ctx.files.demo())
    g = grid(ed)
    menu = context_menu(ed, g.cell_centre(3, "Name"))
    choose_in_menu(ed, menu, "Move Channel")
    _, move_to = dialog_shown(ed, cls="TMoveToForm")
    ed.type("abc")
    s = ed.wait(lambda s: s.window(cls="TMoveToForm").button("Move")["enabled"], "Move to be enabled")
    press_button(ed, s.window(cls="TMoveToForm"), "Move")
    s = ed.wait(lambda s: s.window(cls="QMessageBox") is not None, "the message about abc")
    box, dialog = s.window(cls="QMessageBox"), s.window(cls="TMoveToForm")
    expect(dialog is not None, "the Move to dialog closed")
    order = ctx.x.stacking()
    box_id, dialog_id = int(box["winId"]), int(dialog["winId"])
    expect(box_id in order and dialog_id in order, "the window manager does not list both windows")
    expect(order.index(box_id) > order.index(dialog_id),
           "the message is stacked beneath the Move to dialog")
    # Its OK takes a click where the user sees it.
    press_button(ed, box, "OK")
    ed.wait(lambda s: s.window(cls="QMessageBox") is None, "the message to close after OK", timeout=5)


# --- Page keys and the context-menu key from a grid ---------------------------------------------------

PAGE_TEXTS = {CHANNELS: "Channels", SATELLITES: "Satellite Transponders", FAVOURITES: "Favorites"}
GRIDS = {CHANNELS: "ChannelGrid", SATELLITES: "TransponderGrid", FAVOURITES: "FavListGrid"}
GRID_WORDS = {CHANNELS: "channel_grid", SATELLITES: "transponder_grid", FAVOURITES: "favourite_list_grid"}


def focus_grid(ed, page):
    """Shows the page and clicks a cell of its grid, which then has the keyboard."""
    if page != CHANNELS:
        show_page(ed, PAGE_TEXTS[page])
    name = GRIDS[page]
    g = grid(ed, name)
    column = g["columns"][1]["title"]
    ed.click(g.cell_centre(1, column))
    return ed.wait(lambda s: s["focus"].get("name") == name, "the %s to have the focus" % name)


def page_key_scenario(start, key, expected):
    def run(ctx):
        ed = ctx.open(ctx.files.demo())
        focus_grid(ed, start)
        ed.key(key)
        s = ed.snap()
        expect(s.page == expected, "%s in the %s grid shows %r, not %r" % (
            key, PAGE_TEXTS[start], s.main.get("pageText"), PAGE_TEXTS[expected]))
    run.__name__ = "%s_in_the_%s_shows_%s" % (key.replace("+", "_").lower(), GRID_WORDS[start],
                                               PAGE_TEXTS[expected].replace(" ", "_").lower())
    return run


for case in [(CHANNELS, "ctrl+Tab", SATELLITES),
             (CHANNELS, "ctrl+Next", SATELLITES),
             (SATELLITES, "ctrl+Prior", CHANNELS),
             (FAVOURITES, "ctrl+Prior", SATELLITES)]:  # the hidden page between them is passed over
    scenario(page_key_scenario(*case))


def menu_key_scenario(page, entry):
    def run(ctx):
        ed = ctx.open(ctx.files.demo())
        focus_grid(ed, page)
        ed.key("shift+F10")
        s = ed.snap()
        menu = s.menu()
        expect(menu is not None and menu.action(entry) is not None,
               "Shift+F10 in the %s opens no menu with %r" % (GRIDS[page], entry))
        ed.key("Escape")
    run.__name__ = "shift_f10_opens_the_menu_of_the_%s" % GRID_WORDS[page]
    return run


for case in [(CHANNELS, "Delete Channel"), (SATELLITES, "Delete Transponder"), (FAVOURITES, "Add List")]:
    scenario(menu_key_scenario(*case))


# --- Redo with a cell editor open ---------------------------------------------------------------------


def redo_scenario(key):
    def run(ctx):
        path = ctx.files.demo()
        names = tv_names(ctx, path)
        ed = ctx.open(path)
        type_into_cell(ed, 0, "Name", "First Step")
        ed.key("ctrl+z")
        ed.wait(lambda s: s.grid("ChannelGrid").row(0)["cells"][2] == names[0], "the undo of the edit")
        type_into_cell(ed, 1, "Name", "Half Typed", finish=None)
        ed.key(key)
        s = ed.snap()
        g = s.grid("ChannelGrid")
        shown = (g.row(0)["cells"][2], g.row(1)["cells"][2])
        expect(not g["editor"]["open"], "%s left the cell editor open" % key)
        expect(shown == ("First Step", names[1]),
               "after %s with an editor open rows 1 and 2 show %s, expected the redone %r and %r"
               % (key, shown, "First Step", names[1]))
        caption_names(ed, "demo.bin", modified=True)
        save(ed)
        saved = tv_names(ctx, path)
        expect(saved[:2] == ["First Step", names[1]], "the saved file holds %s" % saved[:2])
    run.__name__ = "%s_with_a_cell_editor_open_redoes" % key.replace("+", "_").lower()
    return run


for key in ("ctrl+y", "ctrl+shift+z"):
    scenario(redo_scenario(key))
