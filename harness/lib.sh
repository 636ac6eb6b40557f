# SPDX-License-Identifier: MIT
# What the test and benchmark scripts share; each sources it:
#   source "$(dirname "$0")/../harness/lib.sh"     (or the path from where it is)
harness=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# check DESCRIPTION CONDITION...: one line, "ok" or "FAIL"; a failure sets failed=1.
failed=0
check() {
    local what=$1; shift
    if "$@"; then echo "ok: $what"; else echo "FAIL: $what"; failed=1; fi
}

# peak_kib COMMAND...: the largest of five runs' maximum resident set sizes, in KiB.
peak_kib() {
    for _ in 1 2 3 4 5; do
        /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1
    done | sort -n | tail -n 1
}

# on_own_display [WITH-X11 OPTION...] -- SCRIPT [ARG...]: runs the calling
# script again on a virtual display of its own (harness/with-x11), once.
on_own_display() {
    [[ -z ${QUOLMAR_OWN_DISPLAY:-} ]] || return 0
    local options=()
    while [[ $1 != -- ]]; do options+=("$1"); shift; done
    shift
    exec env QUOLMAR_OWN_DISPLAY=1 "$harness/with-x11" "${options[@]}" "$@"
}
