#!/usr/bin/env bash
# `cmake --install` into a scratch folder puts every file in its place and nothing else; the
# desktop entry and the metainfo pass their validators; nothing installed names the source or the
# build folder. A missing validator skips its check with a message (exit 77: CTest's "skipped").
# Usage: install_tree_test.sh SOURCE_DIR BUILD_DIR WORK_DIR
# CMake and the install layout come in the environment: CMAKE, PREFIX, BINDIR, DATADIR, MANDIR,
# DOCDIR, DOCDIR_FROM_BINDIR, APP_ID, VERSION.
set -euo pipefail
source_dir=$1 build_dir=$2 work=$3

rm -rf "$work"
mkdir -p "$work"
DESTDIR="$work/root" "$CMAKE" --install "$build_dir" --strip >"$work/install.log"
root="$work/root$PREFIX"

failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# Every file in its place, and nothing else.
icons=$DATADIR/icons/hicolor
{
  echo "$BINDIR/channel-editor"
  echo "$BINDIR/vcntool"
  echo "$DATADIR/applications/$APP_ID.desktop"
  echo "$DATADIR/metainfo/$APP_ID.metainfo.xml"
  echo "$DATADIR/mime/packages/$APP_ID.xml"
  echo "$icons/scalable/apps/$APP_ID.svg"
  for size in 48 128 256; do echo "$icons/${size}x$size/apps/$APP_ID.png"; done
  echo "$MANDIR/man1/channel-editor.1.gz"
  echo "$MANDIR/man1/vcntool.1.gz"
  echo "$DOCDIR/copyright"
  echo "$DOCDIR/changelog.gz"
  (cd "$source_dir/docs" && find . -type f | sed "s|^\./|$DOCDIR/|")
} | sort >"$work/expected"
(cd "$root" && find . -type f -o -type l) | sed 's|^\./||' | sort >"$work/installed"
diff -u "$work/expected" "$work/installed" || fail "the installed files differ from the list above"

for program in channel-editor vcntool; do
  [[ -x $root/$BINDIR/$program ]] || fail "$program is not executable"
done

# The editor finds its guide from its own folder.
[[ -f $root/$BINDIR/$DOCDIR_FROM_BINDIR/user-guide.html ]] ||
  fail "no user guide at $DOCDIR_FROM_BINDIR/user-guide.html seen from the program's folder"

# Each PNG icon is as large as the folder it lies in says (width and height from its header).
for size in 48 128 256; do
  png=$root/$icons/${size}x$size/apps/$APP_ID.png
  [[ -f $png ]] || continue
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
  [[ "$width x $height" == "$size x $size" ]] || fail "the $size icon is $width x $height"
done

# The desktop entry starts the installed editor, with the file the user opened if any, under the
# installed icon, and opens the channel file's type, which the installed description defines.
desktop=$root/$DATADIR/applications/$APP_ID.desktop
mime=$root/$DATADIR/mime/packages/$APP_ID.xml
grep -qx "Exec=channel-editor %f" "$desktop" || fail "the desktop entry's Exec is not channel-editor %f"
grep -qx "MimeType=application/x-vorn-channel-list;" "$desktop" ||
  fail "the desktop entry opens no channel files"
grep -qF '<mime-type type="application/x-vorn-channel-list">' "$mime" ||
  fail "the mime description does not define application/x-vorn-channel-list"
grep -qF '<glob pattern="*.vcn"/>' "$mime" || fail "the mime description has no *.vcn glob"
grep -qF 'value="VORAX_V_VN_ALL"' "$mime" || fail "the mime description has no magic"
grep -qx "Icon=$APP_ID" "$desktop" || fail "the desktop entry's Icon is not $APP_ID"

# The newest release named in the metainfo and in the Debian changelog is this version.
metainfo=$root/$DATADIR/metainfo/$APP_ID.metainfo.xml
grep -m1 '<release ' "$metainfo" | grep -qF "version=\"$VERSION\"" ||
  fail "the metainfo's newest release is not $VERSION"
grep -qF "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $APP_ID.desktop"
gzip -dc "$root/$DOCDIR/changelog.gz" | head -1 | grep -qF "($VERSION)" ||
  fail "the changelog's newest entry is not $VERSION"

# Nothing installed leads back to where it was built.
if grep -rlF -e "$source_dir" -e "$build_dir" "$root" >"$work/paths"; then
  fail "these files name the source or build folder: $(tr '\n' ' ' <"$work/paths")"
fi

skipped=()
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
else
  skipped+=(desktop-file-validate)
fi
if command -v xmllint >/dev/null; then
  xmllint --noout "$mime" || fail "xmllint: the mime description is not well-formed"
else
  skipped+=(xmllint)
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
else
  skipped+=(appstreamcli)
fi

if ((failures)); then
  echo "$failures checks failed"
  exit 1
fi
if ((${#skipped[@]})); then
  echo "Every other check passed; skipped, as missing: ${skipped[*]} (scripts/install-dependencies.sh installs them)"
  exit 77
fi
echo "The install tree is complete and valid."
