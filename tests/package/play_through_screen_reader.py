"""Plays a running game as a player sees it and a screen reader reads it: finds its
controls in the accessibility tree (AT-SPI) by the names it gives them, presses each
with a real pointer click where the game says it is on the screen, and reads the
board from the text the game gives its cells. Every wait is on the game's own
accessibility events, bounded by one timeout.

    play_through_screen_reader.py <the game's process id>

Presses «Вверх» and then every letter key, and checks that every cell of the bottom
row shows a letter and that the game shows one window only. Run with Debian's
python3, which has the AT-SPI bindings (gir1.2-atspi-2.0)."""

import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

TIMEOUT_SECONDS = 30
game_pid = int(sys.argv[1])
# AT-SPI gives up on a call the game has not answered within 800 ms, which a game
# slowed by a loaded machine may not: each call is given longer, and one that still
# comes back without an answer is made again, all within the one timeout.
Atspi.set_timeout(5000, TIMEOUT_SECONDS * 1000)


def unanswered(error):
    """Whether an AT-SPI call failed only for want of an answer in time."""
    return isinstance(error, GLib.Error) and any(
        words in error.message for words in ("NoReply", "Did not receive a reply", "Timeout"))


def patiently(call, *args):
    """call(*args), made again while the game answers it too late, until the timeout."""
    deadline = time.monotonic() + TIMEOUT_SECONDS
    while True:
        try:
            return call(*args)
        except GLib.Error as error:
            if not unanswered(error) or time.monotonic() > deadline:
                raise


def fail(message):
    sys.exit(f"installed_smoke: {message}")


def wait_until(condition, events):
    """Returns condition()'s first true value, checked now and after each of the events
    given, or None when none came within the timeout. The condition may fail the test
    outright."""
    found = patiently(condition)
    if found:
        return found
    loop = GLib.MainLoop()
    result = {}

    def on_event(_event):
        try:
            value = condition()
        except SystemExit as failed:  # raised again once out of the event loop
            result["failed"] = failed
            loop.quit()
            return
        except GLib.Error as error:
            if not unanswered(error):
                result["failed"] = error
                loop.quit()
                return
            # Answered too late: asked again at once, as no event may follow.
            GLib.idle_add(lambda: on_event(None) and False)
            return
        if value:
            result["value"] = value
            loop.quit()

    listener = Atspi.EventListener.new(on_event)
    for event in events:
        listener.register(event)
    timer = GLib.timeout_add_seconds(TIMEOUT_SECONDS, loop.quit)
    loop.run()
    for event in events:
        listener.deregister(event)
    if "failed" in result:
        raise result["failed"]
    if "value" in result:
        GLib.source_remove(timer)
    return result.get("value")


# The events on which a second window, an error box, shows.
NEW_WINDOW = ["window:create", "object:children-changed"]


def in_one_window():
    """Fails when the game shows a second window: an error box."""
    shown_windows = windows(application)
    if len(shown_windows) != 1:
        fail("the game shows an error box: " + " | ".join(window_texts(shown_windows[1:])))
    return True


def game():
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application is not None and application.get_process_id() == game_pid:
            return application
    return None


def descendants(node):
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield child
            yield from descendants(child)


def push_buttons(application):
    return {
        node.get_name(): node
        for node in descendants(application)
        if node.get_role() == Atspi.Role.PUSH_BUTTON
    }


def has_state(node, state):
    return node.get_state_set().contains(state)


def press(button):
    """Clicks the button's middle, as the game places it on the screen."""
    box = button.get_extents(Atspi.CoordType.SCREEN)
    x, y = box.x + box.width // 2, box.y + box.height // 2
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], check=True)


def windows(application):
    return [application.get_child_at_index(i) for i in range(application.get_child_count())]


def window_texts(shown_windows):
    """Every name and text in the windows, as a screen reader would read them."""
    texts = []
    for window in shown_windows:
        for node in [window, *descendants(window)]:
            texts += [node.get_name() or ""]
            if "Text" in node.get_interfaces():
                texts += [Atspi.Text.get_text(node, 0, -1)]
    return [text for text in texts if text]


# The window's cells, as the game names them: row of N letters, cell M.
CELL_NAME = re.compile(r"Ряд из (\d+) букв, клетка (\d+)")


def bottom_row(application):
    """The cells of the row lowest on the screen, from the left."""
    rows = {}
    for node in descendants(application):
        named = CELL_NAME.fullmatch(node.get_name() or "")
        if named:
            rows.setdefault(int(named[1]), []).append(node)
    if not rows:
        fail("the game names no cells of its board")
    length, lowest = max(
        rows.items(), key=lambda row: row[1][0].get_extents(Atspi.CoordType.SCREEN).y)
    if len(lowest) != length:
        fail(f"the bottom row, of {length} letters, has {len(lowest)} cells")
    return sorted(lowest, key=lambda cell: cell.get_extents(Atspi.CoordType.SCREEN).x)


def shown(cell):
    return Atspi.Text.get_text(cell, 0, -1)


def letter(text):
    return len(text) == 1 and text.isalpha()


application = wait_until(game, ["object:children-changed", "window:create", "window:activate"])
application or fail(f"the game appears to no screen reader within {TIMEOUT_SECONDS} s")
# Active: the window manager has put it on the screen, where its controls can be clicked.
window_active = lambda: any(has_state(w, Atspi.StateType.ACTIVE) for w in windows(application))
wait_until(window_active, ["window:activate", "object:state-changed:active"]) or fail(
    f"the game shows no window to a screen reader within {TIMEOUT_SECONDS} s")
buttons = patiently(push_buttons, application)
letters = [button for name, button in buttons.items() if name.startswith("Буква ")]
if "Вверх" not in buttons or not letters:
    fail(f"the game names no «Вверх» and letter keys, only: {sorted(buttons)}")
cells = patiently(bottom_row, application)
if patiently(lambda: any(letter(shown(cell)) for cell in cells)):
    fail("the bottom row is not empty at start")

patiently(press, buttons["Вверх"])
for key in letters:
    wait_until(lambda key=key: in_one_window() and has_state(key, Atspi.StateType.ENABLED),
               ["object:state-changed", *NEW_WINDOW]) or fail(
        f"the key «{key.get_name()}» is not offered after «Вверх»")
    patiently(press, key)

# Every letter has been pressed, so the whole word is open.
board_changes = ["object:text-changed", "object:property-change", *NEW_WINDOW]
word_open = lambda: in_one_window() and all(letter(shown(cell)) for cell in cells)
wait_until(word_open, board_changes) or fail(
    "the bottom row shows no word: it shows " + ", ".join(patiently(shown, cell) for cell in cells))
patiently(in_one_window)
print("installed_smoke: the bottom row shows " + "".join(patiently(shown, cell) for cell in cells))
