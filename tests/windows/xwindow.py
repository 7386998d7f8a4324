#!/usr/bin/python3
"""Finds, focuses and closes the top-level windows of a virtual X screen by the X events
they cause, never by looking again and again: a Wine program's windows are X windows of
the screen's root, or the clients a window manager lists on it.

  xwindow.py wait <title>... waits until a window of exactly that title, or of any of the
                             titles given, is mapped; prints its id
  xwindow.py focus <title>   waits for it, gives it the keyboard and waits until it has it
  xwindow.py close <title>   waits for it, asks it to close as a close box does
                             (WM_DELETE_WINDOW), and waits until it is gone
  xwindow.py copy <title>    focuses it, presses Ctrl+C, and prints what it then puts on
                             the clipboard, in UTF-8

Each gives up after BUKVOLAZ_X_TIMEOUT seconds (60 unless set), with exit code 1.
"""
import os
import select
import sys
import time

from Xlib import X, XK, Xatom, display, error
from Xlib.ext import xfixes, xtest
from Xlib.protocol import event

screen = display.Display()
# A window may go at any time, between being seen and being asked about: what fails then
# fails where it is asked, and the errors that come later about it tell nothing.
screen.set_error_handler(lambda *_: None)
root = screen.screen().root
deadline = time.monotonic() + float(os.environ.get("BUKVOLAZ_X_TIMEOUT", "60"))
atom = screen.intern_atom
UTF8, NET_WM_NAME, NET_CLIENT_LIST = atom("UTF8_STRING"), atom("_NET_WM_NAME"), atom("_NET_CLIENT_LIST")
WM_PROTOCOLS, WM_DELETE_WINDOW = atom("WM_PROTOCOLS"), atom("WM_DELETE_WINDOW")
WATCHED = X.PropertyChangeMask | X.StructureNotifyMask | X.FocusChangeMask


def next_event():
    """The next X event, or exit when the time is up."""
    while not screen.pending_events():
        left = deadline - time.monotonic()
        if left <= 0:
            sys.exit(f"xwindow.py: nothing came within the time: {' '.join(sys.argv[1:])}")
        select.select([screen.fileno()], [], [], left)
    return screen.next_event()


def title(window):
    try:
        for name, kind in ((NET_WM_NAME, UTF8), (Xatom.WM_NAME, X.AnyPropertyType)):
            value = window.get_full_property(name, kind)
            if value:
                text = value.value
                return text.decode("utf-8", "replace") if isinstance(text, bytes) else text
    except error.XError:  # gone meanwhile
        pass
    return None


def viewable(window):
    try:
        return window.get_attributes().map_state == X.IsViewable
    except error.XError:
        return False


def watch(window):
    try:
        window.change_attributes(event_mask=WATCHED)
    except error.XError:
        pass


def top_levels():
    """The root's own children and the clients a window manager lists."""
    windows = list(root.query_tree().children)
    clients = root.get_full_property(NET_CLIENT_LIST, Xatom.WINDOW)
    if clients:
        windows += [screen.create_resource_object("window", id) for id in clients.value]
    return windows


def first_titled(wanted):
    """The first viewable top-level window with one of the titles `wanted`, if any. Every
    window's changes are selected before the windows are looked at, so that none is missed
    in between."""
    for window in top_levels():
        watch(window)
    screen.sync()
    for window in top_levels():
        if viewable(window) and title(window) in wanted:
            return window
    return None


def wait_for(wanted):
    root.change_attributes(event_mask=X.SubstructureNotifyMask | X.PropertyChangeMask)
    screen.sync()
    window = first_titled(wanted)
    while window is None:
        seen = next_event()
        if seen.type == X.CreateNotify:
            watch(seen.window)
        elif seen.type == X.PropertyNotify and seen.window == root and seen.atom == NET_CLIENT_LIST:
            window = first_titled(wanted)
        elif seen.type in (X.MapNotify, X.PropertyNotify):
            if viewable(seen.window) and title(seen.window) in wanted:
                window = seen.window
    return window


def focus(window):
    window.change_attributes(event_mask=WATCHED)
    window.set_input_focus(X.RevertToParent, X.CurrentTime)
    screen.sync()
    if screen.get_input_focus().focus == window:
        return
    while True:
        seen = next_event()
        if seen.type == X.FocusIn and seen.window == window:
            return


def close(window):
    window.change_attributes(event_mask=WATCHED)
    window.send_event(
        event.ClientMessage(window=window, client_type=WM_PROTOCOLS,
                            data=(32, [WM_DELETE_WINDOW, X.CurrentTime, 0, 0, 0])))
    screen.sync()
    while True:
        seen = next_event()
        if seen.type in (X.UnmapNotify, X.DestroyNotify) and seen.window == window:
            return


def copy(window):
    """Ctrl+C pressed in the focused window, and the text of the clipboard it then owns."""
    clipboard = atom("CLIPBOARD")
    screen.xfixes_query_version()
    screen.xfixes_select_selection_input(root, clipboard, xfixes.XFixesSetSelectionOwnerNotifyMask)
    focus(window)
    control, c = (screen.keysym_to_keycode(XK.string_to_keysym(name)) for name in ("Control_L", "c"))
    for key, kind in ((control, X.KeyPress), (c, X.KeyPress), (c, X.KeyRelease), (control, X.KeyRelease)):
        xtest.fake_input(screen, kind, key)
    screen.sync()
    owner_changed = screen.extension_event.SetSelectionOwnerNotify
    while True:
        seen = next_event()
        if (seen.type, getattr(seen, "sub_code", None)) == owner_changed:
            break
    receiver = root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
    into = atom("BUKVOLAZ_COPIED")
    receiver.convert_selection(clipboard, UTF8, into, X.CurrentTime)
    while True:
        seen = next_event()
        if seen.type == X.SelectionNotify and seen.requestor == receiver:
            break
    if seen.property == X.NONE:
        sys.exit(1)
    text = receiver.get_full_property(into, X.AnyPropertyType).value
    return text.decode("utf-8") if isinstance(text, bytes) else text


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in ("wait", "focus", "close", "copy") or (
            sys.argv[1] != "wait" and len(sys.argv) != 3):
        sys.exit(__doc__)
    command, wanted = sys.argv[1], set(sys.argv[2:])
    window = wait_for(wanted)
    if command == "focus":
        focus(window)
    elif command == "close":
        close(window)
    elif command == "copy":
        print(copy(window))
        return
    print(window.id)


main()
