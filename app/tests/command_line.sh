#!/usr/bin/env bash
# The program's answers to bad input, and to being told to stop.
set -euo pipefail
vantorel=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=none
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
  echo "FAILED: $*"
  exit 1
}

refuses() { # the words that it must say, then the command
  local said
  said=$(timeout 60 "${@:2}" 2>&1) && fail "accepted: ${*:2}"
  [[ $said == *"$1"* ]] || fail "expected \"$1\" from ${*:2}, got: $said"
}

[[ $("$vantorel" --version) == vantorel\ * ]] || fail --version
[[ $("$vantorel" --help) == *--fullscreen* ]] || fail --help
refuses --sideways "$vantorel" --sideways
refuses "$scratch/none.toml" "$vantorel" --settings "$scratch/none.toml"
printf '\nstore_link = 3\n' >"$scratch/bad.toml"
refuses "bad.toml:2: store_link" "$vantorel" --settings "$scratch/bad.toml"
refuses "no display" env DISPLAY=:4711 SDL_VIDEODRIVER=x11 "$vantorel"
[[ -e /dev/dri ]] || refuses "no display" "$vantorel"

# With no sound device and a damaged store it runs all the same, and a signal ends it cleanly.
mkdir "$scratch/vantorel"
for signal in TERM INT; do
  echo '= broken' >"$scratch/vantorel/store.toml"
  SDL_VIDEODRIVER=offscreen env --default-signal=INT "$vantorel" 2>"$scratch/said" &
  for _ in $(seq 600); do
    [[ -e $scratch/vantorel/store.toml ]] || break
    sleep 0.1
  done
  kill -s $signal $!
  wait $! || fail "SIG$signal: $(cat "$scratch/said")"
  grep -q 'is damaged' "$scratch/said" || fail "nothing said of the damaged store"
done
