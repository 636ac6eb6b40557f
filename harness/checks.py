# SPDX-License-Identifier: MIT
"""The Python tests' one line a check: "ok" or "FAIL", and the failures kept."""

failures = []


def check(what, condition):
    print(("ok: " if condition else "FAIL: ") + what, flush=True)
    if not condition:
        failures.append(what)
