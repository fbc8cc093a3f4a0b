"""The editor under test: a process on the suite's X server, its state probe, and real input through xdotool.

Every input is followed by a wait for the probe: first for the input to have reached the program (its
count of input events moves), then for a snapshot written once the program went quiet. Nothing waits a
fixed time for the program."""

import json
import os
import subprocess
import time

from xsession import wait_until

TIMEOUT = 20.0  # generous: the suite must stay steady on a loaded two-core machine
TRACE = bool(os.environ.get("ACCEPTANCE_TRACE"))  # every wait and how long it took
SLOW = 3.0  # a wait this long is reported: it shows where a loaded machine makes the suite slow
SETTLE_MS = 80  # the probe's: a snapshot this long after the last event shows the events' outcome


def settled(snapshot):
    return snapshot["quietMs"] >= SETTLE_MS


class EditorGone(RuntimeError):
    pass


def centre(rect):
    return rect["x"] + rect["w"] // 2, rect["y"] + rect["h"] // 2


def plain(text):
    """A button's or menu entry's text without its mnemonic mark."""
    return (text or "").replace("&&", "\0").replace("&", "").replace("\0", "&")


class Grid:
    def __init__(self, data):
        self.data = data

    def __getitem__(self, key):
        return self.data[key]

    @property
    def rows(self):
        return self.data["rows"]

    def column(self, title):
        for c in self.data["columns"]:
            if c["title"] == title:
                return c
        raise KeyError("no column %r in %s" % (title, self.data["name"]))

    def row(self, model_row):
        for r in self.rows:
            if r["row"] == model_row:
                return r
        raise KeyError("row %d of %s is not shown" % (model_row, self.data["name"]))

    def row_showing(self, title, text):
        col = self.column(title)["col"]
        for r in self.rows:
            if r["cells"][col] == text:
                return r
        return None

    def texts(self, title):
        col = self.column(title)["col"]
        return [r["cells"][col] for r in self.rows]

    def fully_shown_rows(self):
        body = self.data["body"]
        return [r for r in self.rows if r["y"] >= body["y"] and r["y"] + r["h"] <= body["y"] + body["h"]]

    def cell_centre(self, model_row, title):
        c, r = self.column(title), self.row(model_row)
        return c["x"] + c["w"] // 2, r["y"] + r["h"] // 2

    def fixed_centre(self, model_row):
        """The middle of the row's cell in the fixed column, drawn over the body's left edge."""
        fixed, r = self.data["fixed"], self.row(model_row)
        return fixed["x"] + fixed["w"] // 2, r["y"] + r["h"] // 2


class Window:
    def __init__(self, data):
        self.data = data

    def __getitem__(self, key):
        return self.data[key]

    def get(self, key, default=None):
        return self.data.get(key, default)

    @property
    def title(self):
        return self.data["title"]

    def controls(self, kind=None):
        return [c for c in self.data["controls"] if kind is None or c["kind"] == kind]

    def button(self, text):
        for c in self.controls("button"):
            if plain(c["text"]) == text:
                return c
        return None

    def texts(self, kind):
        return [plain(c.get("text", "")) for c in self.controls(kind)]

    def control(self, kind, name):
        for c in self.controls(kind):
            if c["name"] == name:
                return c
        return None

    def action(self, text):
        for a in self.data.get("actions", []):
            if plain(a["text"]) == text:
                return a
        return None


class Snapshot:
    def __init__(self, data):
        self.data = data

    def __getitem__(self, key):
        return self.data[key]

    @property
    def main(self):
        return self.data.get("main") or {}

    @property
    def caption(self):
        return self.main.get("caption", "")

    @property
    def modified(self):
        return bool(self.main.get("modified"))

    @property
    def status(self):
        return self.main.get("status", "")

    @property
    def page(self):
        return self.main.get("page", -1)

    def grid(self, name):
        for g in self.main.get("grids", []):
            if g["name"] == name:
                return Grid(g)
        return None

    def windows(self):
        # Tooltips come and go with the pointer; they are no window a user answers.
        return [Window(w) for w in self.data["windows"] if w["class"] != "QTipLabel"]

    def main_window(self):
        for w in self.windows():
            if w["class"] == "TEditorForm":
                return w
        return None

    def dialogs(self):
        return [w for w in self.windows() if w["class"] != "TEditorForm" and not w["popup"]]

    def window(self, title=None, cls=None):
        for w in self.windows():
            if (title is None or w.title == title) and (cls is None or w["class"] == cls):
                return w
        return None

    def menu(self):
        for w in self.windows():
            if w["class"] == "QMenu":
                return w
        return None


class Editor:
    """One run of the editor: started with a fresh HOME and XDG folders inside the scenario's folder, with
    the file dialogs starting in `files`."""

    count = 0

    def __init__(self, x, exe, folder, args=(), env=None, files=None):
        Editor.count += 1
        self.x = x
        self.folder = folder
        self.files = files or folder
        self.probe_path = os.path.join(folder, "probe-%d.json" % Editor.count)
        self.log_path = os.path.join(folder, "editor-%d.log" % Editor.count)
        home = os.path.join(folder, "home")
        runtime = os.path.join(folder, "runtime")
        for d in (home, runtime):
            os.makedirs(d, mode=0o700, exist_ok=True)
        extra = dict(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                     XDG_DATA_HOME=os.path.join(home, ".local/share"),
                     XDG_CACHE_HOME=os.path.join(home, ".cache"), XDG_RUNTIME_DIR=runtime,
                     QT_QPA_PLATFORM="xcb", ORBITAX_PROBE=self.probe_path)
        extra.update(env or {})
        self.started = time.monotonic()
        self.proc = subprocess.Popen(
            [exe] + [os.fsdecode(a) if isinstance(a, str) else a for a in args], env=x.env(**extra),
            cwd=self.files, stdin=subprocess.DEVNULL, stdout=open(self.log_path, "w"),
            stderr=subprocess.STDOUT, start_new_session=True)
        self.last = None

    # --- The probe ----------------------------------------------------------------------------------
    def read(self):
        try:
            with open(self.probe_path, "rb") as f:
                data = json.loads(f.read())
        except (FileNotFoundError, ValueError):
            return self.last
        self.last = Snapshot(data)
        return self.last

    def alive(self):
        return self.proc.poll() is None

    def snap(self):
        self._check_alive()
        return self.read()

    def _check_alive(self):
        if not self.alive():
            raise EditorGone("the editor exited with status %s; log %s:\n%s"
                             % (self.proc.returncode, self.log_path, self.log_tail()))

    def log_tail(self, lines=30):
        try:
            with open(self.log_path, errors="replace") as f:
                return "".join(f.readlines()[-lines:])
        except OSError:
            return ""

    def wait(self, predicate, what, timeout=TIMEOUT):
        """The first snapshot for which predicate holds."""
        def check():
            s = self.snap()
            return s if s is not None and predicate(s) else None
        began = time.monotonic()
        s = wait_until(check, timeout, what)
        took = time.monotonic() - began
        if took > SLOW or TRACE:
            print("     (waited %.2f s for %s)" % (took, what), flush=True)
        return s

    def wait_settled(self, after_inputs, what="the window to settle", timeout=TIMEOUT, also=None):
        """A snapshot written once the program had gone quiet, after it saw more inputs than after_inputs
        (and for which `also` holds)."""
        return self.wait(lambda s: s["inputs"] > after_inputs and settled(s) and (also is None or also(s)),
                         what, timeout)

    def wait_ready(self, timeout=TIMEOUT):
        """The main window shown and active, so that keys go to it."""
        return self.wait(lambda s: s.main_window() is not None and s.main_window()["active"],
                         "the main window to be shown and active", timeout)

    def wait_exit(self, timeout=TIMEOUT):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise TimeoutError("the editor did not exit within %.0f s" % timeout)

    def stop(self):
        if self.proc.poll() is None:
            try:
                os.killpg(self.proc.pid, 15)
                self.proc.wait(5)
            except (ProcessLookupError, subprocess.TimeoutExpired):
                try:
                    os.killpg(self.proc.pid, 9)
                except ProcessLookupError:
                    pass
                self.proc.wait()

    # --- Real input ---------------------------------------------------------------------------------
    def xdotool(self, *args):
        self.x.run("xdotool", *[str(a) for a in args])

    def act(self, *args, what=None):
        """Sends xdotool input and waits until the program has seen it and gone quiet."""
        before = self.snap()["inputs"]
        self.xdotool(*args)
        return self.wait_settled(before, what or "the program to take " + " ".join(map(str, args)))

    def click(self, at, button=1, mods=(), repeat=1):
        x, y = at
        args = ["mousemove", x, y]
        for m in mods:
            args += ["keydown", m]
        args += ["click", "--repeat", repeat, "--delay", 60, button]
        for m in reversed(mods):
            args += ["keyup", m]
        return self.act(*args, what="a click at %d,%d" % (x, y))

    def double_click(self, at):
        return self.click(at, repeat=2)

    def key(self, *keys):
        return self.act("key", "--delay", 30, *keys, what="the keys " + " ".join(keys))

    def type(self, text):
        return self.act("type", "--delay", 8, "--", text, what="typing %r" % text)

    def move(self, at):
        self.xdotool("mousemove", at[0], at[1])

    def drag(self, start, end, steps=8):
        """Presses at start, moves in steps to end and releases, as a hand would; each step waits until
        the program has seen it, so that the drag starts and follows the pointer on any machine."""
        self.move(start)
        s = self.act("mousedown", 1, what="the press that starts a drag")
        # Past Qt's start distance, in small steps, until the program runs the drag.
        for dy in (4, 8, 12, 16):
            self.xdotool("mousemove", start[0], start[1] + (dy if end[1] >= start[1] else -dy))
            s = self.read()
            if s["dragging"]:
                break
        s = self.wait(lambda s: s["dragging"], "the drag to start")
        here = (start[0], start[1] + (16 if end[1] >= start[1] else -16))
        for i in range(1, steps + 1):
            at = (here[0] + (end[0] - here[0]) * i // steps, here[1] + (end[1] - here[1]) * i // steps)
            before = self.snap()["inputs"]
            self.xdotool("mousemove", at[0], at[1])
            self.wait(lambda s, b=before: s["inputs"] > b, "the drag to follow the pointer")
        before = self.snap()["inputs"]
        self.xdotool("mouseup", 1)
        return self.wait_settled(before, "the drop to end the drag",
                                 also=lambda s: not s["dragging"] and s["buttons"] == 0)
