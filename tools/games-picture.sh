#!/usr/bin/env bash
# Makes docs/games.png, the picture at the top of the README: the hub, then a moment from the middle
# of a two-player match of every game, in the hub's order, all from playtest's screenshots.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

# The moment shown is the later of a match's two pictures from its middle, of the first seed, but for
# games whose match is then between rounds: their seed and picture that show play.
declare -A picks=([brokentiles]="2 play1")

tools/install-packages.sh --tests
cmake --preset release --log-level=WARNING
cmake --build build --target playtest

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
build/playtest --game all --mode two --shots "$scratch/all" >"$scratch/matches"
pictures=("$scratch/all/hub.png")
for game in $(sed 's/^{"game":"\([a-z]*\)".*/\1/' "$scratch/matches"); do
  if [[ -v picks[$game] ]]; then
    read -r seed stage <<<"${picks[$game]}"
    build/playtest --game "$game" --mode two --seeds "$seed-$seed" --shots "$scratch/$game" >/dev/null
    pictures+=("$scratch/$game/$game-two-$stage.png")
  else
    pictures+=("$scratch/all/$game-two-play2.png")
  fi
done

# Games played with the screen on its side are shown turned, as a screen held upright shows them, so
# that all the pictures are of one size. A palette of 256 colours keeps the file small and loses
# nothing of flat art; without a date in it, the same pictures give the same file.
montage "${pictures[@]}" -rotate '90>' -tile 8x -geometry 180x320+6+6 -background '#23263A' png:- |\
  convert - +dither -colors 256 -define png:exclude-chunks=date,time -define png:compression-level=9 \
  PNG8:docs/games.png
echo "docs/games.png: ${#pictures[@]} pictures, $(($(stat -c %s docs/games.png) / 1024)) kB"
