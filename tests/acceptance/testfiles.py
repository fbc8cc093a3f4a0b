"""Test files made by the suite itself (orbitax demo and edit, and the builder tool for other versions),
and what the saved files say, read back with orbitax."""

import csv
import filecmp
import io
import os
import shutil
import subprocess


class Tools:
    def __init__(self, orbitax, dbfile, cache):
        self.orbitax = orbitax
        self.dbfile = dbfile
        self.cache = cache
        self._demo = None

    def run(self, *args, check=True):
        result = subprocess.run([self.orbitax] + [os.fsencode(a) if isinstance(a, str) else a for a in args],
                                capture_output=True)
        if check and result.returncode != 0:
            raise RuntimeError("orbitax %s failed (%d): %s" % (
                " ".join(os.fsdecode(a) for a in args), result.returncode,
                result.stderr.decode(errors="replace")))
        return result

    def demo(self):
        """The demo database, made once per run."""
        if self._demo is None:
            os.makedirs(self.cache, exist_ok=True)
            self._demo = os.path.join(self.cache, "demo.bin")
            self.run("demo", self._demo)
        return self._demo


class Files:
    """The files of one scenario, in its own folder."""

    def __init__(self, tools, folder):
        self.tools = tools
        self.folder = folder
        os.makedirs(folder, exist_ok=True)

    def path(self, name):
        return os.path.join(os.fsencode(self.folder), os.fsencode(name)) if isinstance(name, bytes) \
            else os.path.join(self.folder, name)

    def demo(self, name="demo.bin", script=None):
        """A copy of the demo database, shaped by an edit script when one is given."""
        target = self.path(name)
        if script is None:
            shutil.copyfile(self.tools.demo(), target)
        else:
            script_path = self.path("shape.script")
            with open(script_path, "w") as f:
                f.write(script)
            self.tools.run("edit", self.tools.demo(), target, script_path)
        return target

    def version(self, version, name):
        """A small database of another file version, built byte by byte."""
        target = self.path(name)
        subprocess.run([self.tools.dbfile, str(version), target], check=True)
        return target

    def sparse(self, name, size, header_from):
        """A file of `size` bytes that starts with a valid database and is a hole after it."""
        target = self.path(name)
        shutil.copyfile(header_from, target)
        os.truncate(target, size)
        return target

    def copy(self, source, name):
        target = self.path(name)
        shutil.copyfile(source, target)
        return target

    def bytes(self, path):
        with open(path, "rb") as f:
            return f.read()

    def names(self):
        return sorted(os.listdir(os.fsencode(self.folder)))

    # --- What orbitax reads ---------------------------------------------------------------------------
    def channels(self, path, view="tv"):
        out = self.tools.run("list", path, "--view", view, "--csv").stdout.decode("utf-8")
        return list(csv.DictReader(io.StringIO(out)))

    def favourites(self, path):
        out = self.tools.run("favourites", path, "--csv").stdout.decode("utf-8")
        return list(csv.DictReader(io.StringIO(out)))

    def loads(self, path):
        return self.tools.run("info", path, check=False).returncode == 0

    def resaves_identically(self, path):
        """orbitax loads the file and writes it back byte for byte."""
        again = self.path("resaved.tmp")
        if self.tools.run("convert", path, again, check=False).returncode != 0:
            return False
        same = filecmp.cmp(path, again, shallow=False)
        os.remove(again)
        return same

    def converted(self, path, name):
        """The bytes a save of the file as opened gives (a version-1 file is written anew)."""
        target = self.path(name)
        self.tools.run("convert", path, target)
        return self.bytes(target)
