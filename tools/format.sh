#!/usr/bin/env bash
# Formats all code. With --check, only fails if any of it is not formatted.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find app engine games platform services shell tools \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 -n 40 -P "$(nproc)" clang-format "${mode[@]}"
