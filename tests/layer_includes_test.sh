#!/usr/bin/env bash
# Every include of our own headers runs downwards: a file may include its own layer and those
# below it, never one above or beside. The linker catches a call that runs the wrong way; this
# also catches a constant or an inline helper taken from a header, which links without complaint.
# Usage: layer_includes_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"

core='database|record_texts|channelfile|matching|rescan|audit|duplicates|history|export'
pages='satellites|transponders|channels|operations'
page_views='satellites/qt|transponders/qt|channels/qt|operations/qt'

# The folders of src/ whose headers a file in the given folder may include.
allowed() {
  case $1 in
    database) echo 'database' ;;  # the records, below everything
    record_texts | channelfile | matching | rescan | audit | duplicates | history | export)
      echo "$core" ;;
    ui) echo "$core|ui" ;;  # controls and the platform port
    satellites | transponders | channels | operations) echo "$core|ui|$pages" ;;
    shell) echo "$core|ui|$pages|shell" ;;  # the main window's logic
    ui/qt) echo "$core|ui|ui/qt" ;;         # the shared Qt pieces know no page
    satellites/qt | transponders/qt | channels/qt | operations/qt)
      echo "$core|ui|$pages|ui/qt|$page_views" ;;
    shell/qt | app/editor) echo "$core|ui|$pages|shell|ui/qt|$page_views|shell/qt" ;;
    app/vcntool) echo "$core" ;;  # the core and nothing else
    *) echo '' ;;
  esac
}

failures=0
while IFS= read -r file; do
  folder=${file%/*}
  folder=${folder#src/}
  may=$(allowed "$folder")
  if [[ -z $may ]]; then
    echo "FAILED: $file lies in a folder of no layer ($folder)"
    failures=$((failures + 1))
    continue
  fi
  while IFS= read -r included; do
    target=${included%/*}
    [[ $target == "$included" ]] && continue  # a header beside the file
    [[ -e src/$included || -e src/$included.in ]] || continue  # not one of ours
    if ! [[ $target =~ ^($may)$ ]]; then
      echo "FAILED: $file includes $included, from a layer it must not use"
      failures=$((failures + 1))
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(find src app -name '*.h' -o -name '*.cpp' | sort)

echo "$failures layer violations"
((failures == 0))
