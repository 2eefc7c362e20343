#!/usr/bin/env bash
# Installs the program into an empty prefix and starts it there from a folder of its own: everything
# that it needs is in the one executable, wherever that lies.
set -euo pipefail
cmake=$1 build=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix

fail() {
  echo "FAILED: $*"
  exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

expected="bin/vantorel
share/applications/vantorel.desktop
share/doc/vantorel/font-licence
share/icons/hicolor/scalable/apps/vantorel.svg"
installed=$(cd "$prefix" && find . -type f -printf '%P\n' | sort)
[[ $installed == "$expected" ]] || fail "installed files: $installed"

entry=$prefix/share/applications/vantorel.desktop
desktop-file-validate "$entry" || fail "the desktop entry"
grep -qx 'Exec=vantorel' "$entry" || fail "the desktop entry starts another program"
grep -qx 'Icon=vantorel' "$entry" || fail "the desktop entry shows another icon"
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/vantorel.svg" || fail "the icon is no picture"
grep -q 'Quicksand' "$prefix/share/doc/vantorel/font-licence" || fail "the licence is not the font's"

mkdir "$scratch/elsewhere"
cd "$scratch/elsewhere"
export PATH=$prefix/bin:$PATH XDG_DATA_HOME=$scratch/data SDL_VIDEODRIVER=offscreen
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$scratch/sound.raw
[[ $(vantorel --version) == vantorel\ * ]] || fail --version

# It starts the hub, whose music is heard, complains of nothing, and ends cleanly when told to.
vantorel 2>"$scratch/said" &
for _ in $(seq 600); do
  [[ -z $(tr -d '\0' 2>/dev/null <"$scratch/sound.raw" | head -c 1) ]] || break
  kill -0 $! 2>/dev/null || break
  sleep 0.1
done
kill -s TERM $! || fail "it ended by itself: $(cat "$scratch/said")"
wait $! || fail "exit status $?: $(cat "$scratch/said")"
[[ -n $(tr -d '\0' <"$scratch/sound.raw" | head -c 1) ]] || fail "the hub's music was not heard"
# The sound library announces its file; only the program's own words would tell of a fault.
! grep '^vantorel:' "$scratch/said" || fail "it complained"
