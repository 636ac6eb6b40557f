# SPDX-License-Identifier: MIT
"""What the Python tests read of the AT-SPI tree: a node found by a predicate,
and a condition waited for."""
import time


def find(root, predicate, depth=0):
    """The first node under ROOT, itself included, that PREDICATE holds for."""
    if root is None or depth > 30:
        return None
    try:
        if predicate(root):
            return root
        children = [root.getChildAtIndex(i) for i in range(root.childCount)]
    except Exception:  # a node that went as it was read
        return None
    for child in children:
        found = find(child, predicate, depth + 1)
        if found:
            return found
    return None


def wait_for(condition, seconds):
    """CONDITION's first true value within SECONDS, else its last."""
    end = time.time() + seconds
    while time.time() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    return condition()
