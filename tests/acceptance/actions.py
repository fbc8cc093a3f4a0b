"""What a user does in the editor, as sequences of real input, each waiting on what the window shows."""

import os

from editor import centre, plain

CHANNELS, SATELLITES, FAVOURITES = 0, 1, 3
FILE_DIALOG = "QFileDialog"
MESSAGE_BOX = "QMessageBox"


class Failed(AssertionError):
    pass


def expect(condition, message):
    if not condition:
        raise Failed(message)


def dialog_shown(ed, cls=None, title=None, what=None):
    """Waits for a dialog of that class or title to be shown and active, so that keys go to it."""
    def shown(s):
        w = s.window(title=title, cls=cls)
        return w is not None and w["active"] and w["class"] != "TEditorForm"
    s = ed.wait(shown, what or "the dialog %s to be shown and active" % (title or cls))
    return s, s.window(title=title, cls=cls)


def dialog_gone(ed, cls=None, title=None):
    return ed.wait(lambda s: s.window(title=title, cls=cls) is None,
                   "the dialog %s to close" % (title or cls))


def main_active(ed):
    return ed.wait(lambda s: s.main_window() is not None and s.main_window()["active"]
                   and not s.dialogs() and s.menu() is None,
                   "the main window to be active with no dialog open")


def press_button(ed, window, text):
    button = window.button(text)
    expect(button is not None, "%s has no button %r; it has %s" % (window.title, text, window.texts("button")))
    return ed.click(centre(button["rect"]))


def answer(ed, text, cls=MESSAGE_BOX, title=None):
    """Clicks the button of the question that is open and waits for it to close."""
    _, box = dialog_shown(ed, cls=cls, title=title)
    press_button(ed, box, text)
    return dialog_gone(ed, cls=cls, title=title)


def choose_file(ed, path, title=None):
    """Types the path into the open file dialog's name field and presses Return."""
    _, dialog = dialog_shown(ed, cls=FILE_DIALOG, title=title)
    ed.key("ctrl+a")
    # The dialogs start in the scenario's folder of files, where a name alone is enough.
    folder, name = os.path.split(os.fsdecode(path))
    ed.type(name if os.path.samefile(folder, ed.files) else os.fsdecode(path))
    ed.key("Return")
    return dialog_gone(ed, cls=FILE_DIALOG)


def caption_names(ed, name, modified=None):
    def shown(s):
        if not s.caption.endswith(" - " + name + ("*" if s.modified else "")):
            return False
        return modified is None or s.modified == modified
    return ed.wait(shown, "the caption to name %s%s" % (
        name, "" if modified is None else (" as modified" if modified else " as unmodified")))


def open_file(ed, path):
    ed.key("ctrl+o")
    choose_file(ed, path)
    return caption_names(ed, os.path.basename(os.fsdecode(path)), modified=False)


def save_to(ed, path):
    ed.key("ctrl+shift+s")
    choose_file(ed, path)
    return caption_names(ed, os.path.basename(os.fsdecode(path)), modified=False)


def save(ed):
    ed.key("ctrl+s")
    return ed.wait(lambda s: not s.modified and not s.dialogs(), "the save to finish")


def grid(ed, name="ChannelGrid"):
    g = ed.snap().grid(name)
    expect(g is not None, "the grid %s is not shown" % name)
    return g


def open_editor(ed, row, title, grid_name="ChannelGrid"):
    ed.click(grid(ed, grid_name).cell_centre(row, title))
    ed.key("F2")
    return ed.wait(lambda s: s.grid(grid_name)["editor"]["open"] and s.grid(grid_name)["editor"]["focus"],
                   "the editor of %s in row %d to open" % (title, row))


def type_into_cell(ed, row, title, text, grid_name="ChannelGrid", finish="Return"):
    """Types text over the cell's text; ends the edit with `finish` unless it is None."""
    open_editor(ed, row, title, grid_name)
    ed.key("ctrl+a")
    ed.type(text)
    ed.wait(lambda s: s.grid(grid_name)["editor"].get("text") == text, "the editor to hold %r" % text)
    if finish:
        ed.key(finish)
        return ed.wait(lambda s: not s.grid(grid_name)["editor"]["open"], "the edit to end")
    return ed.snap()


def context_menu(ed, at):
    ed.click(at, button=3)
    s = ed.wait(lambda s: s.menu() is not None, "the context menu to open")
    return s.menu()


def choose_in_menu(ed, menu, text):
    action = menu.action(text)
    expect(action is not None, "the menu has no %r: %s" % (text, [plain(a["text"]) for a in menu["actions"]]))
    expect(action["enabled"], "%r is disabled" % text)
    ed.click(centre(action["rect"]))
    return ed.wait(lambda s: s.menu() is None, "the menu to close")


def show_page(ed, text):
    tabs = ed.snap().main_window().controls("tabs")[0]
    tab = [t for t in tabs["tabs"] if plain(t["text"]) == text][0]
    ed.click(centre(tab["rect"]))
    return ed.wait(lambda s: plain(s.main.get("pageText")) == text, "the page %s to show" % text)


def names_in_order(rows):
    return [r["name"] for r in rows]
