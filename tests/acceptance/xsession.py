"""An X server of the suite's own (Xvfb on a free display, no TCP) with openbox as its window manager.

Everything started here runs in a process group of its own and is killed when the session stops, also
when the suite fails or ctest's timeout sends SIGTERM."""

import os
import shutil
import signal
import subprocess
import time

SCREEN = "1366x768x24"
TOOLS = ("Xvfb", "openbox", "xdotool", "xprop", "xmodmap", "import")
# Keys the suite types that a US keyboard lacks. Without a key of its own xdotool maps one for each
# keystroke and back at once, and a busy program reads the keyboard after it was mapped back.
EXTRA_KEYSYMS = ("eacute Eacute",)


def missing_tools():
    return [tool for tool in TOOLS if shutil.which(tool) is None]


def _kill_group(proc, grace=3.0):
    if proc is None or proc.poll() is not None:
        return
    try:
        os.killpg(proc.pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    try:
        proc.wait(grace)
    except subprocess.TimeoutExpired:
        try:
            os.killpg(proc.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        proc.wait()


def wait_until(predicate, timeout, what, poll=0.02):
    """Polls predicate until it returns something true; raises TimeoutError naming what was awaited."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError("timed out after %.0f s waiting for %s" % (timeout, what))
        time.sleep(poll)


class XSession:
    def __init__(self, folder):
        self.folder = folder
        self.display = None
        self.xvfb = None
        self.wm = None

    def env(self, **extra):
        env = dict(os.environ)
        env.pop("WAYLAND_DISPLAY", None)
        env.update(DISPLAY=self.display, XAUTHORITY=os.path.join(self.folder, "no-xauthority"))
        env.update(extra)
        return env

    def start(self):
        os.makedirs(self.folder, exist_ok=True)
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-screen", "0", SCREEN],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL,
            stderr=open(os.path.join(self.folder, "xvfb.log"), "w"), start_new_session=True)
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as displayfd:
            number = displayfd.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start; see %s/xvfb.log" % self.folder)
        self.display = ":" + number.decode()
        wm_home = os.path.join(self.folder, "wm-home")
        os.makedirs(wm_home, exist_ok=True)
        self.wm = subprocess.Popen(
            ["openbox", "--sm-disable"], env=self.env(HOME=wm_home, XDG_CONFIG_HOME=wm_home),
            stdout=subprocess.DEVNULL, stderr=open(os.path.join(self.folder, "openbox.log"), "w"),
            start_new_session=True)
        # openbox announces itself on the root window once it manages the screen.
        wait_until(self._wm_running, 30, "openbox to manage the screen", poll=0.05)
        self._map_extra_keys()
        return self

    def _map_extra_keys(self):
        table = self.run("xmodmap", "-pke").stdout.splitlines()
        free = [line.split()[1] for line in table if line.strip().endswith("=")]
        for keysyms, keycode in zip(EXTRA_KEYSYMS, reversed(free)):
            self.run("xmodmap", "-e", "keycode %s = %s" % (keycode, keysyms))

    def _wm_running(self):
        if self.wm.poll() is not None:
            raise RuntimeError("openbox exited; see %s/openbox.log" % self.folder)
        out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env(),
                             capture_output=True, text=True).stdout
        return "window id" in out

    def stop(self):
        _kill_group(self.wm)
        _kill_group(self.xvfb)

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()

    # --- What the X server says -----------------------------------------------------------------------
    def run(self, *args, check=True):
        return subprocess.run(list(args), env=self.env(), capture_output=True, text=True, check=check)

    def stacking(self):
        """Client windows from bottom to top, as the window manager stacks them."""
        out = self.run("xprop", "-root", "_NET_CLIENT_LIST_STACKING").stdout
        if "#" not in out:
            return []
        return [int(w.strip(), 16) for w in out.split("#", 1)[1].split(",") if w.strip()]

    def active_window(self):
        out = self.run("xprop", "-root", "_NET_ACTIVE_WINDOW").stdout
        return int(out.split("#", 1)[1].strip().split()[0], 16) if "#" in out else 0

    def screenshot(self, path):
        self.run("import", "-window", "root", path, check=False)
        return path


def stop_on_sigterm():
    """ctest's timeout sends SIGTERM: turn it into an exception so that every finally block runs."""
    def handler(signum, frame):
        raise SystemExit("stopped by signal %d" % signum)
    signal.signal(signal.SIGTERM, handler)
