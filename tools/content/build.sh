#!/usr/bin/env bash
# Builds the content root: copies content/ (all but the picture sources) into DST and renders
# every content/art/**.svg to DST/<same path>.png. Only files newer than their output are redone.
# DST mirrors the source: an output whose source is gone is removed. The step removes only what
# it made itself, by the list of its outputs that it keeps in DST.files (beside DST, so that it
# never ships); other steps' outputs in DST (the synthesised Audio/) are left alone. Without that
# list (a content root made before it existed) the step counts as its own every file under the
# top-level folders that its source has.
#   build.sh SRC_CONTENT_DIR DST_CONTENT_DIR
set -euo pipefail
src=$1; dst=${2%/}
mkdir -p "$dst"
[ -d "$src" ] || exit 0
dst=$(cd "$dst" && pwd)
manifest="$dst.files"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cd "$src"
# What this run makes, as paths relative to DST, NUL-separated and sorted.
{
  find . -path ./art -prune -o -type f -print0 | sed -z 's|^\./||'
  if [ -d art ]; then
    find art -type f -name '*.svg' -print0 | sed -z 's|^art/||; s|\.svg$|.png|'
  fi
} | sort -zu >"$work/want"

# What earlier runs made.
if [ -f "$manifest" ]; then
  sort -zu "$manifest" >"$work/had"
else
  {
    find . -mindepth 1 -maxdepth 1 ! -name art -print0
    if [ -d art ]; then find art -mindepth 1 -maxdepth 1 -print0 | sed -z 's|^art/|./|'; fi
  } | sed -z 's|^\./||' | sort -zu | while IFS= read -r -d '' top; do
    if [ -e "$dst/$top" ]; then (cd "$dst" && find "$top" -type f -print0); fi
  done | sort -zu >"$work/had"
fi

# Outputs whose source is gone, and the folders they leave empty (never DST itself).
comm -z -23 "$work/had" "$work/want" | while IFS= read -r -d '' rel; do
  case "/$rel/" in */../*) continue ;; esac
  rm -f "$dst/$rel"
  dir=$(dirname "$rel")
  while [ "$dir" != . ] && rmdir "$dst/$dir" 2>/dev/null; do dir=$(dirname "$dir"); done
done
cp "$work/want" "$manifest.tmp"
mv "$manifest.tmp" "$manifest"

# Plain files: everything outside art/.
find . -path ./art -prune -o -type f -print0 | while IFS= read -r -d '' f; do
  out="$dst/${f#./}"
  if [ ! -e "$out" ] || [ "$f" -nt "$out" ]; then
    mkdir -p "$(dirname "$out")"
    cp -p "$f" "$out"
  fi
done

# Pictures: art/X/Y.svg -> X/Y.png at the size the SVG declares.
if [ -d art ]; then
  todo="$work/todo"
  : >"$todo"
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
