#!/usr/bin/python3
"""Walks the running Coilmetra window over the AT-SPI accessibility bus, as a screen reader
does: every control that takes the focus must show up with the role users expect and a
name, in Italian and, after choosing "English" through AT-SPI itself, in English. On the
way it checks that the three fields only the program writes are read-only and offer
nothing to edit them by, and that, while the external diameter is empty, every action a
screen reader or voice control may take on another control only brings up the range
message, as a click does.

With --shown it only looks at the window as it opens, as a user sees it: mapped on the
screen, titled "Main", 950 x 618 pixels, with the results of the starting coil under
Italian regional settings, written at the right of their fields. A program that hangs or
ends before showing its window fails here.

Usage: atspi_client.py [--shown] PID  (the process id of the running program)
"""

import argparse
import subprocess
import sys
import time

import pyatspi

from accessibility_bus import text_of, wait_for_application

APPEAR_SECONDS = 30
SWITCH_SECONDS = 10

# The window's 22 tab stops, by role.
EXPECTED_ROLES = {
    pyatspi.ROLE_TEXT: 7,
    pyatspi.ROLE_COMBO_BOX: 1,
    pyatspi.ROLE_PUSH_BUTTON: 1,
    pyatspi.ROLE_RADIO_BUTTON: 2,
    pyatspi.ROLE_IMAGE: 11,
}
LABELLED_ROLES = (pyatspi.ROLE_TEXT, pyatspi.ROLE_COMBO_BOX)

# A few names that must be there in each language, beside the rule that none is empty.
EXPECTED_NAMES = {
    "Italian": {
        "Diametro esterno mm.",
        "Peso specifico kg./dm\u00b3.",
        "Esci",
        "Linea di lavorazione coil",
        "Simbolo: diametro esterno",
        "Bandiera italiana",
    },
    "English": {
        "External Diameter mm.",
        "Weight kg./dm\u00b3.",
        "Exit",
        "Coil processing line",
        "Symbol: external diameter",
        "Italian flag",
    },
}
EXPECTED_LIST_LABEL = {"Italian": "Tipo materiale", "English": "Material Type"}

EXTERNAL_DIAMETER = "Diametro esterno mm."
INTERNAL_DIAMETER = "Diametro interno mm."
READ_ONLY_FIELDS = {"Peso del coil kg.", "Lunghezza materiale m.", "Peso specifico kg./dm\u00b3."}
# The program runs under the C locale here: numbers are written with a point.
START_TEXTS = {"Peso del coil kg.": "1387.21", INTERNAL_DIAMETER: "500"}
RANGE_MESSAGE = "Il valore introdotto non \u00e8 un numero."

WINDOW_TITLE = "Main"
WINDOW_SIZE = (950, 618)
# Under Italian regional settings.
SHOWN_RESULTS = {"Peso del coil kg.": "1387,21", "Lunghezza materiale m.": "196,35"}


def fail(message):
    print(f"atspi: FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def focusable_controls(accessible):
    """Focusable objects, without looking inside them (a list's entries belong to it)."""
    found = []
    for child in accessible:
        if child is None:
            continue
        if child.getState().contains(pyatspi.STATE_FOCUSABLE):
            found.append(child)
        else:
            found.extend(focusable_controls(child))
    return found


def labels_of(accessible):
    return [
        relation.getTarget(i).name
        for relation in accessible.getRelationSet()
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
        for i in range(relation.getNTargets())
    ]


def role_counts(controls):
    counts = {}
    for control in controls:
        counts[control.getRole()] = counts.get(control.getRole(), 0) + 1
    return counts


def check_language(application, language):
    # On a busy machine the last controls reach the bus a while after the first.
    deadline = time.monotonic() + SWITCH_SECONDS
    while True:
        application.clear_cache()
        controls = focusable_controls(application)
        if role_counts(controls) == EXPECTED_ROLES or time.monotonic() > deadline:
            break
        time.sleep(0.2)
    roles = {}
    names = set()
    for control in controls:
        role, name = control.getRole(), control.name
        print(f"atspi: {language}: {control.getRoleName()} {name!r}")
        if not name:
            fail(f"a focusable {control.getRoleName()} has no name")
        roles[role] = roles.get(role, 0) + 1
        names.add(name)
        if role in LABELLED_ROLES:
            labels = labels_of(control)
            if len(labels) != 1 or not labels[0]:
                fail(f"{name!r} is not labelled by one caption: {labels}")
            if role == pyatspi.ROLE_COMBO_BOX and labels[0] != EXPECTED_LIST_LABEL[language]:
                fail(f"the material list is labelled {labels[0]!r}")
    if roles != EXPECTED_ROLES:
        fail(f"focusable controls by role: {roles}, expected {EXPECTED_ROLES}")
    missing = EXPECTED_NAMES[language] - names
    if missing:
        fail(f"{language} names missing: {sorted(missing)}")


def control_named(application, name):
    for control in focusable_controls(application):
        if control.name == name:
            return control
    fail(f"no control named {name!r}")


def do_action(control, names):
    action = control.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in names:
            action.doAction(i)
            return
    fail(f"{control.name!r} offers none of the actions {names}")


def check_field_states(application):
    """The results and the specific weight are read-only with nothing to edit them by; the
    dimensions are editable."""
    for control in focusable_controls(application):
        if control.getRole() != pyatspi.ROLE_TEXT:
            continue
        state = control.getState()
        read_only = control.name in READ_ONLY_FIELDS
        editable_text = "EditableText" in control.get_interfaces()
        if (
            state.contains(pyatspi.STATE_READ_ONLY) != read_only
            or state.contains(pyatspi.STATE_EDITABLE) == read_only
            or editable_text == read_only
        ):
            fail(
                f"{control.name!r}: read-only {state.contains(pyatspi.STATE_READ_ONLY)}, "
                f"editable {state.contains(pyatspi.STATE_EDITABLE)}, "
                f"editable text {editable_text}"
            )
        if read_only and not text_of(control):
            fail(f"{control.name!r} cannot be read")


def alerts(application):
    """The message boxes open now; the look is taken again when one closes during it."""
    for _ in range(50):
        application.clear_cache()
        try:
            return [
                top for top in application if top is not None and top.getRole() == pyatspi.ROLE_ALERT
            ]
        except Exception:  # a box leaving the bus while we look
            time.sleep(0.1)
    fail("the application's windows cannot be listed")


def descendants(accessible):
    for child in accessible:
        if child is not None:
            yield child
            yield from descendants(child)


def close_range_message(application, what):
    """Waits for the range message that what brought up, and closes it with its OK button."""
    deadline = time.monotonic() + SWITCH_SECONDS
    while not (shown := alerts(application)):
        if time.monotonic() > deadline:
            fail(f"{what} brought up no range message")
        time.sleep(0.1)
    box = shown[0]
    # On a busy machine the box's text and button reach the bus a while after the box.
    while True:
        texts = [child.name for child in descendants(box) if child.getRole() == pyatspi.ROLE_LABEL]
        buttons = [child for child in descendants(box) if child.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        if (texts and buttons) or time.monotonic() > deadline:
            break
        time.sleep(0.1)
    if not any(text.startswith(RANGE_MESSAGE) for text in texts):
        fail(f"{what} brought up {texts}, not the range message")
    if len(buttons) != 1:
        fail(f"the range message has {len(buttons)} buttons")
    do_action(buttons[0], ("Press", "Click"))
    while alerts(application):
        if time.monotonic() > deadline:
            fail(f"the range message after {what} does not close")
        time.sleep(0.1)


def check_actions_are_attempts(application):
    """With the external diameter emptied, each action on another control is refused with
    the range message, and changes nothing."""
    external = control_named(application, EXTERNAL_DIAMETER)
    external.queryEditableText().setTextContents("")
    attempts = [
        ("English", ("Toggle",)),
        ("English", ("SetFocus",)),
        ("Esci", ("Press",)),
        ("Linea di lavorazione coil", ("SetFocus",)),
        ("Peso del coil kg.", ("SetFocus",)),
        # The material list, named by its entry.
        ("Acciaio al carbonio", ("ShowMenu", "Press")),
    ]
    for name, actions in attempts:
        do_action(control_named(application, name), actions)
        close_range_message(application, f"{actions[0]} on {name!r}")
    internal = control_named(application, INTERNAL_DIAMETER)
    internal.queryEditableText().insertText(0, "1", 1)
    close_range_message(application, f"a write into {INTERNAL_DIAMETER!r}")

    application.clear_cache()
    english = control_named(application, "English")
    if english.getState().contains(pyatspi.STATE_CHECKED):
        fail("English was chosen past the empty external diameter")
    for name, text in START_TEXTS.items():
        if text_of(control_named(application, name)) != text:
            fail(f"{name!r} shows {text_of(control_named(application, name))!r}, not {text!r}")
    if text_of(external):
        fail("the external diameter changed")
    external.queryEditableText().setTextContents("1000")


def choose_english(application):
    for control in focusable_controls(application):
        if control.getRole() == pyatspi.ROLE_RADIO_BUTTON and control.name == "English":
            action = control.queryAction()
            for i in range(action.nActions):
                if action.getName(i) in ("Toggle", "Press", "Click"):
                    action.doAction(i)
                    return
            fail("the English radio button offers no action to choose it")
    fail("no English radio button")


def wait_for_name(application, name):
    deadline = time.monotonic() + SWITCH_SECONDS
    while time.monotonic() < deadline:
        application.clear_cache()
        if any(control.name == name for control in focusable_controls(application)):
            return
        time.sleep(0.2)
    fail(f"no control named {name!r} within {SWITCH_SECONDS} s")


def shown_window(application):
    """The window, once it shows on the screen."""
    deadline = time.monotonic() + APPEAR_SECONDS
    while True:
        application.clear_cache()
        frames = [top for top in application if top is not None]
        for frame in frames:
            if frame.name == WINDOW_TITLE and frame.getState().contains(pyatspi.STATE_SHOWING):
                return frame
        if time.monotonic() > deadline:
            fail(f"no window {WINDOW_TITLE!r} shown within {APPEAR_SECONDS} s; windows: "
                 f"{[frame.name for frame in frames]}")
        time.sleep(0.2)


def extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def check_shown(application):
    window = shown_window(application)
    mapped = subprocess.run(["xwininfo", "-name", WINDOW_TITLE], capture_output=True, text=True)
    if "Map State: IsViewable" not in mapped.stdout:
        fail(f"no X window titled {WINDOW_TITLE!r} is mapped on the screen")
    size = extents(window)[2:]
    if size != WINDOW_SIZE:
        fail(f"the window measures {size[0]} x {size[1]}, not {WINDOW_SIZE[0]} x {WINDOW_SIZE[1]}")
    wait_for_name(application, "Esci")
    for name, expected in SHOWN_RESULTS.items():
        field = control_named(application, name)
        shown = text_of(field)
        if shown != expected:
            fail(f"{name!r} shows {shown!r}, not {expected!r}")
        # Numbers stand at the right of their fields.
        left, _, width, _ = extents(field)
        text = field.queryText()
        first = text.getCharacterExtents(0, pyatspi.DESKTOP_COORDS)
        last = text.getCharacterExtents(len(shown) - 1, pyatspi.DESKTOP_COORDS)
        space_left, space_right = first[0] - left, left + width - (last[0] + last[2])
        if not 0 <= space_right < space_left:
            fail(f"{name!r} is not written at the right of its field: {space_left} pixels free "
                 f"at its left, {space_right} at its right")
        print(f"atspi: {name!r} shows {shown!r}, {space_right} pixels from the field's right edge")
    print(f"atspi: the window {WINDOW_TITLE!r} is shown, {size[0]} x {size[1]}, with its results")


def main():
    parser = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--shown", action="store_true",
                        help="only look at the window as it opens")
    parser.add_argument("pid", type=int, help="the process id of the running program")
    args = parser.parse_args()
    pid = args.pid
    application = wait_for_application(pid, APPEAR_SECONDS, fail)
    if application is None:
        fail(f"process {pid} did not appear on the accessibility bus within {APPEAR_SECONDS} s")
    if args.shown:
        check_shown(application)
        return
    # The window's controls appear a moment after the application itself.
    wait_for_name(application, "Esci")
    check_language(application, "Italian")
    check_field_states(application)
    check_actions_are_attempts(application)
    choose_english(application)
    wait_for_name(application, "Exit")
    check_language(application, "English")
    if alerts(application):
        fail("choosing English with a valid external diameter brought up a message")
    print("atspi: every focusable control has a role and a name in both languages")
    print("atspi: read-only fields offer nothing to edit; actions past an empty field are refused")


if __name__ == "__main__":
    main()
