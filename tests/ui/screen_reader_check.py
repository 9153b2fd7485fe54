"""Finds the Orvel window on the accessibility bus as a screen reader does and uses it there:
names, roles and states of the controls, an expression written through the editable-text
interface, Result pressed through its action, the value read back and its announcement heard.
Usage: screen_reader_check.py (with the program running on the session's accessibility bus)"""
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT_SECONDS = 30


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, find):
    deadline = time.monotonic() + TIMEOUT_SECONDS
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:  # the program's objects may not be on the bus yet
            found = None
        if found:
            return found
        time.sleep(0.2)
    fail("timed out waiting for " + what)


def orvel_window():
    for application in pyatspi.Registry.getDesktop(0):
        if application is None or application.name != "Orvel":
            continue
        for window in application:
            if window is not None and window.name == "Orvel":
                return window
    return None


def controls_of(window):
    found = {}
    for accessible in pyatspi.utils.findAllDescendants(window, lambda a: a.getRoleName() != "filler"):
        found[(accessible.name, accessible.getRoleName())] = accessible
    return found


window = wait_for("the Orvel window on the accessibility bus", orvel_window)
controls = controls_of(window)

# (name, role, description, checked) of every control. Qt's bridge shows a checkable button as a
# check box; it has no toggle-button role.
EXPECTED = [
    ("Expression", "text", "", None),
    ("Result", "text", "", None),
    ("Result", "push button", "Result (Enter)", None),
    ("Always on top", "check box", "Top / No-top toggle", True),
    ("Menu", "push button", "Options", None),
]
for name, role, description, checked in EXPECTED:
    control = controls.get((name, role))
    if control is None:
        fail(f"no {role} named {name!r}; the bus shows {sorted(controls)}")
    if control.description != description:
        fail(f"{name} {role}: description {control.description!r}, expected {description!r}")
    if checked is not None and control.getState().contains(pyatspi.STATE_CHECKED) != checked:
        fail(f"{name} {role}: checked state is not {checked}")

expression = controls[("Expression", "text")]
result_box = controls[("Result", "text")]
result_button = controls[("Result", "push button")]
toggle = controls[("Always on top", "check box")]

# The new result is announced as a text change of the result box.
heard = []


def on_text_changed(event):
    if event.source == result_box and event.type.startswith("object:text-changed:insert"):
        heard.append(event.any_data)
        if "42" in heard:
            pyatspi.Registry.stop()


pyatspi.Registry.registerEventListener(on_text_changed, "object:text-changed")


def press(control):
    actions = control.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    for wanted in ("Press", "press", "click", "Toggle", "toggle"):
        if wanted in names:
            actions.doAction(names.index(wanted))
            return
    fail(f"{control.name}: no press action among {names}")


def use_the_window():
    expression.queryEditableText().setTextContents("6*7")
    press(result_button)
    GLib.timeout_add_seconds(TIMEOUT_SECONDS, pyatspi.Registry.stop)
    return False


GLib.idle_add(use_the_window)
pyatspi.Registry.start()

text = result_box.queryText()
shown = text.getText(0, text.characterCount)
if shown != "42":
    fail(f"the result box shows {shown!r} after 6*7 and Result")
if "42" not in heard:
    fail(f"the result was not announced; text changes heard: {heard}")

press(toggle)
wait_for("the toggle to be unchecked", lambda: not toggle.getState().contains(pyatspi.STATE_CHECKED))
print("screen reader check passed")
