"""The monkey's moves: one random thing a user could do in whatever the window shows now. Each move is
described in one line of the action log; the same seed on the same window makes the same moves."""

import os

from editor import centre, plain

KEYS = (["%d" % d for d in range(10)] + list("abcxyz") +
        ["Return", "Escape", "Tab", "Delete", "BackSpace", "space", "F2", "Up", "Down", "Left", "Right",
         "Page_Down", "Home", "End", "shift+Down", "ctrl+z", "ctrl+y", "ctrl+shift+z", "ctrl+f", "ctrl+s",
         "ctrl+Tab", "ctrl+Next", "ctrl+Prior", "shift+F10", "ctrl+a", "ctrl+n"])
RARE_KEYS = ["ctrl+o", "ctrl+shift+s", "ctrl+q", "alt+F4"]
TEXTS = ["7", "12", "abc", "News", "1x", "99999", "-3", "Zz", "0", ""]


class Move:
    def __init__(self, line, inputs):
        self.line = line
        self.inputs = inputs  # xdotool argument lists, sent one after another


def inside(rect, rng, margin=3):
    return (rect["x"] + margin + rng.randrange(max(1, rect["w"] - 2 * margin)),
            rect["y"] + margin + rng.randrange(max(1, rect["h"] - 2 * margin)))


def click(at, button=1, repeat=1, mods=()):
    args = ["mousemove", at[0], at[1]]
    for m in mods:
        args += ["keydown", m]
    args += ["click", "--repeat", repeat, "--delay", 60, button]
    for m in mods:
        args += ["keyup", m]
    return args


def key(k):
    return ["key", "--delay", 30, k]


def file_dialog_move(rng, dialog, folder, names):
    """A file dialog gets a path in the monkey's folder typed in, or Esc: never a click, which could take
    it to another folder."""
    if rng.random() < 0.3:
        return Move("file dialog %r: Escape" % dialog.title, [key("Escape")])
    if "Export" in dialog.title:
        name = rng.choice(["channels.csv", "transponders.csv"])
    else:
        name = rng.choice(names + ["new-%d.bin" % rng.randrange(5)])
    path = os.path.join(folder, name)
    return Move("file dialog %r: %s" % (dialog.title, name),
                [key("ctrl+a"), ["type", "--delay", 4, "--", path], key("Return")])


def dialog_move(rng, dialog):
    buttons = [b for b in dialog.controls("button") if b["enabled"] and b["rect"]["w"] > 0]
    edits = [e for e in dialog.controls("lineedit") if e["enabled"]]
    roll = rng.random()
    if edits and roll < 0.25:
        edit = rng.choice(edits)
        text = rng.choice(TEXTS)
        return Move("dialog %r: type %r into %s" % (dialog.title, text, edit["name"] or "a field"),
                    [click(centre(edit["rect"])), key("ctrl+a"), ["type", "--delay", 4, "--", text]]
                    if text else [click(centre(edit["rect"])), key("ctrl+a"), key("BackSpace")])
    if buttons and roll < 0.85:
        b = rng.choice(buttons)
        return Move("dialog %r: click %r" % (dialog.title, plain(b["text"])), [click(centre(b["rect"]))])
    k = rng.choice(["Escape", "Return", "Tab", "space"])
    return Move("dialog %r: %s" % (dialog.title, k), [key(k)])


def menu_move(rng, menu):
    actions = [a for a in menu["actions"] if a["enabled"] and not a["separator"] and not a["submenu"]]
    # The recent files go elsewhere than the monkey's folder only if it opened such a file.
    if actions and rng.random() < 0.8:
        a = rng.choice(actions)
        return Move("menu: %r" % plain(a["text"]), [click(centre(a["rect"]))])
    return Move("menu: Escape", [key("Escape")])


def grid_point(rng, g):
    rows = g.fully_shown_rows()
    if not rows:
        return None, None
    r = rng.choice(rows)
    c = rng.choice(g["columns"])
    body = g["body"]
    x = min(max(c["x"] + c["w"] // 2, body["x"] + 2), body["x"] + body["w"] - 2)
    return r, (x, r["y"] + r["h"] // 2)


def drag_inputs(start, end, steps=6):
    inputs = [["mousemove", start[0], start[1]], ["mousedown", 1]]
    for i in range(1, steps + 1):
        inputs.append(["mousemove", start[0] + (end[0] - start[0]) * i // steps,
                       start[1] + 6 + (end[1] - start[1] - 6) * i // steps])
    inputs.append(["mouseup", 1])
    return inputs


def main_move(rng, s):
    """A move in the main window: cells, rows, titles, tabs, the side panel, the menus, keys, typing."""
    window = s.main_window()
    grids = [g for g in (s.grid(n) for n in ("ChannelGrid", "TransponderGrid", "FavListGrid"))
             if g is not None and g["enabled"]]
    roll = rng.random()
    if grids and roll < 0.30:
        g = rng.choice(grids)
        r, at = grid_point(rng, g)
        if at is not None:
            kind = rng.choice(["click", "click", "double-click", "right-click", "shift-click"])
            args = {"click": click(at), "double-click": click(at, repeat=2), "right-click": click(at, 3),
                    "shift-click": click(at, mods=("shift",))}[kind]
            return Move("%s %s row %d at %d,%d" % (kind, g["name"], r["row"], at[0], at[1]), [args])
    if grids and roll < 0.38:
        g = rng.choice(grids)
        rows = g.fully_shown_rows()
        if len(rows) >= 2:
            a, b = rng.sample(rows, 2)
            by = rng.choice(["fixed", "body"])
            x = (g["fixed"]["x"] + g["fixed"]["w"] // 2 if by == "fixed" and g["fixed"]
                 else g["columns"][min(2, len(g["columns"]) - 1)]["x"] + 10)
            to_x = rng.choice([x, g["body"]["x"] + g["body"]["w"] // 2])
            return Move("drag %s row %d by the %s column to row %d" % (g["name"], a["row"], by, b["row"]),
                        drag_inputs((x, a["y"] + a["h"] // 2), (to_x, b["y"] + b["h"] // 2)))
    if grids and roll < 0.42:
        g = rng.choice(grids)
        c = rng.choice(g["columns"])
        at = (c["x"] + c["w"] // 2, g["header"]["y"] + g["header"]["h"] // 2)
        return Move("click the title %r of %s" % (c["title"], g["name"]), [click(at)])
    controls = [c for c in window.controls() if c["enabled"] and c["kind"] in ("button", "combo", "lineedit",
                                                                               "tabs", "menubar")]
    if controls and roll < 0.62:
        c = rng.choice(controls)
        if c["kind"] == "tabs":
            t = rng.choice(c["tabs"])
            return Move("click the tab %r" % plain(t["text"]), [click(centre(t["rect"]))])
        if c["kind"] == "menubar":
            m = rng.choice(c["menus"])
            return Move("open the menu %r" % plain(m["text"]), [click(centre(m["rect"]))])
        label = plain(c.get("text", "")) or c["name"] or c["class"]
        return Move("click the %s %r" % (c["kind"], label), [click(centre(c["rect"]))])
    if roll < 0.90:
        k = rng.choice(KEYS if rng.random() < 0.985 else RARE_KEYS)
        return Move("key %s" % k, [key(k)])
    text = rng.choice(TEXTS[:-1])
    return Move("type %r" % text, [["type", "--delay", 4, "--", text]])


def next_move(rng, s, folder, names):
    """The move for what is shown: the open menu, the front dialog, or the main window."""
    menu = s.menu()
    if menu is not None:
        return menu_move(rng, menu)
    for popup in (w for w in s.windows() if w.get("popup")):
        items = [i for c in popup.controls("list") for i in c["items"]] + popup.get("items", [])
        if items and rng.random() < 0.7:
            item = rng.choice(items)
            return Move("popup: pick %r" % item["text"], [click(centre(item["rect"]))])
        return Move("popup: Escape", [key("Escape")])
    active = [d for d in s.dialogs() if d["active"]]
    main = s.main_window()
    # A dialog that leaves the main window usable ("Move to") gets a move now and then.
    if not active and main is not None and main["active"] and s.dialogs() and rng.random() < 0.6:
        return main_move(rng, s)
    dialogs = active or s.dialogs()
    if dialogs:
        d = dialogs[-1]
        if d["class"] == "QFileDialog":
            return file_dialog_move(rng, d, folder, names)
        return dialog_move(rng, d)
    return main_move(rng, s)
