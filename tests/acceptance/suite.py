"""The scenarios' registry and what each scenario is given: fresh files, a fresh editor process, the X
server to ask about stacking and screenshots."""

import os
import re
import shutil
import time
import traceback

from actions import caption_names
from editor import Editor
from testfiles import Files

SCENARIOS = []


def scenario(function):
    """Registers a scenario; its name says what it shows."""
    SCENARIOS.append(function)
    return function


class Context:
    def __init__(self, x, tools, exe, folder):
        self.x = x
        self.exe = exe
        self.folder = folder
        self.files = Files(tools, os.path.join(folder, "files"))
        self.editors = []

    def start(self, *args, ready=True, env=None):
        """A new editor process on the files named, with the file dialogs starting in the scenario's
        folder of files."""
        ed = Editor(self.x, self.exe, self.folder, args=args, env=env, files=self.files.folder)
        self.editors.append(ed)
        if ready:
            ed.wait_ready()
        return ed

    def open(self, path):
        """An editor started on the file, once its caption names it."""
        ed = self.start(path)
        caption_names(ed, os.path.basename(os.fsdecode(path)), modified=False)
        return ed

    def close(self):
        for ed in self.editors:
            ed.stop()


def run_all(x, tools, exe, workdir, pattern=None, keep=False):
    chosen = [s for s in SCENARIOS if pattern is None or re.search(pattern, s.__name__)]
    passed, failed = [], []
    for number, function in enumerate(chosen, 1):
        name = function.__name__
        folder = os.path.join(workdir, "%02d-%s" % (number, name))
        os.makedirs(folder)
        context = Context(x, tools, exe, folder)
        began = time.monotonic()
        try:
            function(context)
            passed.append(name)
            print("PASS %-60s %5.1f s" % (name, time.monotonic() - began), flush=True)
        except Exception as error:  # every kind of failure is the scenario's, reported with its state
            failed.append(name)
            x.screenshot(os.path.join(folder, "failure.png"))
            print("FAIL %-60s %5.1f s\n     %s" % (name, time.monotonic() - began,
                                                  str(error).replace("\n", "\n     ")), flush=True)
            if not isinstance(error, AssertionError):
                traceback.print_exc()
            print("     screenshot and probe: %s" % folder, flush=True)
        finally:
            context.close()
        if name in passed and not keep:
            shutil.rmtree(folder, ignore_errors=True)
    return passed, failed
