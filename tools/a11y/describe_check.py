# Every control of the main window has a description, and F1 opens the help window with text.
#   bash tools/a11y/run.sh WORKDIR tools/a11y/describe_check.py
#   GC5016CFG_ARGS="--lang en" bash tools/a11y/run.sh WORKDIR tools/a11y/describe_check.py
ROLES = {"push button", "check box", "combo box", "text", "toggle button"}


def controls(node):
    for child in node:
        if child is None:
            continue
        try:
            if child.getRoleName() in ROLES:
                yield child
        except Exception:
            continue
        yield from controls(child)


main = app[0]
print("window:", main.name)
checked = missing = 0
for c in controls(main):
    checked += 1
    if not (c.description or "").strip():
        missing += 1
        print("NO DESCRIPTION:", c.getRoleName(), repr(c.name))
print(f"controls: {checked}, without a description: {missing}")
for name in ("PFIR Фильтр: имя файла", "PFIR filter: file name"):
    node = find(main, name)
    if node is not None:
        print("description of", repr(name) + ":", node.description)

# F1 from a field of the main window.
field = find(main, "Тактовая частота", "text") or find(main, "Chip clock", "text")
field.queryComponent().grabFocus()
time.sleep(0.3)
pyatspi.Registry.generateKeyboardEvent(0xFFBE, None, pyatspi.KEY_SYM)  # F1
time.sleep(1.0)
help_window = None
for top in app:
    if top is not None and top.name in ("Справка по программе", "Program help"):
        help_window = top
if help_window is None:
    print("F1: NO HELP WINDOW")
else:
    body = find(help_window, "Текст справки") or find(help_window, "Help text")
    shown = text(body) if body is not None else ""
    print(f"F1: help window {help_window.name!r}, {len(shown)} characters")
    print("help begins:", shown[:120].replace("\n", " | "))
