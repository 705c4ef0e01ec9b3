"""What every journey shares: the built program against a stand-in of its own, on a virtual display of its own
with a window manager, typed to through the X server as a user types, and read back through the program's
probe (its windows, texts, grids and menus), the stand-in's database and its record of client errors.

A journey waits for what it expects with a deadline, never for a fixed time, and runs on a private display,
port and folder, so that journeys run in parallel and under load.
"""

import argparse
import ctypes
import json
import os
import shlex
import shutil
import signal
import socket
import sqlite3
import subprocess
import sys
import tempfile
import time
import traceback

# Deadlines are for a loaded machine running the sanitizer build: a step that takes longer is a fault.
DEFAULT_DEADLINE = 60.0
# The journey's own limit in seconds: ctest's time-out of the journey, which the build passes with it. A wait for
# what may or may not come (a menu that a busy program did not open, a window an item may open) looks until the
# program has taken the keys in and gone idle, and gives up no sooner than this, less the time to report it.
JOURNEY_LIMIT = float(os.environ.get("Q27_JOURNEY_TIMEOUT", "300"))
REPORT_MARGIN = 20.0
# The program and the stand-in run on the tests' own date, as every test program does; the journey's own
# clock (its deadlines) and the display stay on the machine's.
ON_TEST_DATE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "on-test-date")


class JourneyFailure(Exception):
    pass


def _die_with_journey():
    # A journey ended by its time-out leaves no display, server or program behind.
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


class Journey:
    def __init__(self, build_dir, name, user="DEMO", password="demo", property_number="10001", standin_args=(),
                 date=None):
        self.build_dir = os.path.abspath(build_dir)
        # The calendar of the program and the stand-in: the tests' own date unless the journey names one.
        if date:
            os.environ["Q27_TEST_DATE"] = date
        self.name = name
        self.user, self.password, self.property_number = user, password, property_number
        # Options of the stand-in for the data it seeds, e.g. ("--generate-customers", "10001:120").
        self.standin_args = list(standin_args)
        self.dir = tempfile.mkdtemp(prefix=f"q27-journey-{name}-")
        self.db = os.path.join(self.dir, "standin.db")
        self.probe_path = os.path.join(self.dir, "probe")
        self.processes = {}
        self.port = None
        self.display = None
        self.steps = []
        self._last_key = 0.0
        self._end = time.monotonic() + JOURNEY_LIMIT - REPORT_MARGIN

    # ------------------------------------------------------------------------------------------------
    # Processes

    def _start(self, key, argv, env=None, log=None):
        out = open(os.path.join(self.dir, f"{log or key}.log"), "ab")
        process = subprocess.Popen(argv, stdout=out, stderr=subprocess.STDOUT, env=env or os.environ.copy(),
                                   start_new_session=True, preexec_fn=_die_with_journey)
        self.processes[key] = process
        return process

    def _stop(self, key, sig=signal.SIGTERM, timeout=15.0):
        process = self.processes.pop(key, None)
        if not process or process.poll() is not None:
            return
        try:
            os.killpg(process.pid, sig)
            process.wait(timeout)
        except (ProcessLookupError, subprocess.TimeoutExpired):
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            process.wait()

    def start_display(self):
        read_fd, write_fd = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x800x24", "-nolisten",
                                 "tcp", "-noreset"], pass_fds=(write_fd,), stdout=subprocess.DEVNULL,
                                stderr=open(os.path.join(self.dir, "xvfb.log"), "wb"), start_new_session=True,
                                preexec_fn=_die_with_journey)
        os.close(write_fd)
        self.processes["xvfb"] = xvfb
        number = b""
        with os.fdopen(read_fd, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    raise JourneyFailure("Xvfb did not start")
                number += chunk
        self.display = ":" + number.decode().strip()
        env = self.env()
        # A Danish keyboard, as the users have: "ø" and "æ" of the mnemonics are keys of their own.
        subprocess.run(["setxkbmap", "-layout", "dk"], env=env, check=True)
        self._start("wm", ["openbox", "--sm-disable"], env)
        self.wait(self._wm_ready, "the window manager")

    def _wm_ready(self):
        # openbox owns the screen's window-manager selection once it runs.
        result = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env(), capture_output=True,
                                text=True)
        return "window id" in result.stdout

    def start_standin(self, seed=True):
        server = os.path.join(self.build_dir, "server", "q27-standin")
        address = f"127.0.0.1:{self.port or 0}"
        argv = [ON_TEST_DATE, server, "--listen", address, "--db", self.db, "--hash-iterations", "1000"]
        if seed and not os.path.exists(self.db):
            argv += ["--seed-demo", *self.standin_args]
        log = os.path.join(self.dir, "standin.log")
        start = os.path.getsize(log) if os.path.exists(log) else 0
        process = self._start("standin", argv, log="standin")

        def listening():
            if process.poll() is not None:
                raise JourneyFailure("the stand-in ended: " + self.tail("standin.log"))
            with open(log, "rb") as f:
                f.seek(start)
                for line in f.read().decode(errors="replace").splitlines():
                    if "q27-standin listening on http://" in line:
                        return line.split("http://", 1)[1].split("/", 1)[0]
            return None

        address = self.wait(listening, "the stand-in to listen")
        self.port = int(address.rsplit(":", 1)[1])
        with open(os.path.join(self.dir, "q27.conf"), "w") as conf:
            endpoint = f"http://127.0.0.1:{self.port}/clientapi"
            conf.write(f"[endpoints]\nproduction={endpoint}\ntest={endpoint}\nlocal={endpoint}\n")

    def stop_standin(self):
        self._stop("standin")

    def env(self):
        env = os.environ.copy()
        home = os.path.join(self.dir, "home")
        runtime = os.path.join(self.dir, "run")
        os.makedirs(home, exist_ok=True)
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env.update({
            "DISPLAY": self.display or "", "HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"), "XDG_RUNTIME_DIR": runtime,
            "Q27_CONFIG": os.path.join(self.dir, "q27.conf"), "Q27_JOURNEY_PROBE": self.probe_path,
            "QT_QPA_PLATFORM": "xcb", "LANG": "da_DK.UTF-8", "LC_ALL": "C.UTF-8",
            # Memory faults of the program are reported into the journey's folder and fail it; what the
            # program keeps at its end is the unit tests' business. The browser engine's library frees a
            # page's objects with a size of its own (inside the library, not ours), which would end the
            # program whenever the side panel's page goes.
            "ASAN_OPTIONS": (env.get("ASAN_OPTIONS", "") + ":" if env.get("ASAN_OPTIONS") else "")
                            + f"detect_leaks=0:new_delete_type_mismatch=0:log_path={os.path.join(self.dir, 'asan')}",
            "UBSAN_OPTIONS": f"print_stacktrace=1:log_path={os.path.join(self.dir, 'ubsan')}",
        })
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("QT_QPA_PLATFORM_PLUGIN_PATH", None)
        if os.geteuid() == 0:
            env["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
        return env

    def start_client(self):
        client = os.path.join(self.build_dir, "src", "app", "q27total")
        # The sanitized program with its browser engine starts slowly while other journeys run beside it. Rarely
        # it hangs at its start with the browser engine up and no window: its threads' stacks are kept in the
        # journey's folder for finding why, and it is started once more.
        for attempt in (1, 2):
            self._start("client", [ON_TEST_DATE, client], self.env())
            try:
                self.wait(lambda: os.path.exists(self.probe_path) and self.probe("windows") is not None,
                          "the program to start", deadline=1.5 * DEFAULT_DEADLINE if attempt == 1 else 2 * DEFAULT_DEADLINE)
                return
            except JourneyFailure:
                if attempt == 2:
                    raise
            stacks = os.path.join(self.dir, "client-start-hang.txt")
            with open(stacks, "w") as out:
                try:
                    subprocess.run(["gdb", "-batch", "-p", str(self.processes["client"].pid), "-ex",
                                    "thread apply all bt"], stdout=out, stderr=subprocess.STDOUT, timeout=60, check=False)
                except (OSError, subprocess.TimeoutExpired) as e:
                    out.write(f"no stacks: {e}\n")
            print(f"{self.name}: the program hung at its start; its stacks are in {stacks}; started again",
                  file=sys.stderr, flush=True)
            self._stop("client", signal.SIGKILL)
            if os.path.exists(self.probe_path):
                os.remove(self.probe_path)

    def client_running(self):
        process = self.processes.get("client")
        return process is not None and process.poll() is None

    def close(self):
        for key in ("client", "standin", "wm", "xvfb"):
            self._stop(key)

    def tail(self, log, lines=15):
        path = os.path.join(self.dir, log)
        if not os.path.exists(path):
            return ""
        with open(path, "rb") as f:
            return "\n".join(f.read().decode(errors="replace").splitlines()[-lines:])

    # ------------------------------------------------------------------------------------------------
    # Reading the program

    def probe(self, command):
        try:
            with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
                s.settimeout(20)
                s.connect(self.probe_path)
                s.sendall(command.encode() + b"\n")
                data = b""
                while not data.endswith(b"\n"):
                    chunk = s.recv(1 << 16)
                    if not chunk:
                        return None
                    data += chunk
                return json.loads(data)
        except (OSError, ValueError):
            return None

    def windows(self):
        return self.probe("windows") or []

    def window_titles(self):
        return [w["title"] for w in self.windows()]

    def texts(self, window=""):
        answer = self.probe("texts " + window) or {}
        return answer.get("controls", [])

    def control(self, name):
        for window in self.windows():
            for c in self.texts(window["name"]):
                if c.get("name") == name:
                    return c
        return None

    def left(self):
        """The seconds left of the journey's own limit."""
        return max(0.0, self._end - time.monotonic())

    def wait(self, condition, what, deadline=DEFAULT_DEADLINE):
        """Until condition holds; with deadline None, as long as the journey's own limit allows."""
        if deadline is None:
            deadline = self.left()
        end = time.monotonic() + deadline
        # Most answers come within tens of milliseconds: the condition is asked again soon at first, then less
        # often, so that a long wait does not keep the program busy answering the probe.
        pause = 0.01
        while True:
            if "client" in self.processes and not self.client_running():
                raise JourneyFailure(f"the program ended while waiting for {what}:\n" + self.tail("client.log"))
            value = condition()
            if value:
                return value
            if time.monotonic() > end:
                raise JourneyFailure(f"waited {deadline:.0f} s for {what}")
            time.sleep(pause)
            pause = min(0.1, pause * 1.5)

    def idle_passes(self):
        """The passes of the program's idle step so far, None while a server call waits (none runs then)."""
        idle = self.probe("idle") or {}
        return None if idle.get("waiting", True) or "passes" not in idle else int(idle["passes"])

    # The idle passes after which the program counts as settled: each look at it lets one run when it has
    # nothing else to do, and a few make sure the keys sent before have been read from the display.
    SETTLED_PASSES = 3

    def wait_or_settled(self, condition, what, deadline=None):
        """Until condition holds (its value), or the program has gone idle without it (None): it has taken in the
        keys sent before and done what they started, server calls among it. Gives up at the deadline, by default
        the journey's own limit."""
        first = None

        def looked():
            nonlocal first
            value = condition()
            if value:
                return [value]
            # "Ingen forbindelse" runs no idle step: standing, it waits for the user, as a settled program does.
            if (self.probe("idle") or {}).get("box"):
                return [None]
            passes = self.idle_passes()
            if passes is None:
                first = None
            elif first is None:
                first = passes
            elif passes - first >= self.SETTLED_PASSES and not (value := condition()):
                return [None]
            return [value] if value else None
        return self.wait(looked, what, deadline)[0]

    # The idle passes between two looks a second apart at a program that stands untouched: each look makes one
    # and the window system a few; a pass that sets off the next one makes thousands.
    QUIET_PASSES = 10

    def passes_in_a_second(self, what):
        """The idle passes between two looks a second apart while what stands untouched (no server call waits)."""
        def look():
            passes = self.idle_passes()
            return None if passes is None else [passes]
        first = self.wait(look, f"{what} without a server call")[0]
        time.sleep(1.0)
        return self.wait(look, f"{what} without a server call")[0] - first

    def assert_quiet(self, what, seconds=3):
        """What stands untouched keeps no processor busy: the program waits for the next event. A window just
        shown may still be finishing (its deferred reads, the display); one that keeps the program busy has no
        quiet second at all."""
        counts = []
        while len(counts) < seconds:
            counts.append(self.passes_in_a_second(what))
            if counts[-1] <= self.QUIET_PASSES:
                return counts[-1]
        raise JourneyFailure(f"idle passes in each second while {what} stands untouched: {counts}")

    def wait_idle(self, deadline=None):
        """Until the program has gone idle: keys sent now are not dropped by a server call's wait."""
        self.wait_or_settled(lambda: False, "the program to go idle", deadline)

    @staticmethod
    def own_title(window):
        """A window's own title: the main window's caption ends in its module's, whose window is listed itself."""
        return window["title"].split(" - [", 1)[0] if window["class"] == "TfrmMainForm" else window["title"]

    def wait_window(self, title, deadline=DEFAULT_DEADLINE, active=False):
        """The window whose title holds the text (an MDI child counts), once it is shown."""
        def found():
            for w in self.windows():
                if title in self.own_title(w) and (not active or w["active"] or w["mdi"]):
                    return w
            return None
        return self.wait(found, f'the window "{title}" (open: {self.window_titles()})', deadline)

    def wait_no_window(self, title, deadline=DEFAULT_DEADLINE):
        self.wait(lambda: not any(title in self.own_title(w) for w in self.windows()), f'the window "{title}" to close',
                  deadline)

    def wait_text(self, text, window="", deadline=DEFAULT_DEADLINE):
        """A control of the window (the active one by default) that shows the text."""
        def found():
            for c in self.texts(window):
                if text in c.get("text", "") or any(text in cell for row in c.get("cells", []) for cell in row):
                    return c
            return None
        return self.wait(found, f'"{text}" in {window or "the active window"}', deadline)

    def wait_focus(self, name, deadline=DEFAULT_DEADLINE):
        return self.wait(lambda: (self.probe("focus") or {}).get("name") == name, f"the focus in {name}", deadline)

    def focus_in(self, name):
        """Whether the focus is in the named control or in a control inside it (a grid's cell editor)."""
        focus = self.probe("focus") or {}
        return focus.get("name") == name or name in focus.get("within", [])

    def wait_focus_in(self, name, deadline=DEFAULT_DEADLINE):
        return self.wait(lambda: self.focus_in(name), f"the focus in {name}", deadline)

    def tab_into(self, name, presses=20):
        """Tab until the focus is in the named control, as a user goes from a screen's first field to it."""
        for _ in range(presses):
            if self.focus_in(name):
                break
            self.key("Tab")
        self.wait_focus_in(name)

    def grid(self, name):
        return self.control(name) or {}

    def go_to_row(self, grid, target, page_keys=False):
        """The grid's cursor moved to the row by keyboard, a row at a time (with page_keys a page at a time while
        more than ten rows away), each step waited for."""
        for _ in range(200):
            row = self.grid(grid).get("row")
            if row == target:
                return
            if page_keys and abs(target - row) > 10:
                self.key("Next" if row < target else "Prior")
            else:
                self.key("Down" if row < target else "Up")
            self.wait(lambda: self.grid(grid).get("row") != row, f"the cursor of {grid} to move")
        raise JourneyFailure(f"the cursor of {grid} did not reach row {target}")

    def grid_column(self, grid, title):
        """The grid's column whose title or sub-title is the text."""
        g = self.grid(grid)
        for c in range(g.get("colCount", 0)):
            if any(row[c].strip() == title for row in g["cells"][:g["fixedRows"]]):
                return c
        raise JourneyFailure(f'no column "{title}" in {grid}: {g.get("cells", [])[:g.get("fixedRows", 0)]}')

    def tab_to(self, grid, col, presses=25):
        """Tabs through the grid's cells until its cursor stands in the column."""
        for _ in range(presses):
            if self.grid(grid).get("col") == col:
                return
            self.key("Tab")
        self.wait(lambda: self.grid(grid).get("col") == col, f"the cursor of {grid} in column {col}", deadline=5)

    def menu_item(self, name, items=None):
        for item in self.probe("menus") if items is None else items:
            if item.get("name") == name:
                return item
            found = self.menu_item(name, item.get("items", []))
            if found:
                return found
        return None

    def menu_path(self, name, items=None, path=()):
        """The items from the menu bar down to the main window's menu item of that object name."""
        for item in self.probe("menus") if items is None else items:
            if item.get("name") == name:
                return path + (item,)
            found = self.menu_path(name, item.get("items", []), path + (item,))
            if found:
                return found
        return None

    def choose_path(self, path, menu_deadline=None, disabled=False):
        """Opens the path's menus by keyboard, the menu bar's by its underlined letter, and chooses its last item
        with the arrow keys and Enter, and waits for a dialog it opens to take keys; False when the menus do not hold
        it or a menu did not open once the program had taken the key in. With disabled, None when an open menu shows the path's item disabled (the menus are
        closed again)."""
        text = path[0]["text"]
        if "&" not in text[:-1]:
            return False
        # A key pressed while a server call waits is dropped.
        self.wait_idle()
        self.key(f"alt+{text[text.index('&') + 1].lower()}", settle=0)
        opened_from = None
        for depth, item in enumerate(path[1:], start=1):
            key = item["name"] or item["text"]
            # After "Right" the menu to look at is the submenu, not the one it opened from.
            popup = self.wait_or_settled(lambda: (p := self.probe("popup")) and p["items"] != opened_from and p,
                                         "the menu to open", deadline=menu_deadline)
            if not popup:
                return False
            if disabled:
                shown = next((i for i in popup["items"] if (i["name"] or i["text"]) == key), None)
                if not shown or not shown["enabled"]:
                    self.key("Escape", "Escape", "Escape")
                    return None if shown else False
            active = self._down_towards(popup, key)
            presses, unmoved = 0, 0
            # Each "Down" is followed until the menu shows it, instead of for a fixed time, so that the next look
            # does not see the item before it; once the menu has come round, or does not move once the program has
            # taken the key in, the item is not reachable.
            while active != key and presses <= min(len(popup["items"]), 80) and unmoved < 2:
                presses += 1
                self._xdotool("key", "--clearmodifiers", "Down")
                moved = self.wait_or_settled(
                    lambda: (now := (self.probe("popup") or {}).get("active")) != active and [now], "the next item")
                if moved:
                    active = moved[0]
                    unmoved = 0
                else:
                    # Not seen taken in: the next key keeps its distance.
                    self._last_key = time.monotonic()
                    unmoved += 1
            if active != key:
                self.key("Escape", "Escape", "Escape")
                return False
            opened_from = popup["items"]
            if depth < len(path) - 1:
                self.key("Right", settle=0)
            else:
                self.key("Return", settle=0)
                # The Enter begins a run of keys the dialog it opens takes none of: the user waits for it once.
                self.wait_idle()
                self._wait_hold()
        return True

    def _down_towards(self, popup, key):
        """Presses "Down" at once as often as the open menu needs at least to go from its active item to the one of
        that key (past the items that are enabled: a menu may also stop at disabled ones, never skips an enabled
        one), and answers the active item once the menu shows them taken in."""
        active = popup.get("active")
        keys = [i["name"] or i["text"] for i in popup["items"]]
        if key not in keys or active == key:
            return active
        start = keys.index(active) if active in keys else -1
        between = [i for i in popup["items"][start + 1:keys.index(key) + 1] if i["visible"]]
        enabled = [i for i in between if i["enabled"]]
        if len(enabled) < 2:
            return active
        # Where the presses end: on the last of those enabled items, or, in a menu that stops at disabled ones too,
        # on the item as many visible items on.
        ends = {enabled[-1]["name"] or enabled[-1]["text"], between[len(enabled) - 1]["name"] or
                between[len(enabled) - 1]["text"]}
        self._xdotool("key", "--clearmodifiers", *["Down"] * len(enabled))
        reached = self.wait_or_settled(lambda: (now := (self.probe("popup") or {}).get("active")) in ends and [now],
                                       "the item the presses reach")
        if reached:
            return reached[0]
        self._last_key = time.monotonic()
        return (self.probe("popup") or {}).get("active")

    def to_menu_item(self, name):
        """Opens the main window's menus down to the item of that object name by keyboard and leaves it active, not
        chosen: the key that chooses it is the caller's."""
        path = self.wait(lambda: (p := self.menu_path(name)) and all(i["enabled"] for i in p) and p,
                         f"the menu item {name} enabled")
        text = path[0]["text"]
        self.wait_idle()
        self.key(f"alt+{text[text.index('&') + 1].lower()}", settle=0)
        opened_from = None
        for depth, item in enumerate(path[1:], start=1):
            key = item["name"] or item["text"]
            popup = self.wait(lambda: (p := self.probe("popup")) and p["items"] != opened_from and p,
                              "the menu to open")
            for _ in range(len(popup["items"]) + 1):
                if (self.probe("popup") or {}).get("active") == key:
                    break
                active = (self.probe("popup") or {}).get("active")
                self.key("Down", settle=0)
                self.wait(lambda: (self.probe("popup") or {}).get("active") != active, "the next item", deadline=10)
            else:
                raise JourneyFailure(f"the menu item {name} cannot be reached")
            opened_from = popup["items"]
            if depth < len(path) - 1:
                self.key("Right", settle=0)

    def choose_item(self, name, deadline=DEFAULT_DEADLINE):
        """Chooses the main window's menu item of that object name by keyboard, once it is enabled."""
        path = self.wait(lambda: (p := self.menu_path(name)) and all(i["enabled"] for i in p) and p,
                         f"the menu item {name} enabled", deadline)
        # A menu opened while the program is still busy may not open; the user opens it again.
        for _ in range(3):
            if self.choose_path(path):
                return
            self.key("Escape", "Escape", "Escape")
        raise JourneyFailure(f"the menu item {name} cannot be reached by keyboard")

    def choose(self, menu_key, name, deadline=DEFAULT_DEADLINE):
        """Opens a menu of the main window by its key and chooses the item of that object name, as a user does:
        with the item's underlined letter once it shows enabled. An open menu shows the state it opened with,
        so a menu whose item is still disabled is closed and opened again."""
        end = time.monotonic() + deadline
        while True:
            self.key(menu_key)
            try:
                item = self.wait(lambda: (item := self.menu_item(name, (self.probe("popup") or {}).get("items", [])))
                                 and item["enabled"] and item, f"the menu item {name} enabled",
                                 min(3.0, max(0.1, end - time.monotonic())))
                break
            except JourneyFailure:
                self.key("Escape")
                if time.monotonic() > end:
                    raise
        text = item["text"]
        self.key(text[text.index("&") + 1].lower(), settle=0)
        self.wait_idle()
        self._wait_hold()

    # The least time between two keys, and after the last one by default, for the program and the window manager
    # to take a key in before the next key or look.
    KEY_GAP = 0.05

    def key(self, *keys, settle=KEY_GAP, unseen=False):
        """Presses the keys one by one. A caller that next waits for the keys' effect passes settle=0: the wait
        looks again until it comes, and the next key still keeps its distance. A key goes to a question only once
        the question has been on the screen long enough to be seen, as a user reads it first, unless unseen: a
        question takes no key before."""
        for index, k in enumerate(keys):
            if not unseen:
                self._wait_hold()
            pause = self._last_key + self.KEY_GAP - time.monotonic()
            if pause > 0:
                time.sleep(pause)
            self._xdotool("key", "--clearmodifiers", k)
            self._last_key = time.monotonic()
            time.sleep(settle if index == len(keys) - 1 else self.KEY_GAP)

    def key_until(self, keys, condition, what, tries=3, each=5):
        """Presses keys and waits for condition; a key the program let go while it waited for the server is
        pressed again, as a user presses it again when nothing happens."""
        for attempt in range(tries):
            self.key(*keys)
            try:
                return self.wait(condition, what, deadline=each)
            except JourneyFailure:
                if attempt == tries - 1:
                    raise

    def key_run(self, keys, delay):
        """Presses the keys delay ms apart in one run, whatever the program does meanwhile, as a typist who does not
        wait for the screen."""
        self._xdotool("key", "--delay", str(delay), *keys)

    def key_run_watched(self, keys, delay, focused):
        """key_run, looking at the program while the keys go: answers how many of them were typed once focused() held
        (a dialog given the focus by the window manager). A key typed before goes to the window below, where Qt drops
        it without a beep; one typed after reaches the dialog's hold. Counted low: a key counts as typed when it was
        due, and the focus from when it was seen."""
        start = time.monotonic()
        run = subprocess.Popen(["xdotool", "key", "--delay", str(delay), *keys], env=self.env(),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        seen = None
        while seen is None and run.poll() is None:
            if focused():
                seen = time.monotonic()
            else:
                time.sleep(0.005)
        if run.wait() != 0:
            raise JourneyFailure(f"xdotool failed typing {keys}")
        if seen is None:
            return 0
        return sum(1 for index in range(len(keys)) if start + index * delay / 1000 >= seen)

    def type(self, text, delay=20, unseen=False):
        """Types the text delay ms a key; its first key waits for the question on the screen to be seen, as key
        does, unless unseen."""
        if not unseen:
            self._wait_hold()
        self._xdotool("type", "--clearmodifiers", "--delay", str(delay), "--", text)

    def beeps(self):
        """The beeps of the keys the program dropped so far."""
        return (self.probe("keyhold") or {}).get("beeps", 0)

    def _wait_hold(self):
        self.wait(lambda: (self.probe("keyhold") or {}).get("hold") is not True, "the question on the screen to be seen")

    def click(self, x, y):
        self._xdotool("mousemove", "--sync", str(x), str(y), "click", "1")

    def _xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env(), check=True, capture_output=True)

    # ------------------------------------------------------------------------------------------------
    # The stand-in's database

    def standin_calls(self, operation):
        """How often the stand-in's request log names the operation: its calls, answered or not."""
        with open(os.path.join(self.dir, "standin.log"), encoding="utf-8", errors="replace") as f:
            return f.read().count(operation)

    def sql(self, query, *params):
        con = sqlite3.connect(f"file:{self.db}?mode=ro", uri=True, timeout=10)
        try:
            return con.execute(query, params).fetchall()
        finally:
            con.close()

    def result_sql(self, year, system_number=5001):
        """The property's result of the year in øre as the reports state it, a profit positive: its postings on the
        result accounts (below 5800 00: the private items on 5800 to 5999 are the owners') with the one sign, the cash book's as kept, the statement's adjusting and
        internal postings (stored debit positive) turned."""
        period = f"BETWEEN {year}0101 AND {year}1231"
        where = f"system_nummer = {system_number} AND konto < 580000 AND"
        return self.sql(f"SELECT (SELECT COALESCE(SUM(belob_oere), 0) FROM eksternpostering WHERE {where} "
                        f"posterings_dato {period}) - (SELECT COALESCE(SUM(belob_oere), 0) FROM postering WHERE "
                        f"{where} posterings_type IN ('E', 'I') AND dato {period})")[0][0]

    def client_errors(self):
        return [row[0] for row in self.sql("SELECT tekst FROM klient_fejl ORDER BY rowid")]

    # ------------------------------------------------------------------------------------------------
    # The way in every journey takes

    def fill_log_on(self):
        """The journey's user, password and property typed into the log-on dialog, not yet sent."""
        self.wait_window("Startklient")
        self.wait_focus("edUser")
        self.type(self.user)
        self.key("Tab")
        self.type(self.password)
        self.key("Tab")
        if self.property_number:
            self.type(self.property_number)

    def log_on(self):
        """Log-on as the journey's user, to the task selection "Opgavevalg"."""
        self.fill_log_on()
        self.key("Return")
        self.wait_window("Opgavevalg")
        # The demo's external data ask once at log-on whether to refresh the pictures they touch.
        self.answer_refresh_question()

    def log_on_again(self, user, password):
        """Ends the program and logs on anew as another user, without a property."""
        self._stop("client")
        if os.path.exists(self.probe_path):
            os.remove(self.probe_path)
        self.start_client()
        self.wait_window("Startklient")
        self.wait_focus("edUser")
        self.type(user)
        self.key("Tab")
        self.type(password)
        self.key("Return")

    def start_statement(self):
        """The task "Opgørelse" chosen and "Start opgørelse" run, to its first picture; the demo has no control data
        of the tax authority to fetch."""
        self.key("alt+oslash")
        self.wait(lambda: self.control("gbSkat"), "the statement task's set-up")
        self.choose("alt+f", "mniStartOpgoerelse")
        self.wait_window("Bekræft")
        self.key("n")
        self.wait_window("Indlån og andre tilgodehavender")

    def statement_year(self):
        """The year of the statement task chosen for Østergård (10001): the year its period ends in."""
        return self.sql("SELECT json_extract(medlemmer, '$.opgoerelseTildato') / 10000 FROM opgavevalg "
                        "WHERE system_nummer = 5001")[0][0]

    def at_new_posting_line(self):
        """Whether the cash book's cursor stands in the date of an empty new line."""
        g = self.grid("grPosteringer")
        return g and g.get("col") == 0 and not g["cells"][g["row"]][0].strip("_- ")

    def new_posting_line(self):
        """A new line in the cash book by "Ny" (Ctrl+Y), which acts once the screen has set itself up; until then
        the user presses it again."""
        self.wait(lambda: (self.control("tbNyPostering") or {}).get("enabled"), '"Ny" enabled')
        for _ in range(10):
            self.key("ctrl+y")
            try:
                self.wait(self.at_new_posting_line, "a new line", deadline=5)
                return
            except JourneyFailure:
                pass
        self.wait(self.at_new_posting_line, "a new line")

    def first_posting_line(self, date, fields):
        """The first line of a new posting line typed field by field: the date, then each (column, text) of fields
        after the Tabs that reach its column. Answers the Tabs counted before each column, with which a typist who
        knows the screen types the next lines in one go (posting_line)."""
        tabs = {}
        self.type(date)
        for col, text in fields:
            count = 0
            for _ in range(25):
                if self.grid("grPosteringer").get("col") == col:
                    break
                self.key("Tab")
                count += 1
            self.wait(lambda: self.grid("grPosteringer").get("col") == col, f"the cursor in column {col}", deadline=5)
            tabs[col] = count
            self.type(text)
        self.key("Return")
        return tabs

    @staticmethod
    def posting_line(date, fields, tabs):
        """The keys of a whole posting line, typed in one go with the Tabs first_posting_line counted."""
        return date + "".join("\t" * tabs[col] + text for col, text in fields)

    def type_posting_line(self, date, fields, tabs, what):
        """A whole posting line typed in one go (posting_line), once a new line is open for it (what, its wait)."""
        self.wait(self.at_new_posting_line, what)
        self.type(self.posting_line(date, fields, tabs), delay=8)

    def fake_mail_program(self, attachment_copy=None):
        """A mail program of the journey's own in the client's settings: it writes its arguments, one a line, to
        the file it answers, and copies the file after "--attach" to attachment_copy when one is given."""
        args_file = os.path.join(self.dir, "mail-args.txt")
        mailer = os.path.join(self.dir, "fake-mail")
        script = ("#!/bin/sh\n: > " + shlex.quote(args_file) + "\n"
                  "for a in \"$@\"; do printf '%s\\n' \"$a\" >> " + shlex.quote(args_file) + "; done\n")
        if attachment_copy:
            script += ("prev=''; for a in \"$@\"; do [ \"$prev\" = --attach ] && cp \"$a\" " +
                       shlex.quote(attachment_copy) + "; prev=\"$a\"; done\n")
        with open(mailer, "w") as f:
            f.write(script + "exit 0\n")
        os.chmod(mailer, 0o755)
        with open(os.path.join(self.dir, "q27.conf"), "a") as conf:
            conf.write(f"[mail]\nprogram={mailer}\n")
        return args_file

    def answer_refresh_question(self, deadline=None):
        """Declines the question about refreshing the external data when the program asks it before it goes idle."""
        if not self.wait_or_settled(lambda: any("Opfrisk berørt" in w["title"] for w in self.windows()),
                                    'the window "Opfrisk berørt"', deadline):
            return
        # A key sent while the window manager still maps the question is lost: pressed again.
        self.key_until(["Escape"], lambda: not any("Opfrisk berørt" in w["title"] for w in self.windows()),
                       'the window "Opfrisk berørt" to close', tries=4, each=10)

    def screenshot(self, name, title=None, settle=0.5):
        """The window of that title (else the whole screen) as the user sees it, saved in the journey's folder for a
        look at its layout; the PNG only where ImageMagick is there to make it."""
        path = os.path.join(self.dir, name)
        try:
            window = ["-root"]
            if title:
                ids = subprocess.run(["xdotool", "search", "--name", title], env=self.env(), capture_output=True,
                                     text=True, timeout=20).stdout.split()
                window = ["-id", ids[-1]] if ids else window
            time.sleep(settle)
            subprocess.run(["xwd", *window, "-silent", "-out", path + ".xwd"], env=self.env(), check=True, timeout=20)
            subprocess.run(["convert", path + ".xwd", path + ".png"], check=True, timeout=20)
        except (OSError, subprocess.SubprocessError):
            pass

    def step(self, text):
        self.steps.append(text)
        print(f"[{time.strftime('%H:%M:%S')}] {self.name}: {text}", flush=True)


def asan_reports(journey):
    return [f for f in os.listdir(journey.dir) if f.startswith(("asan", "ubsan"))]


def run(name, body, **kwargs):
    """Runs one journey: display, stand-in, program, the body, then the checks every journey makes."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True, help="the build tree with src/app/q27total and the stand-in")
    parser.add_argument("--keep", action="store_true", help="keep the journey's folder")
    args, _ = parser.parse_known_args()
    journey = Journey(args.build, name, **kwargs)
    ok = False
    try:
        journey.start_display()
        journey.start_standin()
        journey.start_client()
        body(journey)
        errors = journey.client_errors()
        if errors:
            raise JourneyFailure("the stand-in received client error reports:\n" + "\n".join(errors))
        if asan_reports(journey):
            raise JourneyFailure("the sanitizers reported: " + ", ".join(asan_reports(journey)))
        ok = True
    except Exception as e:
        print(f"{name}: FAILED after: {journey.steps[-1] if journey.steps else 'the start'}", file=sys.stderr)
        if isinstance(e, JourneyFailure):
            print(str(e), file=sys.stderr)
        else:
            traceback.print_exc()
        try:
            print("windows:", json.dumps(journey.windows(), ensure_ascii=False), file=sys.stderr)
            print("focus:", json.dumps(journey.probe("focus"), ensure_ascii=False)[:1000], file=sys.stderr)
            print("texts:", json.dumps(journey.texts(), ensure_ascii=False)[:4000], file=sys.stderr)
            if os.path.exists(journey.db):
                print("client errors:", journey.client_errors(), file=sys.stderr)
        except Exception:
            pass
        print("client log:\n" + journey.tail("client.log", 30), file=sys.stderr)
        for report in asan_reports(journey):
            print(f"{report}:\n" + journey.tail(report, 40), file=sys.stderr)
    finally:
        journey.close()
        if ok and not args.keep:
            shutil.rmtree(journey.dir, ignore_errors=True)
        else:
            print(f"{name}: its folder is {journey.dir}", file=sys.stderr)
    sys.exit(0 if ok else 1)
