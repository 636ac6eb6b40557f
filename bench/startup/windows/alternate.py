#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Times commands side by side, in turn: round after round, each command once
per round in a new order, so that whatever else the machine does in a moment
weighs on all of them alike. Prints a JSON list of each command's times.

    alternate.py ROUNDS WARMUP -- NAME COMMAND [-- NAME COMMAND ...]
"""
import json
import random
import shlex
import subprocess
import sys
import time


def main():
    rounds, warmup = int(sys.argv[1]), int(sys.argv[2])
    args = sys.argv[4:]
    commands = []
    while args:
        name, command, args = args[0], args[1], args[3:]
        commands.append((name, shlex.split(command)))
    times = {name: [] for name, _ in commands}
    order = random.Random(0)  # the same orders every run
    for round_number in range(warmup + rounds):
        turn = list(commands)
        order.shuffle(turn)
        for name, command in turn:
            started = time.perf_counter()
            subprocess.run(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                           check=True)
            if round_number >= warmup:
                times[name].append(time.perf_counter() - started)
    json.dump([{"name": name, "times": times[name]} for name, _ in commands], sys.stdout)


if __name__ == "__main__":
    main()
