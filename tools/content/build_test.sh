#!/usr/bin/env bash
# The content step on a small tree: it mirrors its source (outputs whose source went are
# removed, in a content root made before the step kept its list too), leaves other steps'
# outputs alone and redoes only what changed.
set -euo pipefail
step="$(cd "$(dirname "$0")" && pwd)/build.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
src=$tmp/content dst=$tmp/build/content
fail=0
check() {  # check DESCRIPTION COMMAND...
  local what=$1; shift
  if ! "$@"; then echo "FAIL: $what"; fail=1; fi
}
svg='<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>'

mkdir -p "$src/Data" "$src/Windows/Old" "$src/art/Img/ui" "$dst/Audio"
echo a >"$src/Data/Table.txt"
echo w >"$src/Windows/Plain_A.json"
echo o >"$src/Windows/Old/Gone.json"
echo r >"$src/art/README.md"
echo "$svg" >"$src/art/Img/ui/kept.svg"
echo "$svg" >"$src/art/Img/ui/dropped.svg"
echo s >"$dst/Audio/sfx.wav"  # another step's output
"$step" "$src" "$dst" >/dev/null
check "plain files are copied" test -f "$dst/Windows/Plain_A.json" -a -f "$dst/Windows/Old/Gone.json"
check "pictures are rendered" test -s "$dst/Img/ui/kept.png" -a -s "$dst/Img/ui/dropped.png"
check "the picture sources' other files stay behind" test ! -e "$dst/README.md" -a ! -e "$dst/art"
check "the list of outputs is kept beside the root" test -f "$dst.files"

# Removed sources take their outputs (and the folders left empty) with them.
rm "$src/Windows/Plain_A.json" "$src/art/Img/ui/dropped.svg"
rm -r "$src/Windows/Old"
echo changed >"$dst/Data/Table.txt"
touch -d '1 hour ago' "$src/Data/Table.txt"
"$step" "$src" "$dst" >/dev/null
check "a removed file's copy goes" test ! -e "$dst/Windows/Plain_A.json"
check "a removed folder's copies go with the folder" test ! -e "$dst/Windows/Old"
check "a removed picture source's picture goes" test ! -e "$dst/Img/ui/dropped.png"
check "the rest stays" test -s "$dst/Img/ui/kept.png" -a -f "$dst/Data/Table.txt"
check "another step's output stays" test -f "$dst/Audio/sfx.wav"
check "an unchanged source is not copied again" grep -qx changed "$dst/Data/Table.txt"

# A content root from before the list: stale files under the source's folders go, others stay.
rm "$dst.files"
mkdir -p "$dst/Windows"
echo stale >"$dst/Windows/Plain_B.json"
echo stale >"$dst/Img/ui/old.png"
"$step" "$src" "$dst" >/dev/null
check "without the list, stale copies under the source's folders go" \
  test ! -e "$dst/Windows/Plain_B.json" -a ! -e "$dst/Img/ui/old.png"
check "without the list, other folders stay" test -f "$dst/Audio/sfx.wav"
check "without the list, current outputs stay" test -s "$dst/Img/ui/kept.png" -a -f "$dst/Data/Table.txt"
exit $fail
