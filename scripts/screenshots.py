"""Saves the main window and the PFIR window of a running gc5016cfg as PNG files in OUT_DIR.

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
