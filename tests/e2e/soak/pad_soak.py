#!/usr/bin/env python3
"""pad_soak.py SEED COUNT: writes a random pad script of COUNT commands to standard output.

The same seed gives the same script. The commands are stick deflections, the hat, buttons 1 to
12 pressed and held, windows opened from the menu, typed text and keys. The script keeps the
editor running against its own input (an end request is withdrawn), opens every window of the
menu once, notes the resident memory after the first 500 commands and checks it once more at
the end, before it ends the editor.
"""

import random
import sys

MENU_WINDOWS = [0, 1, 2, 5, 6, 7, 8, 9]  # every menu button that opens a window ("Ende" is 10)
DIRECTIONS = ["up", "right", "down", "left"]
KEYS = ["Return", "Escape", "Tab", "Backspace", "Up", "Down", "Left", "Right", "Space"]
# QTest types ASCII only.
LETTERS = "abcdefghijklmnopqrstuvwxyzABCXYZ0123456789,.-_ "


def deflection(rng):
    return 0 if rng.random() < 0.35 else rng.randint(-32767, 32767)


def word(rng):
    text = "".join(rng.choice(LETTERS) for _ in range(rng.randint(1, 10))).strip()
    return text.replace('"', "") or "a"


def command(rng, held):
    r = rng.random()
    if r < 0.16:
        keys = rng.sample(["x", "y", "z", "rz"], rng.randint(1, 4))
        return "pad " + " ".join(f"{k}={deflection(rng)}" for k in keys)
    if r < 0.21:
        return "pad x=0 y=0 z=0 rz=0"
    if r < 0.28:
        return "hat " + rng.choice(DIRECTIONS + ["none", "none"])
    if r < 0.40:
        return "tap " + rng.choice(DIRECTIONS)
    if r < 0.60:
        # Button 2 acts on what has the focus; it comes up most.
        return "press " + str(2 if rng.random() < 0.35 else rng.randint(1, 12))
    if r < 0.68:
        button = rng.randint(1, 12)
        if button in held:
            held.discard(button)
            return f"release {button}"
        held.add(button)
        return f"hold {button}"
    if r < 0.76:
        return f"click Menu cmdMenu {rng.choice(MENU_WINDOWS)}"
    if r < 0.84:
        return f'text "{word(rng)}"'
    if r < 0.92:
        return "key " + rng.choice(KEYS)
    return f"passes {rng.randint(1, 4)}"


def main():
    seed, count = int(sys.argv[1]), int(sys.argv[2])
    rng = random.Random(seed)
    held = set()
    print(f"# random pad script, seed {seed}, {count} commands")
    print("passes 3")
    print("keep running")
    # Every window of the menu once first, so that the memory noted after 500 commands holds
    # every window already made.
    first = []
    for k in MENU_WINDOWS:
        first += [f"click Menu cmdMenu {k}", "passes 2", "press 9", "press 9"]
    for line in first:
        print(line)
    for n in range(len(first), count):
        if n == 500:
            print("memory mark")
        print(command(rng, held))
    if held:
        print("release " + " ".join(str(b) for b in sorted(held)))
    print("pad x=0 y=0 z=0 rz=0")
    print("hat none")
    print("passes 5")
    print("expect memory 10")
    print("end")


if __name__ == "__main__":
    main()
