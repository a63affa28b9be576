#!/bin/sh
# Run inside xvfb-run with a 1024x640 screen and no window manager:
# --fullscreen covers the screen with the stage letterboxed, a click on the
# stage lands where it is drawn, F11 and Alt+Enter switch full screen off and
# on, Escape leaves it.
#   fullscreen.sh GAME   (from the source folder)
set -e
game=$1
log=$(mktemp)
QL_LOG_FILE=$log "$game" --module tests/modules/probe/Probe.scn --fullscreen --quit-after 30000 &
pid=$!
trap 'kill $pid 2>/dev/null; rm -f "$log"' EXIT

geometry() {
    xwininfo -name Quenlow 2>/dev/null | awk '/Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4}
        /Width:/{w=$2} /Height:/{h=$2} END{print w "x" h "+" x "+" y}'
}
# Waits (up to 20 s: a loaded machine starts slowly) for the window to take the geometry.
expect_window() {
    i=0
    until [ "$(geometry)" = "$1" ]; do
        i=$((i + 1))
        if [ $i -gt 400 ]; then echo "FAILED: the window is $(geometry), not $1 ($2)"; exit 1; fi
        sleep 0.05
    done
}
expect_log() {
    i=0
    until grep -q "$1" "$log"; do
        i=$((i + 1))
        if [ $i -gt 400 ]; then echo "FAILED: no log line \"$1\" ($2)"; exit 1; fi
        sleep 0.05
    done
}

expect_window 1024x640+0+0 "full screen"
expect_log "probe: frame 1" "the probe started"
# The 800 x 480 stage at scale 1.28, 12.8 px bars above and below: a press
# in the top bar does nothing; the Go button's centre (400, 287) is at (512, 380).
xdotool mousemove 512 5 click 1
xdotool mousemove 512 380 click 1
expect_log "probe: room ready" "a click on the letterboxed Go button"
xdotool key F11
expect_window 800x480+112+80 "F11 leaves full screen"
xdotool key alt+Return
expect_window 1024x640+0+0 "Alt+Enter enters full screen"
xdotool key Escape
expect_window 800x480+112+80 "Escape leaves full screen"
echo "full screen and its keys work"
