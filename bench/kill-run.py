#!/usr/bin/env python3
"""The kill run's driver (started by bench/kill-run.sh, which gives it a display).

Runs the real program from a copy of the program folder, its scripted input the presses of her
memo pad and schedule book buttons, and kills it: first through the program's own switch
(VELMORINE_KILL_AT) at each step of each save it makes, then with the real SIGKILL at random
moments of its start and its exit. After every kill it checks what the kill left against the
program's side log of saves (VELMORINE_SAVE_LOG): a file written whole equals its last completed
save or the one in flight; a file appended to keeps every completed append as a prefix. Then it
starts the program again: the start must get past its tidying and show her window with no copy
the kill left still there, and after its exit every data file must pass its checker
(tools/check-files) with no temporary copy left. The report gives the kills, the files checked
and the failures.
"""
import argparse
import hashlib
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# "write" is a step only of a save past 64 KiB, which her start and exit never make: --steps adds it.
STEPS = "open,flush,sync,rename"
# What a start and an exit of hers save, and what the memo pad and the schedule book open at the
# exit save, with how many saves of each one run makes: the settings are saved at the start and
# at the exit, the week when the book opens and at the exit.
FILES = {"User07.vlm": 2, "DicTemp.vlm": 1, "Launcher.vlm": 1, "LcName.vlm": 1, "temporary.vlm": 1, "Memo07A.vlm": 1,
         "sch.vlm": 2, "schtime.vlm": 2, "DAYLOG": 1}
# An append has no rename; the study words are rewritten whole once they are many (seeded so).
APPENDED = {"DAYLOG", "Dic.vlm", "DicUser.vld"}
DAYLOG = re.compile(r"^.*(0[1-9]|1[0-2])(0[1-9]|[12][0-9]|3[01])\.txt$")


def sha(data):
    return hashlib.sha256(data).hexdigest()


class Run:
    def __init__(self, args):
        self.args = args
        self.rng = random.Random(args.seed)
        self.work = tempfile.mkdtemp(prefix="kill-run.")
        self.folder = os.path.join(self.work, "program")
        self.kills = 0
        self.not_reached = 0
        self.files_checked = 0
        self.failures = []
        self.runs = 0
        self.reached = set()
        self.random_kills = 0

    # ---- the program ----

    def prepare(self):
        os.makedirs(self.folder)
        built = os.path.join(self.args.build, "program")
        for name in os.listdir(built):
            path = os.path.join(built, name)
            if os.path.isfile(path) and not name.endswith((".vlm", ".txt", ".vld")):
                shutil.copy2(path, self.folder)
        os.makedirs(os.path.join(self.work, "run"), mode=0o700, exist_ok=True)

    def start(self, extra_env=None):
        env = dict(os.environ)
        env.pop("VELMORINE_KILL_AT", None)
        env.pop("VELMORINE_SAVE_LOG", None)
        env.update({"XDG_RUNTIME_DIR": os.path.join(self.work, "run"), "SDL_AUDIODRIVER": "dummy",
                    "QT_QPA_PLATFORM": "xcb"})
        env.pop("WAYLAND_DISPLAY", None)
        env.update(extra_env or {})
        self.runs += 1
        out = open(os.path.join(self.work, "program.out"), "ab")
        return subprocess.Popen([os.path.join(self.folder, "velmorine")], cwd="/", env=env, stdout=out,
                                stderr=subprocess.STDOUT)

    def shown(self, proc, log, timeout):
        """Whether her main window showed before the process ended or the time ran out. The
        splash has the same name: her start has passed its tidying of the folder once it has
        saved the settings."""
        end = time.monotonic() + timeout
        settings = " " + os.path.join(self.folder, "User07.vlm")
        while time.monotonic() < end:
            if proc.poll() is not None:
                return False
            if not os.path.exists(log) or settings not in open(log, encoding="utf-8", errors="replace").read():
                time.sleep(0.05)
                continue
            r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(proc.pid), "--name", "^ Velmorine$"],
                               capture_output=True)
            if r.returncode == 0 and r.stdout.strip():
                return True
            time.sleep(0.05)
        return False

    def press_bars(self, proc):
        """The scripted input: her tool bar's memo pad and schedule book buttons, pressed."""
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(proc.pid), "--name", "^ Velmorine$"],
                           capture_output=True, text=True)
        if not r.stdout.split():
            return
        # The splash may still stand under the same name: her main window is made after it.
        window = r.stdout.split()[-1]
        # The buttons' middles, in the window: the memo pad's at the top, the schedule book's below.
        for y in (26, 56):
            subprocess.run(["xdotool", "mousemove", "--window", window, "19", str(y), "click", "1"], capture_output=True)
            time.sleep(0.2)

    def end(self, proc, timeout=60):
        if proc.poll() is None:
            proc.send_signal(signal.SIGTERM)
        try:
            return proc.wait(timeout)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
            return None

    # ---- the files ----

    def data_names(self):
        return [n for n in os.listdir(self.folder)
                if os.path.isfile(os.path.join(self.folder, n)) and (n.endswith((".vlm", ".vld")) or DAYLOG.match(n))]

    def snapshot(self):
        out = {}
        for n in self.data_names():
            with open(os.path.join(self.folder, n), "rb") as f:
                out[n] = f.read()
        return out

    def check_after_kill(self, base, log, what):
        """The files the kill left, against the saves the log tells of."""
        state = {}
        for name, data in base.items():
            state[name] = {"whole": data, "appends": [], "inflight": None}
        lines = open(log, "rb").read().decode("utf-8", "replace").splitlines() if os.path.exists(log) else []
        for line in lines:
            parts = line.split(" ")
            kind = parts[0]
            if kind == "save":
                path = " ".join(parts[3:])
            elif kind == "append":
                path = " ".join(parts[4:])
            elif kind in ("done", "failed"):
                path = " ".join(parts[1:])
            else:
                continue
            if os.path.dirname(path) != self.folder.rstrip("/"):
                continue
            name = os.path.basename(path)
            st = state.setdefault(name, {"whole": None, "appends": [], "inflight": None})
            if kind == "save":
                st["inflight"] = ("save", parts[1], int(parts[2]))
            elif kind == "append":
                st["inflight"] = ("append", parts[1], int(parts[2]), int(parts[3]))
            elif kind == "done" and st["inflight"]:
                f = st["inflight"]
                if f[0] == "save":
                    st["whole"] = ("sha", f[1], f[2])
                    st["appends"] = []
                else:
                    st["appends"].append((f[3], f[2], f[1]))
                st["inflight"] = None
            else:
                st["inflight"] = None
        for name, st in state.items():
            if name.endswith(".bad"):
                continue
            path = os.path.join(self.folder, name)
            cur = open(path, "rb").read() if os.path.isfile(path) else None
            self.files_checked += 1
            problem = self.compare(cur, st)
            if problem:
                self.failures.append("%s: %s: %s" % (what, name, problem))

    @staticmethod
    def compare(cur, st):
        inflight = st["inflight"]
        if inflight and inflight[0] == "save" and cur is not None and sha(cur) == inflight[1]:
            return None
        whole = st["whole"]
        if whole is None:
            base_sha, base_size = None, 0
        elif isinstance(whole, tuple):
            base_sha, base_size = whole[1], whole[2]
        else:
            base_sha, base_size = sha(whole), len(whole)
        if cur is None:
            if whole is None and not st["appends"]:
                return None
            return "gone"
        if base_sha is not None and sha(cur[:base_size]) != base_sha:
            return "neither the last completed save nor the one in flight"
        end = base_size
        for off, size, digest in st["appends"]:
            if sha(cur[off:off + size]) != digest:
                return "a completed append at %d is not there" % off
            end = off + size
        if inflight and inflight[0] == "append":
            return None if len(cur) >= end else "shorter than its completed appends"
        if len(cur) != end:
            return "%d bytes where the completed saves hold %d" % (len(cur), end)
        return None

    def copies(self):
        return {n for n in os.listdir(self.folder) if re.search(r"\.[A-Za-z]{6}$|~$", n) and ".vl" in n}

    def next_start(self, what):
        """The start after a kill: her window shows with no copy the kill left still there; after
        her exit every file passes its checker and no copy is left."""
        left = self.copies()
        log = os.path.join(self.work, "next-start.log")
        if os.path.exists(log):
            os.remove(log)
        proc = self.start({"VELMORINE_SAVE_LOG": log})
        if not self.shown(proc, log, self.args.timeout):
            self.failures.append("%s: the next start did not show her window" % what)
            self.end(proc)
            return
        for name in sorted(left & self.copies()):
            self.failures.append("%s: the next start left the copy %s" % (what, name))
        code = self.end(proc)
        if code != 0:
            self.failures.append("%s: the next start's exit ended with %s" % (what, code))
        r = subprocess.run([os.path.join(self.args.build, "tools", "check-files"), self.folder], capture_output=True,
                           text=True)
        for line in r.stdout.splitlines():
            if line.startswith(("ok", "FAIL")):
                self.files_checked += 1
            if line.startswith(("FAIL", "LEFTOVER")):
                self.failures.append("%s: after the next start and its exit: %s" % (what, line))

    # ---- the kills ----

    def seed_study_words(self):
        """Past 1001 study words her start rewrites the list whole instead of appending to it."""
        with open(os.path.join(self.folder, "DicTemp.vlm"), "wb") as f:
            f.write("".join("単語%d\r\n" % i for i in range(1100)).encode("utf-8"))

    def kill_at(self, name, step, count):
        if name == "DicTemp.vlm" and step == "rename":
            self.seed_study_words()
        base = self.snapshot()
        log = os.path.join(self.work, "saves.log")
        if os.path.exists(log):
            os.remove(log)
        if name == "DAYLOG":
            days = [n for n in base if DAYLOG.match(n)]
            name = days[0] if days else time.strftime("%m%d.txt")
        what = "kill at %s:%s:%d" % (name, step, count)
        proc = self.start({"VELMORINE_KILL_AT": "%s:%s:%d" % (name, step, count), "VELMORINE_SAVE_LOG": log})
        if self.shown(proc, log, self.args.timeout):
            self.press_bars(proc)
            time.sleep(self.args.linger)
        self.end(proc)
        if proc.returncode != -signal.SIGKILL:
            self.not_reached += 1
            if proc.returncode != 0:
                self.failures.append("%s: not killed, but ended with %s" % (what, proc.returncode))
            return
        self.kills += 1
        self.reached.add("%s:%s" % (name if not DAYLOG.match(name) else "day log", step))
        self.check_after_kill(base, log, what)
        self.next_start(what)

    def random_kill(self, k):
        base = self.snapshot()
        log = os.path.join(self.work, "saves.log")
        if os.path.exists(log):
            os.remove(log)
        proc = self.start({"VELMORINE_SAVE_LOG": log})
        if self.rng.random() < 0.5:
            delay = self.rng.uniform(0, self.args.start_window)
            time.sleep(delay)
            what = "random kill %d, %.3f s into the start" % (k, delay)
        else:
            if self.shown(proc, log, self.args.timeout):
                self.press_bars(proc)
            proc.send_signal(signal.SIGTERM)
            delay = self.rng.uniform(0, 0.3)
            time.sleep(delay)
            what = "random kill %d, %.3f s into the exit" % (k, delay)
        if proc.poll() is None:
            proc.send_signal(signal.SIGKILL)
        proc.wait()
        if proc.returncode == -signal.SIGKILL:
            self.kills += 1
            self.random_kills += 1
        elif proc.returncode != 0:
            self.failures.append("%s: ended by itself with %s" % (what, proc.returncode))
        self.check_after_kill(base, log, what)
        self.next_start(what)

    def run(self):
        self.prepare()
        # A first start and exit lays down the files a user has after her first day.
        self.next_start("first start")
        names = self.args.files.split(",") if self.args.files else list(FILES)
        for name in names:
            for step in self.args.steps.split(","):
                if step != "rename" or name not in APPENDED:
                    for count in range(1, FILES.get(name, 1) + 1):
                        self.kill_at(name, step, count)
        # An exit may end before its random moment comes: such a run is checked all the same,
        # and another is made, until the kills asked for are made.
        k = 0
        while self.random_kills < self.args.random and k < 3 * self.args.random:
            k += 1
            self.random_kill(k)

    def report(self):
        print("kill run: %d kills (%d at random moments; %d kill points not reached), %d program starts, "
              "%d files checked, %d failures"
              % (self.kills, self.random_kills, self.not_reached, self.runs, self.files_checked, len(self.failures)))
        print("kinds of save killed at each step: " + ", ".join(sorted(self.reached)))
        for f in self.failures:
            print("FAIL " + f)
        if self.failures or self.args.keep:
            print("program folder kept: " + self.folder)
        else:
            shutil.rmtree(self.work, ignore_errors=True)


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--build", required=True)
    p.add_argument("--random", type=int, default=200, help="kills at random moments (200)")
    p.add_argument("--steps", default=STEPS, help="the steps killed at (%s)" % STEPS)
    p.add_argument("--files", default="", help="only these files (comma-separated; DAYLOG for the day's log)")
    p.add_argument("--linger", type=float, default=1.0, help="seconds she runs after the scripted input before the exit (1)")
    p.add_argument("--start-window", type=float, default=2.0, help="random kills fall this far into a start (s)")
    p.add_argument("--timeout", type=float, default=60.0)
    p.add_argument("--seed", type=int, default=42)
    p.add_argument("--keep", action="store_true", help="keep the program folder")
    args = p.parse_args()
    r = Run(args)
    try:
        r.run()
    finally:
        r.report()
    sys.exit(1 if r.failures else 0)


if __name__ == "__main__":
    main()
