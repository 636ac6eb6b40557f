#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Reads a Wayland client's protocol log (WAYLAND_DEBUG=client; an object is
interface@id before libwayland 1.23, and interface#id after) and checks that
every window told the compositor it is fixed-size: each maximum it sent equals
its minimum, except from its asking to be maximized until it is back to normal
after asking to be normal again; and a window still open at the end is fixed-size."""
import re
import sys

windows = {}  # xdg_toplevel id -> [minimum, may be open, maxima sent, asked to be normal, maximum]
done = []  # windows closed: a new one may get the same id
faults = []
for line in open(sys.argv[1], errors="replace"):
    closed = re.search(r"-> xdg_toplevel[@#](\d+)\.destroy\(\)", line)
    if closed and closed.group(1) in windows:
        done.append(windows.pop(closed.group(1)))
        continue
    request = re.search(r"-> xdg_toplevel[@#](\d+)\.(set_min_size|set_max_size|set_maximized|unset_maximized)\((?:(\d+), (\d+))?\)", line)
    if not request:
        continue
    toplevel, what = request.group(1), request.group(2)
    state = windows.setdefault(toplevel, [None, False, 0, False, None])
    if what == "set_maximized":
        state[1], state[3] = True, False
    elif what == "unset_maximized":
        state[3] = True
    elif what == "set_min_size":
        state[0] = (int(request.group(3)), int(request.group(4)))
    else:
        maximum = (int(request.group(3)), int(request.group(4)))
        state[2] += 1
        state[4] = maximum
        if maximum == state[0] and state[3]:
            state[1] = False
        elif maximum != state[0] and not state[1]:
            faults.append(f"xdg_toplevel@{toplevel}: maximum {maximum} beside minimum {state[0]}")
for toplevel, (minimum, _, _, _, maximum) in windows.items():  # still open at the end
    if maximum != minimum:
        faults.append(f"xdg_toplevel@{toplevel}: left with maximum {maximum} beside minimum {minimum}")
done += windows.values()
print(f"size hints: {len(done)} windows, {sum(w[2] for w in done)} maxima sent, "
      f"{'all fixed-size' if not faults else 'faults:'}")
for fault in faults:
    print("  " + fault)
sys.exit(1 if faults or not done else 0)
