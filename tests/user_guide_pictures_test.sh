#!/usr/bin/env bash
# The user guide and the README show a picture of every page and of the chooser, and every picture
# they name is there to be installed with them.
# Usage: user_guide_pictures_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
failures=0

for picture in satellites transponders channels favourites chooser; do
  grep -qF "src=\"screenshots/$picture.png\"" "$source_dir/docs/user-guide.html" ||
    { echo "FAILED: the guide does not show screenshots/$picture.png"; failures=$((failures + 1)); }
  grep -qF "(docs/screenshots/$picture.png)" "$source_dir/README.md" ||
    { echo "FAILED: the README does not show docs/screenshots/$picture.png"; failures=$((failures + 1)); }
done

while read -r named; do
  [[ -f $source_dir/docs/$named ]] ||
    { echo "FAILED: the guide names $named, which is not in docs/"; failures=$((failures + 1)); }
done < <(grep -o 'src="[^"]*"' "$source_dir/docs/user-guide.html" | sed 's/^src="//; s/"$//')

while read -r named; do
  [[ -f $source_dir/$named ]] ||
    { echo "FAILED: the README names $named, which is not there"; failures=$((failures + 1)); }
done < <(grep -o '](docs/[^)]*)' "$source_dir/README.md" | sed 's/^](//; s/)$//')

((failures == 0)) || exit 1
echo "Every picture the guide and the README name is there."
