#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The built program as a screen reader meets it: under Xvfb, with a session D-Bus of its own and
the accessibility bus on it, read through AT-SPI as screen readers read it. The main window, the
menus and the three dialogs are dumped from the accessibility tree and compared with what a reader
must find there; the events that make a reader speak are heard as the keys are pressed. The bus,
the program and the display are ended, and every folder removed, whatever happens.

Runs with Debian's python3, whose python3-pyatspi reads the tree.

Usage: screen_reader_e2e.py PROGRAM"""

import contextlib
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # importing the shared steps leaves no cache in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from run_e2e import TIMEOUT, Desktop, close_with_exit_code_zero, record, start_display  # noqa: E402

try:
    import pyatspi
    from gi.repository import GLib
except ImportError:
    raise SystemExit("python3-pyatspi is missing, or this is not Debian's python3; scripts/setup installs it")

RECIPES = record("Milk", 0, "Churn", 0, "Butter", True) + record("Bread", 0, "Butter", 1, "Toast", True)
HEADINGS = ["Recipe #", "Use Item", "Use Index", "On Item", "On Index", "To Produce", "Sellable?"]

# Menu items as a reader names them, with the key it is told: the shortcut, or else the mnemonic.
# The menus hold more items, whose names must have no shortcut in them either.
MENU_ITEMS = {
    "File": [("New...", "Ctrl+N"), ("Open...", "Ctrl+O"), ("Save", "Ctrl+S"), ("Save As...", "Alt+A"),
             ("Exit", "Alt+x")],
    "Edit": [("Undo", "Ctrl+Z"), ("Insert Row", "Ins"), ("Delete Row", "Del"), ("Edit Row...", "Ctrl+E")],
    "Tools": [("Show Recipe...", "Ctrl+R"), ("Re-Index Recipes", "")],
    "Help": [("About...", "Alt+A")],
}

# Each dialog: the key that opens it, its children as (role, name) in the template's order, and its
# description.
DIALOGS = [
    ("Edit Row", "ctrl+e", [("label", "Use Item:"), ("text", "Use Item"), ("label", "On Item:"), ("text", "On Item"),
                            ("label", "To Produce:"), ("text", "To Produce"), ("check box", "Is this item sellable?"),
                            ("push button", "OK"), ("push button", "Cancel")], ""),
    ("Show Recipe", "ctrl+r", [("push button", "OK"), ("list", "Show Recipe")], "Use Milk on Churn to produce Butter"),
    ("About", "alt+slash", [("image", "About"), ("label", "Quillax Version 1.0"),
                            ("label", "For the keepers of recipe files"), ("push button", "OK"),
                            ("label", "Brasmoor Recipe File Editor"), ("label", "MIT licence")], ""),
]

# In Edit Row, each box is labelled by the label before it, and the label is the label for the box.
EDIT_ROW_RELATIONS = {
    ("text", "Use Item"): [("labelled-by", "Use Item:")],
    ("label", "Use Item:"): [("label-for", "Use Item")],
    ("text", "On Item"): [("labelled-by", "On Item:")],
    ("label", "On Item:"): [("label-for", "On Item")],
    ("text", "To Produce"): [("labelled-by", "To Produce:")],
    ("label", "To Produce:"): [("label-for", "To Produce")],
}


def states(accessible):
    return {pyatspi.stateToString(state) for state in accessible.getState().getStates()}


def relations(accessible):
    return [(relation.getRelationType().value_nick, relation.getTarget(index).name)
            for relation in accessible.getRelationSet() for index in range(relation.getNTargets())]


def children(accessible):
    return [accessible.getChildAtIndex(index) for index in range(accessible.childCount)]


def dump(accessible, depth=0):
    """The tree below accessible as text, one line a part, for a failure to show."""
    line = "  " * depth + f"{accessible.getRoleName()} {accessible.name!r}"
    if accessible.description:
        line += f" description={accessible.description!r}"
    line += f" {sorted(states(accessible))} {relations(accessible)}"
    return "\n".join([line] + [dump(child, depth + 1) for child in children(accessible)])


class Reader:
    """What a screen reader hears from the program: its accessible tree and its events."""

    EVENTS = ("focus:", "window:activate", "object:property-change:accessible-name")

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(self.hear, *self.EVENTS)

    def hear(self, event):
        with contextlib.suppress(Exception):  # a part may be gone by the time it is read
            self.heard.append((event.type.rstrip(":"), event.source.getRoleName(), event.source.name))

    @staticmethod
    def pump():
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass

    def wait_for(self, what, check):
        """Runs the bus's events until check() gives a true value, which it returns."""
        deadline = time.monotonic() + TIMEOUT
        while time.monotonic() < deadline:
            self.pump()
            with contextlib.suppress(Exception):
                found = check()
                if found:
                    return found
            time.sleep(0.05)
        raise AssertionError(f"a screen reader never found {what}; it heard {self.heard}")

    def wait_to_hear(self, event):
        return self.wait_for(f"the event {event}", lambda: event in self.heard)

    def program(self):
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == "Quillax":
                return application
        return None

    def window(self, role, name_start):
        def find():
            application = self.program()
            return next((window for window in children(application) if window.getRoleName() == role and
                         window.name.startswith(name_start)), None) if application else None
        return self.wait_for(f"a {role} named {name_start!r}", find)


def expect(condition, message, tree):
    if not condition:
        raise AssertionError(f"{message}\nthe tree:\n{dump(tree)}")


def check_main_window(reader, desktop, frame):
    filler = children(frame)[0]
    table = next(child for child in children(filler) if child.getRoleName() == "table")
    expect(table.name == "Recipes", "the list is not a table named Recipes", frame)
    cells = children(table)
    expect([cell.name for cell in cells[:7]] == HEADINGS and
           all(cell.getRoleName() == "table column header" for cell in cells[:7]), "the headings differ", table)
    expect([cell.name for cell in cells[7:14]] == ["1", "Milk", "", "Churn", "", "Butter", "True"],
           "the first row's cells differ", table)
    expect(all(cell.getRoleName() == "table cell" and "transient" not in states(cell) for cell in cells[7:]),
           "the cells are not lasting table cells", table)
    expect(not any("focused" in states(cell) for cell in cells[7:]), "a cell is focused before any key", table)

    # The first Down selects row 1 and says so.
    reader.heard.clear()
    desktop.keys("Down")
    reader.wait_to_hear(("focus", "table cell", "1"))

    # A click on the Use Item heading sorts by it (Bread comes first) and the heading says which
    # way; the first row's cell, already read, announces its new name.
    heading = cells[1].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    desktop.click_at(heading.x + heading.width // 2, heading.y + heading.height // 2)
    reader.wait_for("the sorted heading", lambda: cells[1].description == "Sorted ascending")
    reader.wait_to_hear(("object:property-change:accessible-name", "table cell", "Bread"))
    expect(all(cell.description == "" for cell in cells[:7] if cell is not cells[1]), "another heading is sorted",
           table)


def check_menus(frame):
    bar = next(child for child in children(frame) if child.getRoleName() == "menu bar")
    for menu in children(bar):
        items = []
        for item in children(children(menu)[0]):
            if item.getRoleName() == "menu item":
                action = item.queryAction()
                items.append((item.name, action.getKeyBinding(0)))
        read = dict(items)
        expect(all("\t" not in name for name in read) and
               all(read.get(name) == key for name, key in MENU_ITEMS[menu.name]),
               f"the {menu.name} menu reads {items}", bar)


def check_dialog(reader, desktop, title, key, parts, description):
    reader.heard.clear()
    desktop.keys(key)
    dialog = reader.window("dialog", title)
    reader.wait_to_hear(("window:activate", "dialog", title))
    expect("modal" in states(dialog), f"{title} is not modal", dialog)
    expect([(child.getRoleName(), child.name) for child in children(dialog)] == parts,
           f"{title}'s parts differ", dialog)
    expect(dialog.description == description, f"{title}'s description differs", dialog)
    if title == "Edit Row":
        for child in children(dialog):
            wanted = EDIT_ROW_RELATIONS.get((child.getRoleName(), child.name), [])
            expect(relations(child) == wanted, f"{child.name} is related to {relations(child)}", dialog)
    desktop.keys("Escape")
    reader.wait_for(f"{title} closed", lambda: not any(window.getRoleName() == "dialog"
                                                       for window in children(reader.program())))


def check_message_box(reader, desktop):
    """A file that is not there brings up a failure box, which stays an alert."""
    desktop.keys("ctrl+o")
    file_dialog = desktop.wait_for_window("^Open$")
    desktop.focus(file_dialog)
    desktop.type("missing.txt")
    desktop.keys("Return")
    reader.window("alert", "")
    desktop.keys("Return")
    reader.wait_for("the failure box closed", lambda: not any(window.getRoleName() == "alert"
                                                              for window in children(reader.program())))


def let_keys_settle(reader):
    """Qt's bridge holds each key until the accessibility registry has seen it; a program closed
    while it holds one ends with that key's copy still allocated. The last key's release is given
    time to come back before the window is closed."""
    deadline = time.monotonic() + 1
    while time.monotonic() < deadline:
        reader.pump()
        time.sleep(0.05)


@contextlib.contextmanager
def session_with_bus(program, folder):
    """Xvfb, a session D-Bus whose accessibility bus is up before the program starts (Qt connects
    to one that is there), and the program with Qt's accessibility on. Everything it started is
    ended on the way out: the bus and what it started share a process group of their own."""
    caches = tempfile.mkdtemp(prefix="quillax-e2e-cache-")
    server = bus = editor = None
    try:
        server, display = start_display()
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("QT_", "WAYLAND", "XDG_SESSION", "DBUS_", "AT_SPI"))}
        env.update(DISPLAY=display, HOME=folder, XDG_RUNTIME_DIR=folder, XDG_CACHE_HOME=caches,
                   XDG_CONFIG_HOME=caches)
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=env,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, start_new_session=True)
        address = bus.stdout.readline().strip()
        if not address:
            raise SystemExit("the session D-Bus did not start")
        env["DBUS_SESSION_BUS_ADDRESS"] = address
        os.environ.update(DISPLAY=display, DBUS_SESSION_BUS_ADDRESS=address)
        pyatspi.Registry.getDesktop(0)  # starts the accessibility bus and its registry
        editor = subprocess.Popen([program, "recipes.txt"], cwd=folder,
                                  env=dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        yield Desktop(env), editor
    finally:
        if editor is not None and editor.poll() is None:
            editor.kill()
            editor.wait()
        if bus is not None:
            with contextlib.suppress(ProcessLookupError):
                os.killpg(bus.pid, signal.SIGTERM)
            bus.wait()
        if server is not None:
            server.terminate()
            server.wait()
        shutil.rmtree(folder, ignore_errors=True)
        shutil.rmtree(caches, ignore_errors=True)


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    for tool in ("Xvfb", "xdotool", "dbus-daemon"):
        if not shutil.which(tool):
            raise SystemExit(f"{tool} is missing; scripts/setup installs it")
    program = os.path.abspath(sys.argv[1])
    folder = tempfile.mkdtemp(prefix="quillax-e2e-reader-")
    with open(os.path.join(folder, "recipes.txt"), "wb") as out:
        out.write(RECIPES)
    with session_with_bus(program, folder) as (desktop, editor):
        reader = Reader()
        frame = reader.window("frame", "Quillax - [recipes.txt]")
        main_window = desktop.wait_for_window(r"^Quillax - \[recipes\.txt\]$")
        desktop.focus(main_window)
        check_menus(frame)
        check_main_window(reader, desktop, frame)
        for title, key, parts, description in DIALOGS:
            check_dialog(reader, desktop, title, key, parts, description)
        check_message_box(reader, desktop)
        let_keys_settle(reader)
        close_with_exit_code_zero(desktop, main_window, editor)
    print("end to end: a screen reader finds the dialogs, menus, labels and the recipe table, and hears the focus")


if __name__ == "__main__":
    main()
