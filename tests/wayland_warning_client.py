#!/usr/bin/python3
"""Drives the running Coilmetra window under sway from outside, as a user does, and checks
that the range message keeps the keyboard while it is open: the digit 1 typed after
"1000" in the external diameter brings it up; then the main window is given the keyboard,
once by the compositor's own command (as Alt+Tab does) and once by a click on it, and each
time the message must take the keyboard back at once; Return, typed then, closes it, and
the field holds "1000" again, as a screen reader reads it.

What the compositor focuses comes from sway's own record (its window events and its tree);
the keys go through a virtual keyboard (wtype), the click through sway's seat.

Usage: wayland_warning_client.py PID  (the process id of the running program; WAYLAND_DISPLAY
and SWAYSOCK name the compositor, see tests/display/with-sway)
"""

import argparse
import json
import queue
import subprocess
import sys
import threading
import time

import pyatspi

from accessibility_bus import text_of, wait_for_application

APPEAR_SECONDS = 30
WAIT_SECONDS = 10

MAIN = "Main"
WARNING = "Editor"
EXTERNAL_DIAMETER = "Diametro esterno mm."
START_TEXT = "1000"


def fail(message):
    print(f"wayland: FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def swaymsg(*arguments):
    done = subprocess.run(["swaymsg", "-r", *arguments], capture_output=True, text=True,
                          timeout=WAIT_SECONDS)
    if done.returncode != 0:
        fail(f"swaymsg {' '.join(arguments)}: {done.stdout}{done.stderr}")
    return json.loads(done.stdout) if done.stdout.strip() else None


def windows(node=None):
    """The program's windows in sway's tree, by title."""
    node = node or swaymsg("-t", "get_tree")
    found = {}
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        if child.get("pid") is not None:
            found[child["name"]] = child
        found.update(windows(child))
    return found


def floating_titles(node=None):
    """The program's floating windows, lowest first, as sway stacks them."""
    node = node or swaymsg("-t", "get_tree")
    titles = [child["name"] for child in node.get("floating_nodes", [])
              if child.get("pid") is not None]
    for child in node.get("nodes", []):
        titles += floating_titles(child)
    return titles


def focused_title():
    return next((title for title, window in windows().items() if window["focused"]), None)


def wait_for(what, condition, seconds=WAIT_SECONDS):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            fail(f"{what} within {seconds} s; sway focuses {focused_title()!r}")
        time.sleep(0.05)


def keys(*arguments):
    subprocess.run(["wtype", *arguments], check=True, timeout=WAIT_SECONDS)


class FocusEvents:
    """sway's window events from now on: whom it focuses, in order."""

    def __init__(self):
        self.process = subprocess.Popen(
            ["swaymsg", "-r", "-m", "-t", "subscribe", '["window"]'],
            stdout=subprocess.PIPE, text=True)
        self.lines = queue.Queue()
        threading.Thread(target=self.read, daemon=True).start()
        # The subscription holds once sway reports a change made after it: a mark.
        swaymsg(f'[title="^{WARNING}$"] mark --add subscribed')
        deadline = time.monotonic() + WAIT_SECONDS
        while (line := self.next_line(deadline - time.monotonic())) is not None:
            if json.loads(line).get("change") == "mark":
                break
        else:
            fail("sway reports no window events")
        swaymsg(f'[title="^{WARNING}$"] unmark subscribed')

    def read(self):
        for line in self.process.stdout:
            self.lines.put(line)

    def next_line(self, seconds):
        try:
            return self.lines.get(timeout=max(seconds, 0))
        except queue.Empty:
            return None

    def wait_for_focus(self, title, what):
        deadline = time.monotonic() + WAIT_SECONDS
        while (left := deadline - time.monotonic()) > 0:
            line = self.next_line(left)
            if not line:
                break
            event = json.loads(line)
            if event.get("change") == "focus" and event["container"]["name"] == title:
                return
        fail(f"{what} within {WAIT_SECONDS} s; sway focuses {focused_title()!r}")

    def close(self):
        self.process.kill()
        self.process.wait()


def find_field(pid):
    def field_of(application):
        application.clear_cache()
        return pyatspi.findDescendant(
            application, lambda a: a is not None and a.name == EXTERNAL_DIAMETER
            and a.getRole() == pyatspi.ROLE_TEXT)

    field = wait_for_application(pid, APPEAR_SECONDS, fail, field_of)
    if field is None:
        fail(f"no field {EXTERNAL_DIAMETER!r} on the accessibility bus within {APPEAR_SECONDS} s")
    return field


def give_main_window_the_keyboard(how):
    if how == "focus":
        swaymsg(f'[title="^{MAIN}$"] focus')
        return
    # A point of the main window that the message, in its middle, leaves free.
    rect = windows()[MAIN]["rect"]
    swaymsg(f"seat - cursor set {rect['x'] + 20} {rect['y'] + 20}")
    swaymsg("seat - cursor press button1")
    swaymsg("seat - cursor release button1")


def check_warning_keeps_the_keyboard(field, how):
    keys("1")
    wait_for("the range message did not come up",
             lambda: focused_title() == WARNING)
    events = FocusEvents()
    try:
        give_main_window_the_keyboard(how)
        events.wait_for_focus(MAIN, f"{how}: sway did not give the main window the keyboard")
        events.wait_for_focus(
            WARNING, f"{how}: the range message did not take the keyboard back from the "
            "main window")
    finally:
        events.close()
    # Whether the compositor also raises a window it activates is its own choice (sway 1.7
    # does not), so it is only reported.
    stacking = floating_titles()
    place = "above" if stacking.index(WARNING) > stacking.index(MAIN) else "below"
    print(f"wayland: {how}: the range message has the keyboard and stands {place} the main window")
    keys("-k", "Return")
    wait_for(f"{how}: Return did not close the range message",
             lambda: WARNING not in windows())
    wait_for(f"{how}: the main window did not get the keyboard back",
             lambda: focused_title() == MAIN)
    wait_for(f"{how}: the external diameter does not read {START_TEXT!r} again",
             lambda: text_of(field) == START_TEXT)
    print(f"wayland: {how}: the range message took the keyboard back; Return closed it; "
          f"the field reads {text_of(field)!r}")


def main():
    parser = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("pid", type=int, help="the process id of the running program")
    pid = parser.parse_args().pid
    wait_for(f"no window {MAIN!r} focused", lambda: focused_title() == MAIN, APPEAR_SECONDS)
    field = find_field(pid)
    if text_of(field) != START_TEXT:
        fail(f"the external diameter reads {text_of(field)!r}, not {START_TEXT!r}")
    if not field.getState().contains(pyatspi.STATE_FOCUSED):
        fail("the external diameter does not have the focus at the start")
    for how in ("focus", "click"):
        check_warning_keeps_the_keyboard(field, how)


if __name__ == "__main__":
    main()
