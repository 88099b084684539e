#!/usr/bin/env bash
# Contact sheets for looking at the art: renders content/art to PNG and tiles it.
#   tools/art/sheet.sh [OUT_DIR]   (default /tmp/hexpop-art)
# Writes OUT_DIR/bubbles_1x.png (the 65 board sprites at 1x on the board background),
# OUT_DIR/bubbles_3x.png, and one sheet per picture folder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=${ART_SRC:-$here/../../content/art}
out=${1:-/tmp/hexpop-art}
mkdir -p "$out/png"
find "$src" -name '*.svg' | while read -r f; do
  rel=${f#"$src"/}; png="$out/png/${rel%.svg}.png"
  mkdir -p "$(dirname "$png")"
  if [ ! -e "$png" ] || [ "$f" -nt "$png" ]; then rsvg-convert -o "$png" "$f"; fi
done
b="$out/png/Img/bubble"
list=$(for i in $(seq 1 63); do echo "$b/$i.png"; done)
bgcol='#bcd6ea'
if [ -e "$out/png/Img/game/bg.png" ]; then
  # sample the board background behind the sprites: crop a strip of the upper board
  convert "$out/png/Img/game/bg.png" -crop 720x420+0+300 +repage "$out/bgstrip.png"
  montage $list -tile 11x -geometry 64x64+0+0 -background none "$out/tiles.png"
  convert "$out/bgstrip.png" "$out/tiles.png" -gravity northwest -geometry +8+8 -composite "$out/bubbles_1x.png"
else
  montage $list -tile 11x -geometry 64x64+0+0 -background "$bgcol" "$out/bubbles_1x.png"
fi
montage $list -tile 11x -geometry 64x64+4+4 -background "$bgcol" miff:- | convert - -scale 300% "$out/bubbles_3x.png"
montage "$b/64.png" "$b/65.png" -tile 2x -geometry +6+6 -background "$bgcol" "$out/bubbles_big.png"
for d in $(cd "$out/png" && find . -mindepth 2 -type d | sed 's|^\./||'); do
  [ "$d" = Img/bubble ] && continue
  name=$(echo "$d" | tr / _)
  montage -label '%t' "$out/png/$d"/*.png -tile 8x -geometry '+6+6>' -pointsize 10 -background '#9fb8cc' "$out/sheet_$name.png" 2>/dev/null || true
done
echo "sheets in $out"
