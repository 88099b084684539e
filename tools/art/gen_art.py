#!/usr/bin/env python3
"""Writes the game's picture sources (SVG) under content/art/.
   gen_art.py [OUT_DIR]   (default: content/art of this repository)
The SVGs are committed; rerun after changing a painter and commit the result."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from hexart import bubbles, dare, fx, garden, gifts, guides, level, loading, offers, results, rewards, shop, signin, tasks, ui, readme, wheel  # noqa: E402


def main():
    root = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, 'content', 'art')
    written = []

    def out(rel, svg, desc=''):
        p = os.path.join(out_dir, rel + '.svg')
        os.makedirs(os.path.dirname(p), exist_ok=True)
        text = svg if isinstance(svg, str) else svg.text()
        old = None
        if os.path.exists(p):
            with open(p) as fh:
                old = fh.read()
        if old != text:
            with open(p, 'w') as fh:
                fh.write(text)
        written.append((rel, svg.w if hasattr(svg, 'w') else 0, svg.h if hasattr(svg, 'h') else 0, desc))

    for mod in (bubbles, fx, level, loading, ui, results, rewards, shop, offers, gifts, guides, garden, wheel, signin, tasks, dare):
        mod.build(out)
    readme.write(out_dir, written)
    known = set(rel for rel, _, _, _ in written)
    # The level map's pictures are written by tools/mapgen (content/maps/README.md).
    mapgen = ('Map/', 'Img/mapChina/', 'Img/mapicon/')
    for base, _, files in os.walk(out_dir):
        for name in files:
            rel = os.path.relpath(os.path.join(base, name), out_dir)
            if rel.startswith(mapgen):
                continue
            if name.endswith('.svg') and rel[:-4] not in known:
                print('gen_art: %s is not written by any painter (remove it if it is stale)' % rel)
    print('gen_art: %d pictures in %s' % (len(written), out_dir))


if __name__ == '__main__':
    main()
