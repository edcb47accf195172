#!/usr/bin/python3
"""What a screen reader is told about Doodlewise, at 1920 x 1080 and at 1366 x 768.

usage: accessibility_dump.py PROGRAM OUTDIR

Starts the program under an X server of its own and a private D-Bus
session, with Qt's bridge to the AT-SPI accessibility bus switched on, and
reads through pyatspi what it shows: the index, a wide and a tall lesson
(opened by pressing their buttons as a screen reader would), help and
about (through their menu items). For each window it writes every object
the screen shows, with its role, name, description, value and states, to
OUTDIR/accessibility-WxH.txt, then checks that

- every control the learner can see or use is named, with the role it
  should have, and no name is said again as its description;
- what is not shown is not there;
- turning a page renames the page area and says so with an event;
- the two screen sizes tell a screen reader exactly the same.

Exits 0 when all holds, 1 with the reasons when not, and 77 (skipped) with
the reason when it cannot run here: no X server to start, no D-Bus session
to start, or no pyatspi.
"""

import os
import re
import shutil
import subprocess
import sys
import time

SKIP = 77
SIZES = ["1920x1080", "1366x768"]
# Roles a learner acts on or reads; each must have a name.
NAMED_ROLES = {
    "push button", "radio button", "check box", "toggle button", "link", "list", "list item",
    "spin button", "page tab", "menu item", "canvas", "image", "text", "label", "frame", "panel",
}
# Focus moves as windows come and go; it is no part of what is compared.
UNSTABLE_STATES = {"focused", "active", "selectable-text", "has-tooltip", "transient"}


def skip(reason):
    print(f"SKIP: {reason}")
    sys.exit(SKIP)


def main():
    if len(sys.argv) == 5 and sys.argv[1] == "--inside":
        inside(sys.argv[2], sys.argv[3], sys.argv[4])
        return
    if len(sys.argv) != 3:
        print(__doc__.split("\n\n")[1], file=sys.stderr)
        sys.exit(2)
    program, outdir = sys.argv[1], sys.argv[2]
    try:
        import pyatspi  # noqa: F401  (only whether it is there)
    except ImportError:
        skip("pyatspi is not installed for this Python (Debian: python3-pyatspi)")
    for tool, package in (("Xvfb", "xvfb"), ("dbus-run-session", "dbus-daemon")):
        if not shutil.which(tool):
            skip(f"{tool} is not installed (Debian: {package})")
    if not os.path.exists("/usr/share/dbus-1/services/org.a11y.Bus.service"):
        skip("the AT-SPI bus is not installed (Debian: at-spi2-core)")
    os.makedirs(outdir, exist_ok=True)

    dumps = {}
    problems = []
    for size in SIZES:
        out = os.path.join(outdir, f"accessibility-{size}.txt")
        run = subprocess.run(
            ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), "--inside", program, size, out],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=240)
        report = [line for line in run.stdout.splitlines() if line.startswith(("PROBLEM", "SKIP"))]
        if run.returncode == SKIP:
            skip(" ".join(line[len("SKIP: "):] for line in report if line.startswith("SKIP")) or "see output")
        if run.returncode != 0:
            problems.append(f"{size}: the run failed ({run.returncode})")
            problems += [f"{size}: {line}" for line in report]
            if not report:
                problems.append(run.stdout[-3000:])
            continue
        problems += [f"{size}: {line}" for line in report]
        with open(out, encoding="utf-8") as f:
            dumps[size] = f.read()
    if len(dumps) == len(SIZES) and dumps[SIZES[0]] != dumps[SIZES[1]]:
        a, b = dumps[SIZES[0]].splitlines(), dumps[SIZES[1]].splitlines()
        first = next((i for i, (x, y) in enumerate(zip(a, b)) if x != y), min(len(a), len(b)))
        problems.append(f"the sizes differ from line {first + 1}: {a[first:first + 1]} against {b[first:first + 1]}")
    for problem in problems:
        print(problem)
    if problems:
        sys.exit(1)
    print(f"the same {len(dumps[SIZES[0]].splitlines())} lines at both sizes, in {outdir}")


# ---------------------------------------------------------------------------
# Inside the private D-Bus session: one screen size.

def inside(program, size, out):
    import pyatspi
    from gi.repository import GLib

    xvfb = start_x_server(size)
    env = dict(os.environ, DISPLAY=xvfb.display, QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_LOGGING_RULES="qt.*=false")
    app_process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    problems = []
    events = []

    def pump(seconds):
        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while context.iteration(False):
                pass
            time.sleep(0.02)

    def wait_for(what, find, seconds=15):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            found = find()
            if found is not None:
                pump(0.3)  # let it settle: names and states arrive in a burst
                return found
            pump(0.1)
        raise RuntimeError(f"no {what} after {seconds} s")

    def application():
        try:
            desktop = pyatspi.Registry.getDesktop(0)
        except Exception as error:  # no accessibility bus in this session
            print(f"SKIP: the AT-SPI bus does not answer: {error}")
            sys.exit(SKIP)
        for candidate in desktop:
            if candidate is not None and candidate.name == "Doodlewise" and candidate.childCount:
                return candidate
        return None

    def frame(name):
        app = application()
        for window in app or []:
            if window is not None and window.name == name and window.getState().contains(pyatspi.STATE_SHOWING):
                return window
        return None

    def find(root, role, name):
        if root.getRoleName() == role and root.name == name:
            return root
        for child in root:
            if child is not None:
                hit = find(child, role, name)
                if hit is not None:
                    return hit
        return None

    def press(obj):
        action = obj.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Press"))

    lines = []

    def dump(title, window):
        lines.append(f"== {title}")
        walk(window, 0)

    def walk(obj, depth):
        states = obj.getState()
        if not states.contains(pyatspi.STATE_SHOWING):
            return
        role = obj.getRoleName()
        kept = sorted(pyatspi.stateToString(s) for s in states.getStates()
                      if pyatspi.stateToString(s) not in UNSTABLE_STATES)
        line = f"{'  ' * depth}{role} \"{obj.name}\""
        if obj.description:
            line += f" ({obj.description})"
        if "Value" in pyatspi.listInterfaces(obj):
            line += f" value {obj.queryValue().currentValue:g}"
        line += " [" + " ".join(kept) + "]"
        lines.append(line)
        check(obj, role, states, depth)
        # A menu bar's menus are read when they open; their titles are enough.
        if role == "menu bar":
            for child in obj:
                if child is not None:
                    lines.append(f"{'  ' * (depth + 1)}{child.getRoleName()} \"{child.name}\"")
            return
        for child in obj:
            if child is not None:
                walk(child, depth + 1)

    def check(obj, role, states, depth):
        where = f"{role} \"{obj.name}\""
        if role in NAMED_ROLES and not obj.name.strip():
            if role == "panel" and not states.contains(pyatspi.STATE_FOCUSABLE):
                pass  # an unnamed panel only holds others
            else:
                problems.append(f"PROBLEM: an unnamed {role} at depth {depth}")
        if obj.description and obj.description == obj.name:
            problems.append(f"PROBLEM: {where} says its name again as its description")

    def expect(window, role, name, description=None, value=None, states=(), children=None):
        obj = find(window, role, name)
        if obj is None:
            problems.append(f"PROBLEM: no {role} \"{name}\" in \"{window.name}\"")
            return None
        if not obj.getState().contains(pyatspi.STATE_SHOWING):
            problems.append(f"PROBLEM: {role} \"{name}\" is not showing")
        if description is not None and obj.description != description:
            problems.append(f"PROBLEM: {role} \"{name}\" is described \"{obj.description}\", not \"{description}\"")
        if value is not None and obj.queryValue().currentValue != value:
            problems.append(f"PROBLEM: {role} \"{name}\" has the value {obj.queryValue().currentValue}, not {value}")
        for state in states:
            negate = state.startswith("!")
            wanted = getattr(pyatspi, "STATE_" + state.lstrip("!").upper())
            if obj.getState().contains(wanted) == negate:
                problems.append(f"PROBLEM: {role} \"{name}\" is {'' if negate else 'not '}{state.lstrip('!')}")
        if children is not None:
            got = [(c.getRoleName(), c.name) for c in obj if c is not None]
            if got != children:
                problems.append(f"PROBLEM: {role} \"{name}\" holds {got}, not {children}")
        return obj

    def count(window, role, name):
        found = []

        def visit(o):
            if o.getState().contains(pyatspi.STATE_SHOWING):
                if o.getRoleName() == role and o.name == name:
                    found.append(o)
                for c in o:
                    if c is not None:
                        visit(c)
        visit(window)
        return len(found)

    def lesson_checks(window, steps, tall):
        page = expect(window, "image", f"Step 1 of {steps}")
        if page is not None and not page.description.strip():
            problems.append("PROBLEM: the page area does not say its step's instruction")
        expect(window, "push button", "Check My Drawing", states=["focusable", "enabled"])
        expect(window, "canvas", "Drawing area")
        expect(window, "panel", "Drawing tool", children=[("radio button", "Pen"), ("radio button", "Line"),
                                                          ("radio button", "Oval")])
        expect(window, "radio button", "Pen", states=["checked", "focusable"])
        expect(window, "radio button", "Line", states=["!checked", "focusable"])
        expect(window, "spin button", "Pen size", value=2)
        expect(window, "push button", "Bigger pen", description="Pen size 2", states=["focusable"])
        expect(window, "push button", "Smaller pen", description="Pen size 2", states=["focusable"])
        strip = expect(window, "list", "Pen colors", states=["focusable"])
        if strip is not None:
            names = [c.name for c in strip if c is not None]
            if names != colour_names():
                problems.append(f"PROBLEM: the colours are {names}, not {colour_names()}")
            first = strip[0]
            if not first.getState().contains(pyatspi.STATE_SELECTED):
                problems.append("PROBLEM: black, the pen's colour, is not selected")
        for name in ("Previous page", "Next page", "Clear drawing", "Return to index"):
            expect(window, "push button", name, states=["focusable"])
        # The inert buttons below the window are not there for anyone.
        for name in ("Lighter", "Darker", "Brush"):
            if count(window, "push button", name):
                problems.append(f"PROBLEM: the inert button \"{name}\" is showing")
        if count(window, "radio button", "Pen") + count(window, "push button", "Pen") != 1:
            problems.append("PROBLEM: more than one \"Pen\" is showing")
        if count(window, "label", "Pen Color:"):
            problems.append("PROBLEM: the hidden label \"Pen Color:\" is showing")

    try:
        index = wait_for("index window", lambda: frame("Doodlewise - Lessons"))
        dump("index", index)
        expect(index, "push button", "Lesson 1: Dog", description="6 steps", states=["focusable"])
        expect(index, "page tab", "Lessons 21 to 30")
        if not any(line.strip().startswith('link "http') for line in lines):
            problems.append("PROBLEM: the index's web link is not there as a link")

        # A wide lesson, opened as a screen reader would open it.
        press(find(index, "push button", "Lesson 1: Dog"))
        wide = wait_for("wide lesson", lambda: frame("Doodlewise - Lesson 1"))
        dump("wide lesson", wide)
        lesson_checks(wide, 6, tall=False)

        # A page turn renames the page area and says so.
        listener = lambda event: events.append((event.type, event.source.name if event.source else ""))
        pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-name",
                                               "object:property-change:accessible-description")
        press(find(wide, "push button", "Next page"))
        wait_for("the renamed page", lambda: find(wide, "image", "Step 2 of 6"))
        pump(0.5)
        pyatspi.Registry.deregisterEventListener(listener, "object:property-change:accessible-name",
                                                 "object:property-change:accessible-description")
        if not any(kind.endswith("accessible-description") for kind, _ in events):
            problems.append(f"PROBLEM: no description-change event for the turned page's instruction; heard {events}")
        if not any(name == "Step 2 of 6" for _, name in events):
            problems.append(f"PROBLEM: no name-change event for the turned page; heard {events}")

        # A check's answer appears as an alert, which a screen reader reads
        # out as it shows.
        events.clear()
        listener = lambda event: events.append((event.type, event.source.getRoleName() if event.source else ""))
        pyatspi.Registry.registerEventListener(listener, "object:state-changed:showing")
        press(find(wide, "push button", "Check My Drawing"))
        wait_for("the answer", lambda: find(wide, "alert", "Draw the step first."))
        pump(0.5)
        pyatspi.Registry.deregisterEventListener(listener, "object:state-changed:showing")
        if not any(role == "alert" for _, role in events):
            problems.append(f"PROBLEM: the answer did not show as an alert; heard {events}")
        press(find(wide, "push button", "Return to index"))

        # A tall lesson.
        index = wait_for("index window", lambda: frame("Doodlewise - Lessons"))
        press(find(index, "push button", "Lesson 2: 3D characters"))
        tall = wait_for("tall lesson", lambda: frame("Doodlewise - Lesson 2"))
        dump("tall lesson", tall)
        lesson_checks(tall, 6, tall=True)
        press(find(tall, "push button", "Return to index"))

        # Help and about, through their menu items.
        index = wait_for("index window", lambda: frame("Doodlewise - Lessons"))
        press(find(index, "menu item", "Doodlewise Help"))
        help_window = wait_for("help window", lambda: frame("Help"))
        dump("help", help_window)
        for topic in ("General Information", "System Requirements", "What's new in this version?",
                      "Frequently Asked Questions", "Support", "Use and Distribution", "Other Titles"):
            expect(help_window, "link", topic, states=["focusable"])
        expect(help_window, "text", "Help text")
        press(find(index, "menu item", "About Doodlewise"))
        about = wait_for("about window", lambda: frame("About"))
        dump("about", about)
    except Exception as error:  # a window that never came is the finding
        problems.append(f"PROBLEM: {error}")
    finally:
        app_process.terminate()
        try:
            app_process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            app_process.kill()
        xvfb.stop()

    with open(out, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    for problem in problems:
        print(problem)
    sys.exit(1 if problems else 0)


def colour_names():
    table = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "colours.tsv")
    names = []
    with open(table, encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                names.append(line.split("\t")[0])
    return names


class start_x_server:
    """An Xvfb of the given size on a display number it picks itself."""

    def __init__(self, size):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{size}x24", "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        with os.fdopen(read, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    break
                number += chunk
        if not re.fullmatch(rb"\d+\n", number):
            self.process.kill()
            print("SKIP: the X server did not start")
            sys.exit(SKIP)
        self.display = ":" + number.decode().strip()

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()


if __name__ == "__main__":
    main()
