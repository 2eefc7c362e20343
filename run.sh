#!/usr/bin/env bash
# Builds the game and starts it. Arguments go to the game.
set -euo pipefail
top=$(dirname "$(readlink -f "$0")")

"$top/tools/install-packages.sh"
cmake -S "$top" --preset release --log-level=WARNING
cmake --build "$top/build" --target vantorel
exec "$top/build/vantorel" "$@"
