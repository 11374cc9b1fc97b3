# SPDX-License-Identifier: GPL-3.0-or-later
# Reads Ziffernkorb as a screen reader does, through the accessibility bus (AT-SPI): every
# window and dialog, opened by the actions a screen-reader user has. Fails on a control without
# a name, on controls of one parent that a listener cannot tell apart, on a window that does
# not say it is one, and when the preview does not read its problems.
# Usage: vorlesen.py  (run by Vorlesen.sh, with the program started on the bus)

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

DEADLINE = float(os.environ.get("ZK_VORLESEN_FRIST", "120"))

# Roles a user operates: each must say what it is.
CONTROLS = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_ITEM,
    pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_SLIDER, pyatspi.ROLE_SCROLL_BAR,
    pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_ENTRY, pyatspi.ROLE_CHECK_MENU_ITEM,
    pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_DOCUMENT_FRAME, pyatspi.ROLE_EDITBAR,
}
WINDOWS = {pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW, pyatspi.ROLE_ALERT}

failures = []


def fail(text):
    failures.append(text)
    print("FAIL: " + text, file=sys.stderr)


def until(what, probe, frist=DEADLINE):
    """Polls probe until it gives something, however long a busy machine takes."""
    ende = time.monotonic() + frist
    while True:
        try:
            r = probe()
        except Exception:  # an object that went away while it was read
            r = None
        if r:
            return r
        if time.monotonic() >= ende:
            raise SystemExit("gave up waiting for " + what)
        time.sleep(0.05)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and a.name == "ziffernkorb":
            return a
    return None


def children(o):
    out = []
    for i in range(o.childCount):
        c = o.getChildAtIndex(i)
        if c is not None:
            out.append(c)
    return out


def walk(o):
    yield o
    for c in children(o):
        yield from walk(c)


def path(o):
    parts = []
    while o is not None and o.getRole() != pyatspi.ROLE_APPLICATION:
        parts.append("[%s] %r" % (o.getRoleName(), o.name))
        o = o.parent
    return " / ".join(reversed(parts))


# Parts of a control that a screen reader reads with it: the scroll bars of a text or a list.
OWNERS = {pyatspi.ROLE_TEXT, pyatspi.ROLE_LIST, pyatspi.ROLE_TREE, pyatspi.ROLE_TABLE,
          pyatspi.ROLE_TREE_TABLE}


def is_part(o):
    p = o.parent
    while p is not None and p.getRole() != pyatspi.ROLE_APPLICATION:
        if p.getRole() in OWNERS:
            return True
        p = p.parent
    return False


def is_control(o):
    if o.getRole() == pyatspi.ROLE_SCROLL_BAR and is_part(o):
        return False
    return o.getRole() in CONTROLS or o.getState().contains(pyatspi.STATE_FOCUSABLE)


def check_window(w, title):
    """Every control of w named, and no two controls of one parent alike."""
    if w.getRole() not in WINDOWS:
        fail("%s is a %s, not a window" % (title, w.getRoleName()))
    controls = 0
    for o in walk(w):
        if o is not w and is_control(o):
            controls += 1
            if not o.name.strip():
                fail("%s: a control without a name: %s" % (title, path(o)))
        if o.getRole() == pyatspi.ROLE_DOCUMENT_FRAME:
            continue  # a page may hold a problem twice: its place tells them apart
        seen = {}
        for c in children(o):
            if not is_control(c) or not c.name.strip():
                continue
            key = (c.getRole(), c.name)
            if key in seen:
                fail("%s: two controls of one parent are both %s %r: %s" %
                     (title, c.getRoleName(), c.name, path(c)))
            seen[key] = c
    print("%s: %d controls read" % (title, controls))


def window(app, title):
    for w in children(app):
        if w.name == title and w.getState().contains(pyatspi.STATE_SHOWING):
            return w
    return None


def find(root, role, name):
    for o in walk(root):
        if o.getRole() == role and o.name == name:
            return o
    return None


def act(o, *names):
    """Runs the action of o named first among names (a press when none is given)."""
    a = o.queryAction()
    wanted = [n.lower() for n in names] or ["press", "click"]
    for n in wanted:
        for i in range(a.nActions):
            if a.getName(i).lower() == n:
                a.doAction(i)
                return
    raise SystemExit("%s has no action %s (it has %s)" %
                     (path(o), wanted, [a.getName(i) for i in range(a.nActions)]))


def act_later(role, name):
    """A menu entry's action returns only once the dialog it opens is closed: it runs in a
    process of its own, so that this one can read the dialog meanwhile."""
    code = (
        "import pyatspi, sys\n"
        "d = pyatspi.Registry.getDesktop(0)\n"
        "app = [d.getChildAtIndex(i) for i in range(d.childCount)]\n"
        "app = [a for a in app if a is not None and a.name == 'ziffernkorb'][0]\n"
        "def walk(o):\n"
        "    yield o\n"
        "    for i in range(o.childCount):\n"
        "        c = o.getChildAtIndex(i)\n"
        "        if c is not None: yield from walk(c)\n"
        "o = [o for o in walk(app) if o.getRoleName() == sys.argv[1] and o.name == sys.argv[2]][0]\n"
        "o.queryAction().doAction(0)\n")
    return subprocess.Popen([sys.executable, "-c", code, role, name])


def dialog(app, opener, title, closer, closer_role=pyatspi.ROLE_PUSH_BUTTON):
    """Opens a dialog by opener(), reads it, closes it by its button closer."""
    later = opener()
    d = until("the window " + repr(title), lambda: window(app, title))
    check_window(d, title)
    if closer is None:  # a window that stays open beside the main window
        return d
    knopf = until("the button %r in %r" % (closer, title), lambda: find(d, closer_role, closer))
    act(knopf)
    until("the window %r to close" % title, lambda: window(app, title) is None)
    if later is not None:
        later.wait(timeout=DEADLINE)
    return d


MAIN = "Ziffernkorb 3.2 - prints pages full of highly configurable math problems"
WORDS = {"+": "plus", "-": "minus", "x": "times", ":": "divided by"}


def spoken(line):
    """A line of the program's problem listing ("32 : 3 = [10 R 2]", the blank in brackets)
    as a teacher reads the problem out."""
    m = re.match(r"^(.*?) ([+\-x:]) (.*?) = (.*)$", line)
    if not m:
        raise SystemExit("the listing's line %r is no problem" % line)

    def number(t):
        t = t.strip()
        if t.startswith("["):
            return "blank"
        parts = [p.strip("() ").replace(" ", "") for p in t.split(" R ")]
        return " remainder ".join(parts)

    return "%s %s %s equals %s" % (number(m.group(1)), WORDS[m.group(2)], number(m.group(3)),
                                   number(m.group(4)))


def preview(main):
    for o in walk(main):
        if o.getRole() == pyatspi.ROLE_CANVAS:
            return o
    return None


def problems(seite):
    return [o for o in walk(seite) if o.getRole() == pyatspi.ROLE_LIST_ITEM]


def main():
    app = until("Ziffernkorb on the accessibility bus", application)
    main_window = until("the main window", lambda: window(app, MAIN))
    vorschau = until("the preview", lambda: preview(main_window))

    def page():
        return next((c for c in children(vorschau) if c.getRole() == pyatspi.ROLE_DOCUMENT_FRAME),
                    None)

    def first_problem():
        return next(iter(problems(page())), None)

    # The page of the default settings comes first; the worksheet is opened a moment later.
    erwartet = spoken(os.environ["ZK_ERSTE_AUFGABE"])
    try:
        until("the worksheet's first problem", lambda: first_problem().name == erwartet)
    except SystemExit:
        fail("the first problem reads %r, not %r" % (first_problem().name, erwartet))
    print("first problem reads: %r" % erwartet)
    check_window(main_window, "main window")
    heading = [c for c in children(page()) if c.getRole() == pyatspi.ROLE_HEADING]
    if not heading or not heading[0].name:
        fail("the page has no heading that reads: %s" % [path(c) for c in children(page())[:3]])
    else:
        print("the heading reads: %r" % heading[0].name)

    # The focus frame taken to the second and then the third problem: the reader is told each
    # time, on the problem, and finds it focused.
    for k in (1, 2):
        ziel = problems(page())[k]
        name = ziel.name
        gemeldet = []

        def gehoert(e):
            if e.detail1 == 1 and e.source is not None:
                gemeldet.append((e.source.getRole(), e.source.name))

        pyatspi.Registry.registerEventListener(gehoert, "object:state-changed:focused")
        act(ziel, "setfocus")
        kontext = GLib.MainContext.default()
        try:
            until("the reader to be told of the focus on %r" % name,
                  lambda: [kontext.iteration(False) for _ in range(50)] and
                  (pyatspi.ROLE_LIST_ITEM, name) in gemeldet, 30)
        except SystemExit:
            fail("no focus event on the problem %r (told: %s)" % (name, gemeldet))
        pyatspi.Registry.deregisterEventListener(gehoert, "object:state-changed:focused")
        if not problems(page())[k].getState().contains(pyatspi.STATE_FOCUSED):
            fail("the problem given the focus does not say it has it")

    dialog(app, lambda: act(find(main_window, pyatspi.ROLE_PUSH_BUTTON, "Choose problem type ...")),
           "choose problem type", None)
    dialog(app, lambda: act(find(main_window, pyatspi.ROLE_PUSH_BUTTON,
                                 "Edit caption and text below ...")),
           "Heading and text below heading", "OK")
    dialog(app, lambda: act(find(main_window, pyatspi.ROLE_PUSH_BUTTON, "Numbering character...")),
           "Numbering", "OK")
    dialog(app, lambda: act(first_problem(), "showmenu"), "Edit math problem", "Cancel")
    dialog(app, lambda: act(find(main_window, pyatspi.ROLE_PUSH_BUTTON, "Print ...")),
           "Print", "Cancel")
    dialog(app, lambda: act_later("menu item", "About..."), "About...", "OK")
    dialog(app, lambda: act_later("menu item", "New from ready-made worksheet ..."),
           "New from ready-made worksheet", "Cancel")

    if failures:
        print("%d faults" % len(failures), file=sys.stderr)
        sys.exit(1)
    print("every window read")


main()
