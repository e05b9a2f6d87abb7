#!/usr/bin/env bash
# Builds the Debian package from the build and checks what it holds: both programs, the
# desktop entry, the tag file type, the icon, the help book, the manual page (which names
# every option --help names), the completions, the documents and AppStream metadata that
# appstreamcli accepts.
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; exit 1; }
deb="$(ls "$work"/zolvane_*.deb)"
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' | sort >"$work/files"
for path in \
  /usr/bin/zolvane /usr/bin/zolvane-dive \
  /usr/share/applications/zolvane.desktop \
  /usr/share/mime/packages/zolvane.xml \
  /usr/share/icons/hicolor/scalable/apps/zolvane.svg \
  /usr/share/zolvane/zolvane.hlp /usr/share/zolvane/index.html \
  /usr/share/man/man1/zolvane-dive.1 \
  /usr/share/bash-completion/completions/zolvane-dive \
  /usr/share/zsh/vendor-completions/_zolvane-dive \
  /usr/share/doc/zolvane/README.md /usr/share/doc/zolvane/copyright \
  /usr/share/metainfo/io.github.zolvane.zolvane.metainfo.xml; do
  grep -qx "$path" "$work/files" || { echo "the package lacks $path" >&2; exit 1; }
done
# Nothing outside /usr.
if grep -v '^/usr' "$work/files" | grep -qv '^/$'; then
  echo "the package writes outside /usr:" >&2
  grep -v '^/usr' "$work/files" >&2
  exit 1
fi
dpkg-deb -x "$deb" "$work/root"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/io.github.zolvane.zolvane.metainfo.xml" >/dev/null
page="$work/root/usr/share/man/man1/zolvane-dive.1"
warnings="$(groff -man -ww -z "$page" 2>&1)"
[ -z "$warnings" ] || { echo "$warnings" >&2; exit 1; }
shown="$(MANWIDTH=200 man -l "$page" 2>/dev/null)"
for option in $("$work/root/usr/bin/zolvane-dive" --help | grep -oE '^ +(-[A-Za-z0-9], )?--[a-z-]+' | grep -oE -- '--[a-z-]+'); do
  grep -qF -- "$option" <<<"$shown" || { echo "the manual page lacks $option" >&2; exit 1; }
done
bash -n "$work/root/usr/share/bash-completion/completions/zolvane-dive"
