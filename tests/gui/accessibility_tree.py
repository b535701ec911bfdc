#!/usr/bin/python3
"""Reads the program's windows as a screen reader does, through AT-SPI, and fails on any
control a screen reader would announce without a name.

Starts its own X server (Xvfb) and, under the D-Bus session bus it is run in
(dbus-run-session), the accessibility bus; then the subject program, which shows the main
window, the three settings dialogs and the station one after another. Each window's tree
(role, name, states) is printed; the problems of all of them are listed at the end.

usage: dbus-run-session -- accessibility_tree.py SUBJECT
"""
import os
import select
import subprocess
import sys
import time

# Every wait has a deadline well beyond what a loaded machine needs; nothing waits for a
# fixed time.
DEADLINE_S = 90


def start_display():
    """An X server on a free display; returns (process, display name)."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    end = time.monotonic() + DEADLINE_S
    while not number.endswith(b"\n"):
        ready, _, _ = select.select([read_end], [], [], max(0.0, end - time.monotonic()))
        chunk = os.read(read_end, 16) if ready else b""
        if not chunk:
            server.kill()
            sys.exit("accessibility_tree: Xvfb did not start")
        number += chunk
    os.close(read_end)
    return server, ":" + number.decode().strip()


def read_line(stream, what):
    """The subject's next line; fails when it ends or stays silent past the deadline."""
    ready, _, _ = select.select([stream], [], [], DEADLINE_S)
    line = stream.readline() if ready else b""
    if not line:
        sys.exit(f"accessibility_tree: the program ended or fell silent before {what}")
    return line.decode("utf-8").rstrip("\n")


server, display = start_display()
os.environ["DISPLAY"] = display
# Qt speaks AT-SPI whenever the accessibility bus is there, without waiting for a screen
# reader to switch it on.
os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
os.environ["QT_ACCESSIBILITY"] = "1"
os.environ["QT_QPA_PLATFORM"] = "xcb"
os.environ.pop("QT_SCALE_FACTOR", None)
# The MR415DK_COMn variables name the station's ports: two tiles whatever the machine has.
os.environ["MR415DK_COM1"] = "/nonexistent/mr415dk-tree-1"
os.environ["MR415DK_COM2"] = "/nonexistent/mr415dk-tree-2"

try:
    import pyatspi  # noqa: E402 (needs DISPLAY and the session bus set first)
except ImportError:
    server.kill()
    sys.exit("accessibility_tree: python3-pyatspi is not installed (scripts/setup.sh installs it)")

# What a user works with: each must have a name a screen reader can say.
CONTROLS = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_LIST,
    pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE,
    pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_PAGE_TAB_LIST, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU,
    pyatspi.ROLE_CHECK_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_PROGRESS_BAR,
    pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_COLUMN_HEADER, pyatspi.ROLE_ROW_HEADER,
    pyatspi.ROLE_SCROLL_PANE, pyatspi.ROLE_LINK, pyatspi.ROLE_TOOL_BAR, pyatspi.ROLE_STATUS_BAR,
    pyatspi.ROLE_IMAGE,
}
# A drop-down's list of items is read item by item; the items say enough.
ITEM_LISTS = {pyatspi.ROLE_LIST, pyatspi.ROLE_MENU}


def states(node):
    shown = []
    for state in node.getState().getStates():
        if state in (pyatspi.STATE_FOCUSABLE, pyatspi.STATE_FOCUSED, pyatspi.STATE_EDITABLE,
                     pyatspi.STATE_CHECKED, pyatspi.STATE_SELECTED, pyatspi.STATE_SENSITIVE):
            shown.append(pyatspi.stateToString(state))
    return ",".join(shown)


def walk(node, depth, path, problems, lines):
    """Prints node and what it holds; adds each unnamed control to problems."""
    state = node.getState()
    if not state.contains(pyatspi.STATE_SHOWING) and depth > 0:
        return
    role = node.getRole()
    name = (node.name or "").strip()
    lines.append(f"{'  ' * depth}{node.getRoleName()} \"{name}\" [{states(node)}]")
    here = f"{path} > {node.getRoleName()} \"{name}\""
    if role in CONTROLS and not name:
        problems.append(f"no name: {here}")
    parent = node.parent
    if role in ITEM_LISTS and parent is not None and parent.getRole() == pyatspi.ROLE_COMBO_BOX:
        lines.append(f"{'  ' * (depth + 1)}({node.childCount} items)")
        return
    for child in node:
        if child is not None:
            walk(child, depth + 1, here, problems, lines)


def find_window(pid, name):
    """The subject's top-level window named name, once the accessibility bus shows it."""
    end = time.monotonic() + DEADLINE_S
    while time.monotonic() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is None or app.get_process_id() != pid:
                    continue
                for window in app:
                    if (window is not None and (window.name or "").strip() == name and
                            window.getState().contains(pyatspi.STATE_SHOWING)):
                        return window
            except Exception:  # an application going away while it is listed
                continue
        time.sleep(0.2)
    return None


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    subject = subprocess.Popen([sys.argv[1]], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    problems = []
    windows = []
    try:
        while True:
            line = read_line(subject.stdout, "the next window")
            if not line.startswith("shown "):
                continue
            name = line[len("shown "):]
            window = find_window(subject.pid, name)
            if window is None:
                sys.exit(f"accessibility_tree: \"{name}\" never appeared on the accessibility bus")
            lines = []
            walk(window, 0, "", problems, lines)
            print("\n".join(lines), flush=True)
            windows.append(name)
            subject.stdin.write(b"next\n")
            subject.stdin.flush()
            if len(windows) == 5:
                break
        subject.stdin.close()
        subject.wait(DEADLINE_S)
    finally:
        if subject.poll() is None:
            subject.kill()
        server.kill()
    print(f"\n{len(windows)} windows read: " + ", ".join(windows))
    if problems:
        print("\n".join(problems))
        sys.exit(1)


main()
