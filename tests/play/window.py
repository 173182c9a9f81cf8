"""Starts the real game on a virtual display, waits until it draws the zoo, stops it, and has the driver load its save.
With --fullscreen the display is larger than the window that the game asks for, and the zoo must fill it. With
--small-screen the game is started plainly on a display smaller than its usual window, and its window must take the
whole display, in the display's shape.

    window.py GAME DRIVER [--fullscreen | --small-screen]
"""

import os
import signal
import struct
import subprocess
import sys
import tempfile
import time
from contextlib import ExitStack
from pathlib import Path

PATIENCE = 120
SAVE_FILES = ["Player.json", "Inventory.json", "State.json", "Version.json"]
# Of the screens that a launch shows, only the zoo has the cream counters along its top: plain, or under the shade of
# the opening dialogue, which a slow build may show before the first look.
CREAMS = (bytes.fromhex("e0f6ff"), bytes.fromhex("919698"))
COUNTER_ROW = 26  # on a screen 720 high; the interface grows with the height
LEAST_CREAM_PIXELS = 200


def start(stack, command, **options):
    process = stack.enter_context(subprocess.Popen(command, **options))
    stack.callback(process.terminate)
    return process


def open_display(stack, folder, size):
    """Returns its name. Its pixels are in the file Xvfb_screen0."""
    server = start(stack, ["Xvfb", "-displayfd", "1", "-screen", "0", size + "x24", "-fbdir", folder],
                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return ":" + server.stdout.readline().strip()


def shows_counters(folder):
    """Whether the zoo's counters show in a window that fills the display."""
    dump = (folder / "Xvfb_screen0").read_bytes()
    header = struct.unpack_from(">25I", dump)
    header_size, height, row_size, colour_count = header[0], header[5], header[12], header[19]
    row = header_size + 12 * colour_count + round(COUNTER_ROW * height / 720) * row_size
    pixels = dump[row:row + row_size]
    colours = [pixels[x:x + 3] for x in range(0, len(pixels), 4)]
    return any(colours.count(cream) >= LEAST_CREAM_PIXELS for cream in CREAMS)


def play_until_the_zoo_is_drawn(game, folder, data, options):
    with ExitStack() as stack:
        screen, size = "1280x720", ["--size", "1280x720"]
        if "--fullscreen" in options:
            screen = "1600x900"
        if "--small-screen" in options:
            # The whole display, its counters as high up as a screen 768 high has them: a window kept in the game's
            # own shape, 1024x576 with a band above and below, shows none there.
            screen, size = "1024x768", []
            options = [option for option in options if option != "--small-screen"]
        display = {"DISPLAY": open_display(stack, folder, screen), "SDL_VIDEODRIVER": "x11", "ALSOFT_DRIVERS": "null"}
        # The display's and the bus's libraries leak, and are unloaded before a suppression could name them.
        display["LSAN_OPTIONS"] = "detect_leaks=0"
        process = start(stack, [game, "--data-dir", data, *size, *options], env=os.environ | display)
        deadline = time.monotonic() + PATIENCE
        while not shows_counters(folder):
            if process.poll() is not None or time.monotonic() > deadline:
                sys.exit("The game never drew the zoo.")
            time.sleep(0.2)
        process.send_signal(signal.SIGTERM)
        if process.wait(PATIENCE) != 0:
            sys.exit(f"The game ended with status {process.returncode}.")


def main(game, driver, *options):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        data = folder / "data"
        play_until_the_zoo_is_drawn(game, folder, data, options)
        missing = [file for file in SAVE_FILES if not (data / file).exists()]
        if missing:
            sys.exit(f"The save lacks {missing}.")
        # A file that does not load is logged as an error, which fails the driver.
        subprocess.run([driver, "--data-dir", data, "-"], input="ready\n", text=True, check=True)


if __name__ == "__main__":
    main(*sys.argv[1:])
