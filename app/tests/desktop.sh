#!/usr/bin/env bash
# Plays tic-tac-toe in the real window with the real mouse, and checks what is seen, heard and stored.
set -euo pipefail
if [[ -z ${IN_XVFB:-} ]]; then
  IN_XVFB=1 exec xvfb-run --auto-servernum --server-args='-screen 0 800x640x24' "$0" "$@"
fi

scratch=$(mktemp -d)
trap 'kill $game 2>/dev/null; rm -rf "$scratch"' EXIT
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$scratch/sound.raw "$1" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Vantorel$')
eval "$(xdotool getwindowgeometry --shell "$window")"

fail() {
  echo "FAILED: $*"
  exit 1
}

# Points are the game's own: logical pixels from the centre, y up.
across() { echo $(((540 + $1) * WIDTH / 1080)); }
down() { echo $(((960 - $1) * HEIGHT / 1920)); }
point() { xdotool mousemove --window "$window" "$(across "$1")" "$(down "$2")"; }
click() { point "$1" "$2" && xdotool click 1; }

sees() { # x, y, a colour, and what that would mean
  local seen
  for _ in $(seq 100); do
    seen=$(xwd -silent -id "$window" | convert xwd:- -depth 8 -format "%[hex:p{$(across "$1"),$(down "$2")}]" info:)
    [[ $seen != "$3"* ]] || return 0
    sleep 0.1
  done
  fail "$4: expected $3, saw $seen"
}

sees 140 -832 3DD68C "the privacy notice"
click 0 -832
sees -170 -945 2E3257 "the hub's ground"
point 0 0
xdotool click --repeat 10 --delay 50 5
sees -462 150 FFC93C "tic-tac-toe's entry, ten notches down"
click -340 100
sees 300 -432 FF5F57 "the mode menu"
click 0 -432
sees 0 0 FFF6E5 "the empty board"

click -290 290
sees -290 290 FF5F57 "red's cross"
click -290 0
sees -219 0 00C2F0 "blue's ring"
click 0 290
sees 0 290 FF5F57 "red's second cross"
click 0 0
sees 71 0 00C2F0 "blue's second ring"
click 290 290
sees 200 -700 3DD68C "the advertisement after the match"
xdotool key Escape
sees -462 150 FFC93C "the hub, where it was left"

kill $game
wait $game || fail "the exit status"
grep -q '^ai = 0' "$scratch/vantorel/store.toml" || fail "the store was not written at the end"
od -An -v -f -w4 "$scratch/sound.raw" |
  awk '{ level = $1 < 0 ? -$1 : $1; if (level > peak) peak = level } END { print "peak level", peak; exit !(peak > 0.1 && peak < 1) }' ||
  fail "the sound is silent or clipped"
trap 'rm -rf "$scratch"' EXIT
