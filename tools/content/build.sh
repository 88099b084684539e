#!/usr/bin/env bash
# Builds the content root: copies content/ (all but the picture sources) into DST and renders
# every content/art/**.svg to DST/<same path>.png. Only files newer than their output are redone.
#   build.sh SRC_CONTENT_DIR DST_CONTENT_DIR
set -euo pipefail
src=$1; dst=$2
mkdir -p "$dst"
[ -d "$src" ] || exit 0

# Plain files: everything outside art/.
cd "$src"
find . -path ./art -prune -o -type f -print0 | while IFS= read -r -d '' f; do
  out="$dst/${f#./}"
  if [ ! -e "$out" ] || [ "$f" -nt "$out" ]; then
    mkdir -p "$(dirname "$out")"
    cp -p "$f" "$out"
  fi
done

# Pictures: art/X/Y.svg -> X/Y.png at the size the SVG declares.
if [ -d art ]; then
  todo=$(mktemp)
  trap 'rm -f "$todo"' EXIT
  find art -type f -name '*.svg' -print0 | while IFS= read -r -d '' f; do
    rel=${f#art/}
    out="$dst/${rel%.svg}.png"
    if [ ! -e "$out" ] || [ "$f" -nt "$out" ]; then
      mkdir -p "$(dirname "$out")"
      printf '%s\0%s\0' "$f" "$out" >>"$todo"
    fi
  done
  if [ -s "$todo" ]; then
    n=$(( $(tr -cd '\0' <"$todo" | wc -c) / 2 ))
    echo "content: rendering $n picture(s)"
    xargs -0 -n 2 -P "$(nproc)" sh -c 'rsvg-convert -o "$2" "$1" || { echo "content: cannot render $1" >&2; exit 255; }' sh <"$todo"
  fi
fi
