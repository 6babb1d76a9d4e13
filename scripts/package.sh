#!/usr/bin/env bash
# Builds the Debian package and tries it as a user would get it: lintian on the package, then
# `apt-get install ./<package>.deb` into a freshly made Debian root (debootstrap, chroot), where
# vcntool must write and check a demo channel file and the editor must show its window under
# xvfb-run. Run as root; it is not part of the test command, since it installs and mounts.
# Usage: scripts/package.sh [--keep-root]   (--keep-root leaves the Debian root for a look inside)
set -euo pipefail
cd "$(dirname "$0")/.."

keep_root=false
[[ ${1:-} == --keep-root ]] && keep_root=true

scripts/install-dependencies.sh dpkg-dev lintian debootstrap

build=build-package
work=/var/tmp/channel-editor-package
suite=bookworm
mirror=http://deb.debian.org/debian
title="V.O.R.N Z5 Duo PC Channel Editor V1.3"

step() { printf '\n=== %s\n' "$*"; }

step "Building the package (Release, with Debian's hardening flags)"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCHANNEL_EDITOR_TESTS=OFF \
  "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build" -j2
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/*.deb)
name=$(basename "$deb")
echo "$name: $(du -h "$deb" | cut -f1), installed $(dpkg-deb -f "$deb" Installed-Size) KiB"
echo "Depends: $(dpkg-deb -f "$deb" Depends)"

step "lintian"
if ! lintian --display-info --fail-on error "$deb"; then
  echo "lintian found errors" >&2
  exit 1
fi
echo "lintian: no errors"

step "The menu entry and the channel file's type, as packed"
unpacked=$(mktemp -d)
dpkg-deb -x "$deb" "$unpacked"
desktop-file-validate "$unpacked/usr/share/applications/org.vorn.ChannelEditor.desktop"
xmllint --noout "$unpacked/usr/share/mime/packages/org.vorn.ChannelEditor.xml"
rm -rf "$unpacked"
echo "desktop-file-validate, xmllint: valid"

step "A fresh $suite root"
root=$work/root
base=$work/$suite-minbase.tar
cleanup() {
  # What still runs inside the root (a failed step's leftovers) would keep its /proc busy.
  for process in /proc/[0-9]*; do
    [[ $(readlink "$process/root" 2>/dev/null) == "$root" ]] && kill -KILL "${process#/proc/}" 2>/dev/null
  done
  mountpoint -q "$root/proc" && { umount "$root/proc" || umount --lazy "$root/proc"; }
  if ! $keep_root; then
    # --one-file-system: never reach through a mount that failed to come off.
    rm -rf --one-file-system "$root"
  fi
}
trap cleanup EXIT
mkdir -p "$work"
# The bare system is kept as a tarball so that a second run does not download it again; every run
# unpacks it anew, so nothing of an earlier run is left in the root.
if [[ ! -f $base ]]; then
  rm -rf "$work/base"
  debootstrap --variant=minbase "$suite" "$work/base" "$mirror"
  tar -C "$work/base" -cf "$base.partial" .
  mv "$base.partial" "$base"
  rm -rf --one-file-system "$work/base"
fi
rm -rf --one-file-system "$root"
mkdir -p "$root"
tar -C "$root" -xf "$base"
cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror $suite main
deb $mirror $suite-updates main
deb http://deb.debian.org/debian-security $suite-security main
EOF
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
in_root() {
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}
in_root apt-get update -qq

step "apt-get install ./$name (its own dependencies only, no recommendations)"
cp "$deb" "$root/tmp/"
# No pseudo-terminal for dpkg: the root has no /dev/pts.
in_root sh -c "cd /tmp && apt-get install -y -o Dpkg::Use-Pty=0 --no-install-recommends ./$name" \
  >"$work/apt.log"
grep 'newly installed' "$work/apt.log"
for program in vcntool channel-editor; do
  if in_root ldd "/usr/bin/$program" | grep 'not found'; then
    echo "$program lacks a library its package should have brought" >&2
    exit 1
  fi
done
in_root sh -c 'ls /usr/share/doc/vorn-channel-editor/user-guide.html'

step "vcntool demo + vcntool check"
in_root sh -c 'cd /tmp && vcntool demo demo.vcn && vcntool check demo.vcn'

step "The editor's window under xvfb-run"
in_root apt-get install -y -qq -o Dpkg::Use-Pty=0 --no-install-recommends xvfb xauth x11-utils \
  >/dev/null
cat >"$root/tmp/show-editor.sh" <<EOF
#!/bin/sh
# Starts the editor and waits for its window to be mapped on the virtual display.
cd /tmp
channel-editor >/tmp/editor.log 2>&1 &
editor=\$!
for attempt in \$(seq 1 60); do
  window=\$(xwininfo -root -tree | grep -F '"$title": ("channel-editor"' | awk '{ print \$1 }')
  if [ -n "\$window" ] && xwininfo -id "\$window" | grep -q 'Map State: IsViewable'; then
    xwininfo -id "\$window" | grep -E 'xwininfo|Width|Height|Map State'
    kill \$editor
    exit 0
  fi
  sleep 0.5
done
kill \$editor
cat /tmp/editor.log
exit 1
EOF
chmod +x "$root/tmp/show-editor.sh"
in_root xvfb-run -a /tmp/show-editor.sh

step "Done: $deb installs and runs in a fresh $suite root"
