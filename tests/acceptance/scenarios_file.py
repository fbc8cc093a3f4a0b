"""Files as the window meets them: a very large one, "Save" in the unsaved-changes question, a name that is
not UTF-8, and the smaller things a user sees (the status message of another file, the satellite box's
entries, the words of the changed-on-disk question)."""

import os
import time

from actions import (MESSAGE_BOX, FILE_DIALOG, Failed, answer, dialog_shown, expect, grid,
                     open_file, press_button, save, show_page, type_into_cell)
from editor import centre, settled
from scenarios_main import SAVE_QUESTION, tv_names
from suite import scenario
from xsession import wait_until

# --- A very large file -------------------------------------------------------------------------------

LARGE = 40 << 30  # a sparse file: a valid database, then a hole
PROMPTLY = 10.0  # seconds; reading the whole file takes far longer
LONGEST_SILENCE = 3.0  # the probe writes every second while the window answers


def probe_gaps(ed, until, limit):
    """Watches the probe until until(snapshot) holds or limit seconds pass; returns the snapshot that
    satisfied it (or None) and the longest time between two snapshots, counted from `began`."""
    began = last = time.monotonic()
    seen, longest = None, 0.0
    while time.monotonic() - began < limit:
        s = ed.read()
        now = time.monotonic()
        if s is not None and (seen is None or s["seq"] != seen):
            longest = max(longest, now - last)
            last, seen = now, s["seq"]
            if until(s):
                return s, longest
        ed.snap()  # fails at once when the editor died
        time.sleep(0.02)
    return None, max(longest, time.monotonic() - last)


@scenario
def a_very_large_file_opens_promptly_and_the_window_answers(ctx):
    big = ctx.files.sparse("big.bin", LARGE, header_from=ctx.files.demo())
    ed = ctx.start(big, ready=False)
    s, silence = probe_gaps(ed, lambda s: s.caption.endswith(" - big.bin") and s.main_window()["active"],
                            PROMPTLY)
    expect(s is not None, "the window does not show big.bin within %.0f s of starting (probe silent for "
                          "%.1f s)" % (PROMPTLY, silence))
    expect(silence <= LONGEST_SILENCE + PROMPTLY / 2, "the window did not answer for %.1f s" % silence)
    type_into_cell(ed, 0, "Name", "Large Edit")
    ed.key("ctrl+s")
    s, silence = probe_gaps(ed, lambda s: not s.modified and settled(s), PROMPTLY)
    expect(s is not None and silence <= LONGEST_SILENCE,
           "saving over the large file kept the window from answering for %.1f s" % silence)
    expect(tv_names(ctx, big)[0] == "Large Edit", "the save did not reach the file")


# --- "Save" in the unsaved-changes question saves in place -------------------------------------------


def exited(ed):
    try:
        ed.wait_exit(timeout=0.01)
        return True
    except TimeoutError:
        return False


def answer_then_leave(ed, text):
    """Clicks a button of the question whose answer may end the program: nothing is awaited after."""
    _, box = dialog_shown(ed, cls=MESSAGE_BOX)
    button = box.button(text)
    ed.xdotool("mousemove", *centre(button["rect"]))
    ed.xdotool("click", 1)


def close_by_window_manager(ed):
    # openbox closes the active window on Alt+F4; the program sees only the request to close.
    ed.xdotool("key", "alt+F4")


def question_scenario(how, ask, ends):
    """Edits, leaves the file by `how`, answers "Save": the open file is written, no name is asked for,
    and the program ends (Exit, close) or asks for the file to open (Open)."""
    def run(ctx):
        path = ctx.files.demo()
        ed = ctx.open(path)
        type_into_cell(ed, 0, "Name", "Saved By The Question")
        ask(ed)
        answer_then_leave(ed, "Save")
        wait_until(lambda: exited(ed) or ed.read().window(cls=FILE_DIALOG) is not None, 20,
                   "the program to end or a file dialog to appear")
        dialog = None if exited(ed) else ed.read().window(cls=FILE_DIALOG)
        expect(dialog is None or dialog.title != "Save to",
               "\"Save\" in the question on %s opened the file dialog %r instead of saving to the open file"
               % (how, dialog.title if dialog else ""))
        if ends:
            expect(dialog is None and ed.proc.returncode == 0,
                   "the program ended with status %s" % ed.proc.returncode)
        else:
            expect(dialog is not None and dialog.title == "Open", "no Open dialog followed the save")
        expect(tv_names(ctx, path)[0] == "Saved By The Question", "the open file was not saved")
    run.__name__ = "save_in_the_question_on_%s_saves_in_place" % how
    return run


for case in [("open", lambda ed: ed.key("ctrl+o"), False),
             ("exit", lambda ed: ed.key("ctrl+q"), True),
             ("close", close_by_window_manager, True)]:
    scenario(question_scenario(*case))


@scenario
def save_in_the_question_on_a_version_1_file_asks_for_a_name_and_says_why(ctx):
    old = ctx.files.version(1, "old.bin")
    original = ctx.files.bytes(old)
    ed = ctx.open(old)
    type_into_cell(ed, 0, "Name", "Newer Layout")
    ed.key("ctrl+q")
    answer_then_leave(ed, "Save")
    # Why may be said in the status bar, in the file dialog, or in a message before it.
    said = []

    def message(s):
        box = s.window(cls=MESSAGE_BOX)
        return box if box is not None and not any(SAVE_QUESTION in t for t in box.texts("label")) else None
    s = ed.wait(lambda s: s.window(cls=FILE_DIALOG) is not None or message(s) is not None,
                "a file dialog or a message after Save")
    if s.window(cls=FILE_DIALOG) is None:
        said += message(s).texts("label")
        answer(ed, message(s).texts("button")[0])
    s, dialog = dialog_shown(ed, cls=FILE_DIALOG)
    said += [s.status, dialog.title] + dialog.texts("label")
    expect(any("version-1" in t.lower() or "version 1" in t.lower() for t in said),
           "nothing the window says tells why a name is asked for (a version-1 file): %s"
           % [t for t in said if t][:8])
    newer = ctx.files.path("newer.bin")
    ed.key("ctrl+a")
    ed.type("newer.bin")
    ed.xdotool("key", "Return")
    expect(ed.wait_exit() == 0, "the program did not end after saving")
    expect(ctx.files.bytes(old) == original, "the version-1 file was overwritten")
    expect(tv_names(ctx, newer)[0] == "Newer Layout", "the new file lacks the edit")


# --- A file name that is not UTF-8 -------------------------------------------------------------------

LATIN1_NAME = b"caf\xe9.bin"


def edit_and_save_in_place(ctx, ed, path):
    before = ctx.files.names()
    type_into_cell(ed, 0, "Name", "Byte Named")
    save(ed)
    expect(not ed.snap().dialogs(), "saving showed %s" % [w.title for w in ed.snap().dialogs()])
    expect(tv_names(ctx, path)[0] == "Byte Named", "the file named with a Latin-1 byte did not change")
    expect(ctx.files.names() == before, "the save made other files: %s" % (
        sorted(set(ctx.files.names()) - set(before))))


@scenario
def a_file_named_with_a_non_utf8_byte_opens_from_the_command_line(ctx):
    path = ctx.files.demo(LATIN1_NAME)
    ed = ctx.start(path, ready=False)
    s = ed.wait(lambda s: s.window(cls=MESSAGE_BOX) is not None or (
        s.main_window() is not None and s.main_window()["active"]), "the window or a message")
    expect(s.window(cls=MESSAGE_BOX) is None, "opening it says: %s" % (
        s.window(cls=MESSAGE_BOX).texts("label") if s.window(cls=MESSAGE_BOX) else ""))
    expect(s.caption.startswith("ORBITA-X Editor 1.5 - caf"), "the caption is %r" % s.caption)
    edit_and_save_in_place(ctx, ed, path)


@scenario
def a_file_named_with_a_non_utf8_byte_opens_through_the_dialog(ctx):
    path = ctx.files.demo(LATIN1_NAME)
    ed = ctx.start()
    ed.key("ctrl+o")
    dialog_shown(ed, cls=FILE_DIALOG)
    ed.type("caf")
    # A name the dialog offers for what was typed is picked with Down and Return; a dialog that cannot
    # list the name takes it typed as the user reads it, the byte as Latin-1.
    try:
        s = ed.wait(lambda s: any(w.get("popup") and w.get("items") for w in s.windows()),
                    "the Open dialog to offer the file that starts with caf", timeout=3)
        offered = [i["text"] for w in s.windows() if w.get("popup") for i in w.get("items", [])]
    except TimeoutError:
        offered = []
    if any(t.startswith("caf") for t in offered):
        ed.key("Down")
        ed.key("Return")
    else:
        ed.type("\u00e9.bin")
        ed.wait(lambda s: any(c["text"] == "caf\u00e9.bin" for c in s.window(cls=FILE_DIALOG).controls("lineedit")),
                "the name field to hold caf\u00e9.bin")
    ed.key("Return")
    try:
        ed.wait(lambda s: s.window(cls=FILE_DIALOG) is None, "the Open dialog to close", timeout=5)
    except TimeoutError:
        listed = [i["text"] for c in ed.snap().window(cls=FILE_DIALOG).controls("list")
                  if c["name"] == "treeView" for i in c["items"]]
        raise Failed("the Open dialog neither offers nor takes caf\\xe9.bin (offered %s, listed %s)"
                     % (offered, listed))
    s = ed.wait(lambda s: s.window(cls=MESSAGE_BOX) is not None or s.caption != "ORBITA-X Editor 1.5",
                "the file to open or a message")
    expect(s.window(cls=MESSAGE_BOX) is None, "opening it says: %s" % (
        s.window(cls=MESSAGE_BOX).texts("label") if s.window(cls=MESSAGE_BOX) else ""))
    expect(s.caption.startswith("ORBITA-X Editor 1.5 - caf"), "the caption is %r" % s.caption)
    edit_and_save_in_place(ctx, ed, path)


# --- Smaller things a user sees ----------------------------------------------------------------------


@scenario
def opening_another_file_clears_the_status_message(ctx):
    first = ctx.files.demo("first.bin")
    second = ctx.files.demo("second.bin")
    ed = ctx.open(first)
    type_into_cell(ed, 0, "Name", "Saved First")
    save(ed)
    ed.wait(lambda s: "first.bin" in s.status, "the status bar to say first.bin was saved")
    open_file(ed, second)
    s = ed.wait_settled(-1)
    expect("first.bin" not in s.status, "after opening second.bin the status bar still says %r" % s.status)


@scenario
def the_satellite_box_shows_its_entries_whole(ctx):
    ed = ctx.open(ctx.files.demo())
    show_page(ed, "Satellite Transponders")
    box = ed.snap().main_window().control("combo", "SatComboBox2")
    ed.click(centre(box["rect"]))
    s = ed.wait(lambda s: s.main_window().control("combo", "SatComboBox2")["popupOpen"],
                "the satellite list to open")
    box = s.main_window().control("combo", "SatComboBox2")
    # An entry's text and the list's item margins (a few pixels each side).
    room, needed = box["popupViewport"]["w"], box["widestTextInList"] + 8
    expect(room >= needed, "the satellite list is %d pixels wide; its widest entry needs %d" % (room, needed))
    ed.key("Escape")
    box = ed.wait(lambda s: not s.main_window().control("combo", "SatComboBox2")["popupOpen"],
                  "the satellite list to close").main_window().control("combo", "SatComboBox2")
    # Whichever entry is chosen shows whole in the closed box.
    expect(box["textRoom"] >= box["widestText"],
           "the satellite box has room for %d pixels of text; its widest entry is %d wide, so its end is cut"
           % (box["textRoom"], box["widestText"]))


@scenario
def the_changed_on_disk_question_offers_save_to(ctx):
    path = ctx.files.demo()
    ed = ctx.open(path)
    type_into_cell(ed, 0, "Name", "Mine")
    # Another program writes the file meanwhile.
    with open(path, "r+b") as f:
        f.seek(0, os.SEEK_END)
        f.write(b"\0")
    ed.key("ctrl+s")
    _, box = dialog_shown(ed, cls=MESSAGE_BOX)
    buttons = box.texts("button")
    press_button(ed, box, "Cancel")
    expect(any(b.startswith("Save to") for b in buttons) and not any("Save As" in b for b in buttons),
           "the changed-on-disk question offers %s; the menu says \"Save to\"" % buttons)
    expect(grid(ed) is not None and ed.snap().modified, "Cancel dropped the edit")
