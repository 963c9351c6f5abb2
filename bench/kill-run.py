#!/usr/bin/env python3
"""The kill run's driver (started by bench/kill-run.sh, which gives it a display).

Runs the real program from a copy of the program folder, its scripted input (xdotool) the
presses of her memo pad and schedule book buttons, or a sentence typed into her chat window until
she asks to be taught it and a reply taught in Japanese, or a quick-launch slot registered
through her menus and its window, or a voice, a picture and a tune released and registered on the
registration hub and its pickers; and kills it: first through the program's own switch
(VELMORINE_KILL_AT) at each step of each save it makes, then with the real SIGKILL at random
moments of its start and its exit. After every kill it checks what the kill left against the
program's side log of saves (VELMORINE_SAVE_LOG): a file written whole equals its last completed
save or the one in flight; a file appended to keeps every completed append as a prefix. Then it
starts the program again: the start must get past its tidying and show her window with no copy
the kill left still there, and after its exit every data file must pass its checker
(tools/check-files) with no temporary copy left, and what she was taught must be in both her
dictionary and the user's own file of it, or in neither. The report gives the kills, the files
checked and the failures.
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
# at the exit, the week when the book opens and at the exit. Then what the other scripted inputs
# save: teaching's note and its two appends, the quick-launch slots, and the three media lists
# the registration hub saves (a slot released on the hub, then one registered through its picker).
FILES = {"User07.vlm": 2, "DicTemp.vlm": 1, "Launcher.vlm": 1, "LcName.vlm": 1, "temporary.vlm": 1, "Memo07A.vlm": 1,
         "sch.vlm": 2, "schtime.vlm": 2, "DAYLOG": 1,
         "DicUser.vld~": 1, "Dic.vlm": 1, "DicUser.vld": 1, "Appre.vlm": 1,
         "Koe07.vlm": 2, "Gazou07.vlm": 2, "Music07.vlm": 2}
# An append has no rename; the study words are rewritten whole once they are many (seeded so).
APPENDED = {"DAYLOG", "Dic.vlm", "DicUser.vld", "DicUser.vld~"}
# The scripted input that reaches each file's save; the rest are saved by a start, the memo pad
# and schedule book buttons, and an exit.
SCRIPT_OF = {"DicUser.vld~": "teach", "Dic.vlm": "teach", "DicUser.vld": "teach", "Appre.vlm": "appre",
             "Koe07.vlm": "media", "Gazou07.vlm": "media", "Music07.vlm": "media"}
SCRIPTS = ("bars", "teach", "appre", "media")
# Teaching writes a note of what it appends before its two appends; the note goes once both are
# made (not through a save), and the next start finishes a pair from a note a kill left. Each
# start leaves the exit's note, which an exit that saved everything removes (not through a save).
NOTES = {"DicUser.vld~", "exitnote.vlm"}
# The registration hub's buttons (its layout in twips / 15): the first voice, band and theme,
# each with its release and browse buttons.
HUB_BUTTONS = (((44, 64), (424, 136), (304, 136)), ((44, 208), (424, 240), (304, 240)),
               ((84, 312), (424, 336), (304, 336)))
# Her line after the talk menu's "application" item, at most, before she offers the slots (s).
APPRE_WAIT = 10.0
# Seconds after her window shows before the input of a window of hers.
SETTLE = 2.0
# The sentence typed into the chat window, which she does not know: she may ask to be taught it.
TAUGHT = "killrun"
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
            r = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(proc.pid), "--name",
                                "^ Velmorine"], capture_output=True)
            if r.returncode == 0 and r.stdout.strip():
                return True
            time.sleep(0.05)
        return False

    # ---- the scripted input ----

    @staticmethod
    def xdo(*args):
        return subprocess.run(["xdotool", *args], capture_output=True, text=True)

    def window(self, proc, name, timeout=5.0):
        """The newest visible window of hers whose name matches, or None when none shows in time."""
        end = time.monotonic() + timeout
        while True:
            # Both conditions: xdotool takes either by default.
            r = self.xdo("search", "--all", "--onlyvisible", "--pid", str(proc.pid), "--name", name)
            if r.stdout.split():
                return r.stdout.split()[-1]
            if time.monotonic() > end or proc.poll() is not None:
                return None
            time.sleep(0.1)

    def click(self, window, x, y, button=1):
        self.xdo("mousemove", "--window", window, str(x), str(y))
        self.xdo("click", str(button))
        time.sleep(0.25)

    def keys(self, *keys):
        for k in keys:
            self.xdo("key", k)
            time.sleep(0.08)

    def main_window(self, proc):
        # The splash may still stand under the same name: her main window is made after it. Her
        # caption takes a face while she offers a menu.
        return self.window(proc, "^ Velmorine", 1.0)

    # Her head, above the balloon, which takes clicks of its own.
    HEAD = (110, 30)

    def system_menu_item(self, proc, n):
        """The n-th item of the menu a right click on her opens (her system menu)."""
        main = self.main_window(proc)
        if not main:
            return
        self.click(main, *self.HEAD, button=3)
        time.sleep(0.3)
        self.keys(*["Down"] * n, "Return")
        time.sleep(0.3)

    def press_bars(self, proc):
        """Her tool bar's memo pad and schedule book buttons, pressed."""
        main = self.main_window(proc)
        if not main:
            return
        # The buttons' middles, in the window: the memo pad's at the top, the schedule book's below.
        for y in (26, 56):
            self.click(main, 19, y)

    def teach(self, proc):
        """A sentence she does not know typed into the chat window (her system menu's second
        item), until she asks to be taught it (four times in ten); then a reply typed into the
        teaching window and taught: "Dic.vlm" and "DicUser.vld" are appended to."""
        self.system_menu_item(proc, 2)
        chat = self.window(proc, "^Pocotona$", 3.0)
        if not chat:
            return
        for _ in range(12):
            self.xdo("windowactivate", "--sync", chat)
            self.xdo("windowfocus", "--sync", chat)
            # A sentence of its own each run: one holding a sentence taught before would be
            # answered from it.
            self.xdo("type", "--delay", "12", "%s%dpenguin" % (TAUGHT, self.runs))
            self.keys("Return")
            teaching = self.window(proc, "^Let's study\\.$", 3.0)
            if teaching:
                break
        else:
            return
        # The first reply's box, then the button that teaches (the window's layout in twips / 15).
        self.click(teaching, 190, 77)
        # Each character not on the keyboard is typed through a key mapped for it: slower, and
        # a moment for the window to take the first mapping.
        time.sleep(0.3)
        self.xdo("type", "--delay", "40", "よちよち歩きが可愛いですよね")
        # A click while the keys are still coming may be lost: pressed until the side log tells
        # of teaching's note (or the switch has ended her).
        for _ in range(5):
            time.sleep(0.5)
            self.click(teaching, 56, 276)
            time.sleep(0.3)
            if proc.poll() is not None or self.logged("DicUser.vld~"):
                break

    def logged(self, name):
        log = os.path.join(self.work, "saves.log")
        return os.path.exists(log) and ("/" + name + "\n") in open(log, encoding="utf-8", errors="replace").read()

    def appre(self, proc):
        """The first quick-launch slot registered: her talk menu's "application" item, then the
        first slot of the menu she offers after it, a program picked in the registration window and
        its OK: "Appre.vlm" is written."""
        main = self.main_window(proc)
        if not main:
            return
        # Her system menu's last item puts her talk menu on offer, whatever her greeting left.
        self.click(main, *self.HEAD, button=3)
        time.sleep(0.3)
        self.keys("Up", "Return")
        time.sleep(0.3)
        self.click(main, *self.HEAD)
        time.sleep(0.3)
        self.keys(*["Down"] * 6, "Return")
        # Her line; once it is said the slots' menu is on offer (her caption blinks) and a click
        # on her opens it.
        form = None
        for _ in range(3):
            if not self.window(proc, "^ Velmorine\\(", APPRE_WAIT):
                return
            self.click(main, *self.HEAD)
            time.sleep(0.3)
            self.keys("Down", "Return")
            form = self.window(proc, "アプリケーションの登録$", 3.0)
            if form:
                break
        if not form:
            return
        # A program of its list: the path above the lists wraps, and the lists begin where it
        # ends, not always at one height. The list's column is clicked from its bottom up; the
        # last row clicked is its first, above it only the path and the name box.
        for y in range(176, 60, -6):
            self.xdo("mousemove", "--window", form, "214", str(y))
            self.xdo("click", "1")
            time.sleep(0.12)
        # OK registers only once she has finished her line: pressed until the window goes.
        for _ in range(10):
            self.click(form, 78, 190)
            if not self.window(proc, "アプリケーションの登録$", 0.8):
                break

    def media(self, proc):
        """The registration hub (her system menu's third item): the first voice, band and theme
        each released, then each registered through its picker (the first file its list shows,
        then OK): each of the three lists is written twice."""
        self.system_menu_item(proc, 3)
        hub = self.window(proc, "^データの登録$", 3.0)
        if not hub:
            return
        for select, release, browse in HUB_BUTTONS:
            self.click(hub, *select)
            self.click(hub, *release)
        # The pickers open in the program folder: its first voice, picture and tune taken.
        for select, release, browse in HUB_BUTTONS:
            self.click(hub, *select)
            self.click(hub, *browse)
            picker = self.window(proc, "ファイルを選んで下さい$", 3.0)
            if not picker:
                return
            self.click(picker, 216, 42)
            self.click(picker, 82, 214)

    def scripted_input(self, proc, script):
        # On a Sunday or a Wednesday the collection window comes a moment after hers and takes
        # the keys: a menu is opened only once it is there.
        if script != "bars":
            time.sleep(SETTLE)
        {"bars": self.press_bars, "teach": self.teach, "appre": self.appre, "media": self.media}[script](proc)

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
            if name.endswith(".bad") or name in NOTES:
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

    def taught_count(self, name):
        path = os.path.join(self.folder, name)
        if not os.path.isfile(path):
            return 0
        return open(path, "rb").read().count(("\ninput=%s" % TAUGHT).encode())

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
        # What she was taught is in both dictionaries or in neither (nothing here merges a
        # conversation file into hers).
        taught = [self.taught_count(n) for n in ("Dic.vlm", "DicUser.vld")]
        if taught[0] != taught[1]:
            self.failures.append("%s: taught %d times in Dic.vlm, %d in DicUser.vld" % (what, *taught))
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

    def clear_slots(self):
        """A registered first slot would be started instead of offered for registration: the
        quick-launch input begins with none (a kill before the rename may leave the new list,
        taken back whole by the next start)."""
        path = os.path.join(self.folder, "Appre.vlm")
        if os.path.exists(path):
            os.remove(path)

    def kill_at(self, name, step, count):
        if name == "DicTemp.vlm" and step == "rename":
            self.seed_study_words()
        if SCRIPT_OF.get(name) == "appre":
            self.clear_slots()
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
            self.scripted_input(proc, SCRIPT_OF.get(name, "bars"))
            time.sleep(self.args.linger)
        shot = None
        if self.args.shots and proc.poll() is None:
            # The screen before the exit, kept for a kill point not reached: where the input went
            # astray.
            os.makedirs(self.args.shots, exist_ok=True)
            shot = os.path.join(self.args.shots, "%s-%s-%d.png" % (name, step, count))
            subprocess.run(["import", "-window", "root", shot], capture_output=True)
        self.end(proc)
        if shot and proc.returncode == -signal.SIGKILL and os.path.exists(shot):
            os.remove(shot)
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
        # Her other windows' inputs take seconds each: one exit in four has one of them.
        script = self.rng.choice(SCRIPTS[1:]) if self.rng.random() < 0.25 else "bars"
        if script == "appre":
            self.clear_slots()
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
                self.scripted_input(proc, script)
            proc.send_signal(signal.SIGTERM)
            delay = self.rng.uniform(0, 0.3)
            time.sleep(delay)
            what = "random kill %d, %.3f s into the exit after the input %s" % (k, delay, script)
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
    p.add_argument("--shots", default="", help="a folder for a screenshot of each kill point not reached (ImageMagick)")
    args = p.parse_args()
    r = Run(args)
    try:
        r.run()
    finally:
        r.report()
    sys.exit(1 if r.failures else 0)


if __name__ == "__main__":
    main()
