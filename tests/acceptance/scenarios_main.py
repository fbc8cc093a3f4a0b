"""The main paths of a user: open, edit, tick, drag, delete, find, sort and renumber, undo and redo, save in
place and to another file, the unsaved-changes question and exit. Each passes on today's editor."""

import os
import subprocess

from actions import (answer, caption_names, choose_file, context_menu, choose_in_menu, dialog_gone, dialog_shown,
                     expect, grid, main_active, names_in_order, open_file, press_button, save, save_to,
                     type_into_cell, MESSAGE_BOX)
from editor import centre
from suite import scenario

SAVE_QUESTION = "The channel list has changes that are not saved."


def tv_names(ctx, path):
    return names_in_order(ctx.files.channels(path))


def unique_colours(path):
    out = subprocess.run(["convert", path, "-format", "%k", "info:"], capture_output=True, text=True)
    return int(out.stdout.strip() or 0)


@scenario
def opening_from_the_command_line_shows_the_file(ctx):
    path = ctx.files.demo()
    ed = ctx.open(path)
    g = grid(ed)
    names = tv_names(ctx, path)
    shown = [r["cells"][2] for r in g.fully_shown_rows()]
    expect(len(shown) >= 20, "only %d rows are shown" % len(shown))
    expect(shown == names[:len(shown)], "the grid shows %s, the file holds %s" % (shown[:5], names[:5]))
    expect([r["fixed0"] for r in g.fully_shown_rows()] == [str(n) for n in range(1, len(shown) + 1)],
           "the Ch column does not number the rows from 1")
    expect(g["rowCount"] == len(names), "the grid has %d rows for %d TV channels" % (g["rowCount"], len(names)))
    # What the X server shows of the window is a painted grid, not an empty frame.
    shot = ctx.x.screenshot(os.path.join(ctx.folder, "opened.png"))
    expect(unique_colours(shot) > 20, "the screen shows almost nothing: %s" % shot)


@scenario
def opening_through_the_dialog_shows_the_file(ctx):
    path = ctx.files.demo("chosen.bin")
    ed = ctx.start()
    empty = ed.snap()
    expect(empty.caption == "ORBITA-X Editor 1.5" and not any(grid(ed).texts("Name")),
           "a window without a file shows channels")
    open_file(ed, path)
    expect(grid(ed).rows[0]["cells"][2] == tv_names(ctx, path)[0], "the first row is not the file's")


@scenario
def editing_a_name_is_saved_in_place(ctx):
    path = ctx.files.demo()
    ed = ctx.open(path)
    type_into_cell(ed, 1, "Name", "Acceptance One")
    caption_names(ed, "demo.bin", modified=True)
    save(ed)
    channels = ctx.files.channels(path)
    expect(channels[1]["name"] == "Acceptance One" and channels[1]["number"] == "2",
           "the saved file has %s as channel 2" % channels[1]["name"])
    expect(ctx.files.resaves_identically(path), "the saved file does not re-save byte for byte")


@scenario
def ticking_a_favourite_is_saved(ctx):
    path = ctx.files.demo()
    ed = ctx.open(path)
    g = grid(ed)
    row = g.rows[0]
    expect(g.column("Favorite")["col"] not in row["checked"], "channel 1 is ticked already")
    ed.click(g.cell_centre(0, "Favorite"))
    ed.wait(lambda s: 1 in s.grid("ChannelGrid").row(0)["checked"], "the box of channel 1 to be ticked")
    caption_names(ed, "demo.bin", modified=True)
    save(ed)
    news = ctx.files.favourites(path)[0]
    expect("0" in news["members"].split(), "channel index 0 is not in %s: %s" % (news["name"], news["members"]))


@scenario
def deleting_several_rows_removes_them(ctx):
    path = ctx.files.demo()
    ed = ctx.open(path)
    before = tv_names(ctx, path)
    g = grid(ed)
    ed.click(g.cell_centre(1, "Name"))
    ed.click(g.cell_centre(3, "Name"), mods=("shift",))
    ed.wait(lambda s: s.grid("ChannelGrid")["selected"] == [1, 2, 3], "rows 2 to 4 to be highlighted")
    ed.key("Delete")
    expected = [before[0]] + before[4:]
    ed.wait(lambda s: s.grid("ChannelGrid").texts("Name")[:5] == expected[:5], "the three rows to go")
    save(ed)
    after = ctx.files.channels(path)
    expect(names_in_order(after) == expected, "the saved file does not lack exactly the three channels")
    expect([c["number"] for c in after] == [str(n) for n in range(1, len(after) + 1)],
           "the numbers after the deletion are not 1 to %d" % len(after))


@scenario
def finding_channels_shows_only_the_matches(ctx):
    path = ctx.files.demo()
    ed = ctx.open(path)
    names = tv_names(ctx, path)
    found = [n for n in names if "news" in n.lower()]
    ed.key("ctrl+f")
    ed.wait(lambda s: s["focus"].get("within") == "ChannelFindBar", "the find field to take the focus")
    ed.type("news")
    s = ed.wait(lambda s: s.grid("ChannelGrid")["rowCount"] == len(found),
                "the grid to show the %d channels named with news" % len(found))
    expect(s.grid("ChannelGrid").texts("Name") == found[:len(s.grid("ChannelGrid").rows)],
           "the rows found are not the channels named with news")
    ed.key("Escape")
    ed.wait(lambda s: s.grid("ChannelGrid")["rowCount"] == len(names), "every channel to show again")


@scenario
def sorting_by_name_and_renumbering_gives_that_order(ctx):
    path = ctx.files.demo()
    ed = ctx.open(path)
    names = tv_names(ctx, path)
    g = grid(ed)
    ed.click((g.column("Name")["x"] + 40, g["header"]["y"] + g["header"]["h"] // 2))
    s = ed.wait(lambda s: s.grid("ChannelGrid")["sortColumn"] == 2, "the grid to sort by Name")
    shown = [r["cells"][2] for r in s.grid("ChannelGrid").fully_shown_rows()]
    expect(shown != names[:len(shown)], "sorting by name left the order as it was")
    menu = context_menu(ed, s.grid("ChannelGrid").cell_centre(3, "Name"))
    choose_in_menu(ed, menu, "Renumber in This Order")
    caption_names(ed, "demo.bin", modified=True)
    save(ed)
    saved = tv_names(ctx, path)
    expect(saved[:len(shown)] == shown, "the saved numbering is not the order shown: %s" % saved[:5])
    expect(sorted(saved) == sorted(names), "renumbering changed which channels the view holds")


@scenario
def undo_and_redo_go_back_to_the_opened_and_edited_bytes(ctx):
    path = ctx.files.demo()
    opened = ctx.files.converted(path, "as-opened.bin")
    ed = ctx.open(path)
    type_into_cell(ed, 0, "Name", "Undo Me")
    g = grid(ed)
    ed.click(g.cell_centre(2, "Favorite"))
    ed.drag(g.cell_centre(3, "Name"), (g.cell_centre(3, "Name")[0], g.row(6)["y"] + 16))
    ed.click(grid(ed).cell_centre(8, "Name"))
    ed.key("Delete")
    steps = 4
    edited = ctx.files.path("edited.bin")
    save_to(ed, edited)
    for _ in range(steps):
        ed.key("ctrl+z")
    undone = ctx.files.path("undone.bin")
    save_to(ed, undone)
    expect(ctx.files.bytes(undone) == opened, "undoing every step does not give the opened bytes")
    for _ in range(steps):
        ed.key("ctrl+y")
    redone = ctx.files.path("redone.bin")
    save_to(ed, redone)
    expect(ctx.files.bytes(redone) == ctx.files.bytes(edited), "redoing every step does not give the edit")


@scenario
def saving_to_another_file_leaves_the_opened_one(ctx):
    path = ctx.files.demo()
    original = ctx.files.bytes(path)
    ed = ctx.open(path)
    type_into_cell(ed, 2, "Name", "Saved Elsewhere")
    copy = ctx.files.path("copy.bin")
    save_to(ed, copy)
    expect(ctx.files.bytes(path) == original, "Save to changed the opened file")
    expect(tv_names(ctx, copy)[2] == "Saved Elsewhere", "the new file lacks the edit")
    caption_names(ed, "copy.bin", modified=False)


@scenario
def opening_with_unsaved_changes_asks_first(ctx):
    path = ctx.files.demo()
    other = ctx.files.demo("other.bin", script="RenameFavList 0 \"Other\"\n")
    original = ctx.files.bytes(path)
    ed = ctx.open(path)
    type_into_cell(ed, 0, "Name", "Not Kept")
    ed.key("ctrl+o")
    _, box = dialog_shown(ed, cls=MESSAGE_BOX)
    expect(any(SAVE_QUESTION in t for t in box.texts("label")), "the question is not about unsaved changes")
    answer(ed, "Cancel")
    s = main_active(ed)
    expect(s.modified, "Cancel dropped the changes")
    ed.key("ctrl+o")
    answer(ed, "Discard")
    choose_file(ed, other)
    caption_names(ed, "other.bin", modified=False)
    expect(ctx.files.bytes(path) == original, "Discard wrote the first file")


@scenario
def exit_asks_about_unsaved_changes(ctx):
    path = ctx.files.demo()
    original = ctx.files.bytes(path)
    ed = ctx.open(path)
    type_into_cell(ed, 0, "Name", "Not Kept")
    ed.key("ctrl+q")
    answer(ed, "Cancel")
    expect(ed.alive() and main_active(ed).modified, "Cancel ended the program or dropped the changes")
    ed.key("ctrl+q")
    _, box = dialog_shown(ed, cls=MESSAGE_BOX)
    ed.xdotool("mousemove", *centre_of(box.button("Discard")))
    ed.xdotool("click", 1)
    expect(ed.wait_exit() == 0, "the program did not end well after Discard")
    expect(ctx.files.bytes(path) == original, "Discard wrote the file")


@scenario
def exit_without_changes_ends_the_program(ctx):
    ed = ctx.open(ctx.files.demo())
    bar = ed.snap().main_window().controls("menubar")[0]
    files = [m for m in bar["menus"] if m["text"] == "&Files"][0]
    ed.click(centre_of(files))
    menu = ed.wait(lambda s: s.menu() is not None, "the Files menu to open").menu()
    ed.xdotool("mousemove", *centre_of(menu.action("Exit")))
    ed.xdotool("click", 1)
    expect(ed.wait_exit() == 0, "Exit did not end the program well")


def centre_of(control):
    return centre(control["rect"])


@scenario
def adding_a_channel_by_hand_is_saved_last_in_its_view(ctx):
    path = ctx.files.demo()
    ed = ctx.open(path)
    before = tv_names(ctx, path)
    ed.key("ctrl+n")
    _, dialog = dialog_shown(ed, cls="NewChannelDialog")
    expect(dialog.control("lineedit", "NameEdit")["focus"], "the name field does not take the keys first")
    ed.type("Acceptance New")
    ed.click(centre(dialog.control("spinbox", "VideoPidSpin")["rect"]))
    ed.key("ctrl+a")
    ed.type("512")
    s = ed.wait(lambda s: s.window(cls="NewChannelDialog").button("Add Channel")["enabled"],
                "Add Channel to take the TV channel with its video PID")
    press_button(ed, s.window(cls="NewChannelDialog"), "Add Channel")
    dialog_gone(ed, cls="NewChannelDialog")
    s = ed.wait(lambda s: s.grid("ChannelGrid")["rowCount"] == len(before) + 1, "the new channel's row")
    save(ed)
    after = ctx.files.channels(path)
    expect(names_in_order(after) == before + ["Acceptance New"],
           "the saved TV view does not end with the new channel: %s" % names_in_order(after)[-3:])
    expect(after[-1]["video_pid"] == "512", "the new channel has the video PID %s" % after[-1]["video_pid"])


@scenario
def the_duplicates_switch_shows_twins_to_delete(ctx):
    first = ctx.files.channels(ctx.files.demo("plain.bin"))[0]
    path = ctx.files.demo(script='AddChannel Twin %s 512 513 0 0 0 0 0 %s\n' % (first["service_id"], first["tp"]))
    ed = ctx.open(path)
    ed.key("ctrl+f")
    s = ed.wait(lambda s: s.main_window().control("button", "DuplicatesBtn") is not None,
                "the find bar's Duplicates switch to show")
    ed.click(centre(s.main_window().control("button", "DuplicatesBtn")["rect"]))
    ed.wait(lambda s: s.grid("ChannelGrid").texts("Name") == [first["name"], "Twin"],
            "the two twins to show side by side")
    ed.click(grid(ed).cell_centre(1, "Name"))
    ed.key("Delete")
    ed.wait(lambda s: not any(s.grid("ChannelGrid").texts("Name")), "the channel left without a twin to go too")
    save(ed)
    names = names_in_order(ctx.files.channels(path))
    expect("Twin" not in names and first["name"] in names, "the saved file holds %s" % names[:3])
