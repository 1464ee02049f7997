#!/usr/bin/python3
"""Walks the running Coilmetra window over the AT-SPI accessibility bus, as a screen reader
does: every control that takes the focus must show up with the role users expect and a
name, in Italian and, after choosing "English" through AT-SPI itself, in English.

Usage: atspi_client.py PID  (the process id of the running program)
"""

import sys
import time

import pyatspi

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


def fail(message):
    print(f"atspi: FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def find_application(pid):
    # The program registers on the bus some time after it starts.
    deadline = time.monotonic() + APPEAR_SECONDS
    while time.monotonic() < deadline:
        for application in pyatspi.Registry.getDesktop(0):
            try:
                if application is not None and application.get_process_id() == pid:
                    return application
            except Exception:  # an application leaving the bus while we look
                continue
        time.sleep(0.2)
    fail(f"process {pid} did not appear on the accessibility bus within {APPEAR_SECONDS} s")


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


def check_language(application, language):
    application.clear_cache()
    controls = focusable_controls(application)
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


def main():
    application = find_application(int(sys.argv[1]))
    # The window's controls appear a moment after the application itself.
    wait_for_name(application, "Esci")
    check_language(application, "Italian")
    choose_english(application)
    wait_for_name(application, "Exit")
    check_language(application, "English")
    print("atspi: every focusable control has a role and a name in both languages")


if __name__ == "__main__":
    main()
