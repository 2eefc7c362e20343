#!/usr/bin/env bash
# Runs a command beside an unlocked keyring of its own.
set -euo pipefail
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home VANTOREL_TEST_KEYRING=1

dbus-run-session -- bash -c '
  printf test | gnome-keyring-daemon --unlock --foreground --components=secrets >/dev/null &
  keyring=$!
  for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.GetNameOwner \
      string:org.freedesktop.secrets &>/dev/null && break
    sleep 0.1
  done
  "$@"
  status=$?
  kill $keyring
  wait
  exit $status' - "$@"
