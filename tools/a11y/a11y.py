"""Drives a running gc5016cfg through its accessibility tree (AT-SPI), as a person or a screen
reader would: controls are found by their accessible names.

    bash tools/a11y/run.sh WORKDIR [SCRIPT.py]   # starts Xvfb, the bus and the program, runs SCRIPT

Without a script the tree is dumped. A script gets the helpers below (exec'd into its globals):
find_app, find, text, type_into, press, choose.
"""
import sys
import time

import pyatspi


def find_app(name="gc5016cfg", tries=50):
    for _ in range(tries):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and name in (app.name or ""):
                return app
        time.sleep(0.2)
    raise SystemExit(f"no application {name!r} on the accessibility bus")


def find(node, name, role=None):
    """The first descendant with this accessible name (and role name, if given)."""
    for child in node:
        if child is None:
            continue
        try:
            if child.name == name and (role is None or child.getRoleName() == role):
                return child
        except Exception:
            continue
        found = find(child, name, role)
        if found is not None:
            return found
    return None


def text(node):
    return node.queryText().getText(0, -1)


def type_into(node, value):
    """Replaces a field's text and confirms it with Enter."""
    node.queryEditableText().setTextContents(value)
    node.queryComponent().grabFocus()
    time.sleep(0.1)
    pyatspi.Registry.generateKeyboardEvent(0xFF0D, None, pyatspi.KEY_SYM)  # Return
    time.sleep(0.3)


def press(node):
    node.queryAction().doAction(0)
    time.sleep(0.5)


def choose(app, list_name, index):
    """Picks an item of a drop-down list found through its buddy label."""
    label = find(app, list_name, "label")
    relations = [r for r in label.getRelationSet()
                 if r.getRelationType() == pyatspi.RELATION_LABEL_FOR]
    combo = relations[0].getTarget(0)
    combo[0][index].queryAction().doAction(0)
    time.sleep(0.5)
    return combo


def dump(node, depth=0):
    for child in node:
        if child is None:
            continue
        try:
            value = ""
            try:
                value = text(child)
            except Exception:
                pass
            print("  " * depth + f"{child.getRoleName()} {child.name!r} {value!r}")
        except Exception:
            continue
        dump(child, depth + 1)


if __name__ == "__main__":
    app = find_app()
    if len(sys.argv) > 1:
        exec(open(sys.argv[1]).read())
    else:
        dump(app)
