# SPDX-License-Identifier: MIT
# Sourced by the tools that drive the program on a virtual X display.
# start_virtual_display [WIDTHxHEIGHT]: starts Xvfb and a window manager and exports DISPLAY;
# both end with the calling script. find_main_window: waits for the main window
# and focuses it, printing its id.

start_virtual_display() {
    local display=:$((90 + RANDOM % 400))
    Xvfb "$display" -screen 0 "${1:-1024x640}x24" -nolisten tcp >/dev/null 2>&1 &
    trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
    export DISPLAY=$display
    export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    openbox >/dev/null 2>&1 &
    sleep 0.5
}

find_main_window() {
    local window
    window=$(xdotool search --sync --name '^Quolmar器$' | head -n 1)
    xdotool windowactivate --sync "$window"
    sleep 0.5
    echo "$window"
}
