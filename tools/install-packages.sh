#!/usr/bin/env bash
# Installs those of the Debian packages below that are missing. With --tests, also what the tests use.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config fonts-quicksand xdg-utils
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libgl1-mesa-dri
  libbox2d-dev libglm-dev libtomlplusplus-dev libsecret-1-dev libfmt-dev libcli11-dev libgtest-dev
)
if [[ ${1:-} == --tests ]]; then
  packages+=(libegl1 xvfb xauth xdotool x11-apps imagemagick dbus gnome-keyring clang-format desktop-file-utils)
fi

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null || true)
  [[ $status == installed ]] || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

echo "Installing: ${missing[*]}"
as_root=(env DEBIAN_FRONTEND=noninteractive)
((EUID == 0)) || as_root=(sudo "${as_root[@]}")
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install --yes --no-install-recommends "${missing[@]}"
