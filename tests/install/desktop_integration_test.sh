#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what the desktop sees there: the desktop
# entry validates, a .tax file is of the tag file type, and the help book is in place.
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
share="$prefix/share"
desktop-file-validate "$share/applications/zolvane.desktop"
grep -qx 'Exec=zolvane --shell-open %f' "$share/applications/zolvane.desktop"
update-mime-database "$share/mime"
# A tag file's first bytes are binary; the type comes from the name.
printf '\x07\x00\x00\x00\x01\x02\x03' >"$prefix/results.tax"
# xdg-mime asks gio on GNOME-like desktops; elsewhere it asks file(1), which knows no
# installed types, so the test names a desktop that uses the shared MIME database.
type="$(XDG_CURRENT_DESKTOP=GNOME XDG_DATA_HOME="$share" XDG_DATA_DIRS=/usr/share xdg-mime query filetype "$prefix/results.tax")"
if [ "$type" != "application/vnd.zolvane.document" ]; then
  echo "a .tax file is of type '$type'" >&2
  exit 1
fi
test -f "$share/zolvane/zolvane.hlp"
test -f "$share/zolvane/index.html"
test -f "$share/icons/hicolor/scalable/apps/zolvane.svg"
