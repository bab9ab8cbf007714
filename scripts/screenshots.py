"""Saves the main window, the PFIR window and the help window of a running gc5016cfg as PNG
files in OUT_DIR.

Run by scripts/screenshots.sh inside Xvfb; the windows are found on the accessibility bus and
cut out of the screen where they lie, the PFIR window opened by its button as a person would.
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools", "a11y"))
import a11y  # noqa: E402
import pyatspi  # noqa: E402


def frames(app):
    """The application's showing top-level windows."""
    shown = []
    for child in app:
        if child is None:
            continue
        try:
            if child.getState().contains(pyatspi.STATE_SHOWING):
                shown.append(child)
        except Exception:
            continue
    return shown


def wait_for_frames(app, count, tries=50):
    for _ in range(tries):
        shown = frames(app)
        if len(shown) >= count:
            return shown
        time.sleep(0.2)
    raise SystemExit(f"screenshots: {count} window(s) expected, {len(frames(app))} shown")


def save(window, path):
    """Cuts the window out of the screen once it has settled and painted its plot."""
    time.sleep(1.5)
    box = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if box.width <= 0 or box.height <= 0:
        raise SystemExit(f"screenshots: window {window.name!r} has no size")
    subprocess.run(["import", "-window", "root", "-crop",
                    f"{box.width}x{box.height}+{box.x}+{box.y}", "+repage", path], check=True)
    print(f"{path}: {window.name} ({box.width}x{box.height} at {box.x},{box.y})")


out = sys.argv[1]
app = a11y.find_app()
main = wait_for_frames(app, 1)[0]
# One step and its undo, so the status line at the bottom shows what it reports.
for name in ("CIC Фильтр: +1", "Отменить"):
    step = a11y.find(main, name)
    if step is None:
        raise SystemExit(f"screenshots: no control {name!r} in the main window")
    a11y.press(step)
    time.sleep(0.5)
save(main, os.path.join(out, "main-window.png"))

button = a11y.find(main, "PFIR Фильтр: АЧХ", "push button")
if button is None:
    raise SystemExit("screenshots: no button 'PFIR Фильтр: АЧХ' in the main window")
a11y.press(button)
main_index = main.getIndexInParent()
opened = [w for w in wait_for_frames(app, 2) if w.getIndexInParent() != main_index]
if not opened:
    raise SystemExit("screenshots: the PFIR window did not open")
save(opened[0], os.path.join(out, "pfir-window.png"))

# "Справка": the about window and, beside it, the help window with the manual.
a11y.press(a11y.find(main, "Справка", "push button"))
for _ in range(50):
    helps = [w for w in frames(app) if w.name == "Справка по программе"]
    if helps:
        break
    time.sleep(0.2)
else:
    raise SystemExit("screenshots: the help window did not open")
# The about window stands in front; without a window manager it would cover the help.
for w in frames(app):
    if w.name not in (main.name, "Справка по программе", "PFIR Фильтр"):
        ok = a11y.find(w, "ОК", "push button") or a11y.find(w, "OK", "push button")
        if ok is not None:
            a11y.press(ok)
save(helps[0], os.path.join(out, "help-window.png"))
