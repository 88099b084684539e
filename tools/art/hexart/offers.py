"""Offer posters (Img/sale_ad/ + product key, 684 x 836): the pack's box and its contents as the
"ChinaPay" table lists them ("sdata"), under an empty ribbon for the title label and above the
space the buy button takes. The contents are read from content/Data/ChinaPay.txt."""
import os
import re
from .svg import Svg, circle, ellipse, rect, path, g, poly, star_pts, light, dark, f, stroke_text
from .style import INK
from . import rewards, shop

W, H = 684, 836
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..', '..'))

# Poster colours by product (background top and bottom, ribbon).
THEMES = {
    'Bubble_LB1': ('#7fd8ff', '#3a9cff'), 'Bubble_LB2': ('#8ff0a0', '#2fb84a'), 'Bubble_LB3': ('#ffb0d8', '#e0307a'),
    'Bubble_LB4': ('#ffe08a', '#ff9a1f'), 'Bubble_LB5': ('#ff9a9a', '#e0303a'), 'Bubble_LB6': ('#c8b0ff', '#7a54d0'),
    'Bubble_LB7': ('#ffb0d8', '#b02a8a'), 'Bubble_LB8': ('#b0f0e8', '#1fa89a'), 'First_Pay': ('#ffe08a', '#e07a10'),
    'Live_Pack': ('#ffb0c0', '#e0304a'), 'Any_Way_Pack_1': ('#9ae0ff', '#2a7ad0'), 'Any_Way_Pack_2': ('#c8b0ff', '#6a3fc0'),
    'Any_Way_Pack_3': ('#ffd080', '#d06a10'), 'SaleAdUILoginReward': ('#a8f0b0', '#2aa040'), 'Pay2': ('#9ae0ff', '#2a6ad0'),
}
# Contents of the posters that are no store product.
EXTRA = {'SaleAdUILoginReward': [(7, 1), (3, 18), (8, 1)]}
BOX = {'Bubble_LB1': 1, 'Bubble_LB2': 2, 'Bubble_LB3': 3, 'Bubble_LB4': 1, 'Bubble_LB5': 2, 'Bubble_LB6': 1,
       'Bubble_LB7': 3, 'Bubble_LB8': 2, 'First_Pay': 3, 'Live_Pack': 3, 'Any_Way_Pack_1': 1, 'Any_Way_Pack_2': 2,
       'Any_Way_Pack_3': 3, 'SaleAdUILoginReward': 2}


def contents():
    """product key -> [(code, amount)] from the table's "sdata"."""
    out = {}
    lines = open(os.path.join(ROOT, 'content', 'Data', 'ChinaPay.txt'), encoding='utf-8').read().splitlines()
    head = lines[1].split(',')
    col = head.index('sdata')
    for line in lines[2:]:
        cells = line.split(',')
        if len(cells) <= col or cells[col] in ('', '0'):
            continue
        out[cells[0]] = [tuple(int(v) for v in e.split('|')) for e in cells[col].split('F')]
    out.update(EXTRA)
    return out


def embed(s, pic, tf, tag):
    """Another picture's drawing inside s, its gradient ids made unique with `tag`."""
    def fix(text):
        return re.sub(r'(id="|url\(#)([a-z]\d+)', lambda m: m.group(1) + tag + m.group(2), text)
    s.defs.extend(fix(d) for d in pic.defs)
    return g(fix(''.join(pic.body)), tf=tf)


def poster(key, items):
    top, base = THEMES[key]
    s = Svg(W, H)
    s.add(rect(6, 14, W - 12, H - 20, 56, fill='#000000', opacity=0.25))
    s.add(rect(6, 6, W - 12, H - 20, 56, fill=s.lin([(0, top), (1, base)], 0, 0, 0, H), stroke=INK, stroke_width=6))
    s.add(rect(22, 22, W - 44, H - 52, 44, fill='none', stroke='#ffffff', stroke_width=4, opacity=0.6))
    # Rays behind the box.
    import math
    cx, cy = W / 2.0, 275
    rays = []
    for k in range(16):
        a0 = math.radians(k * 22.5)
        a1 = a0 + math.radians(11)
        rays.append(poly([(cx, cy), (cx + 420 * math.cos(a0), cy + 420 * math.sin(a0)), (cx + 420 * math.cos(a1), cy + 420 * math.sin(a1))]))
    s.add(g(path(' '.join(rays), fill='#ffffff', opacity=0.18), tf=None))
    s.add(circle(cx, cy, 170, fill=s.rad([(0, '#ffffff', 0.7), (1, '#ffffff', 0)], cx, cy, 170)))
    # The ribbon the title label sits on (y 40..150).
    s.add(path('M90,52 C250,36 434,36 594,52 V140 C434,124 250,124 90,140 Z', fill=dark(base, 0.15), stroke=INK, stroke_width=5,
               stroke_linejoin='round'))
    s.add(path('M104,62 C250,48 434,48 580,62 V80 C434,66 250,66 104,80 Z', fill='#ffffff', opacity=0.3))
    # The main art.
    if key == 'Pay2':
        s.add(embed(s, shop.diamond_pack(5), 'translate(%s %s) scale(1.9)' % (f(cx - 142), f(cy - 110)), 'p'))
    else:
        s.add(embed(s, shop.gift_box(BOX.get(key, 2)), 'translate(%s %s) scale(1.6)' % (f(cx - 136), f(cy - 125)), 'b'))
    # The contents: up to five a line, centred, each icon with "x" + amount.
    if items:
        per = min(5, len(items)) if len(items) <= 5 else (len(items) + 1) // 2
        lines = [items[i:i + per] for i in range(0, len(items), per)]
        s.add(rect(44, 440, W - 88, 104 * len(lines) + 24, 30, fill='#ffffff', opacity=0.75, stroke=dark(base, 0.3), stroke_width=3))
        for li, line in enumerate(lines):
            pitch = min(120, (W - 120) / len(line))
            x0 = cx - pitch * (len(line) - 1) / 2.0
            for i, (code, amount) in enumerate(line):
                x, y = x0 + i * pitch, 486 + li * 104
                s.add(embed(s, rewards.icon(code), 'translate(%s %s) scale(0.7)' % (f(x - 48), f(y - 40)), 'i%d_%d_' % (li, i)))
                s.add(stroke_text('x%d' % amount, x, y + 42, 22, [(INK, 8, 0), ('#ffffff', 4, 0)], gap=1.4))
    return s


KEYS = ['Bubble_LB1', 'Bubble_LB2', 'Bubble_LB3', 'Bubble_LB4', 'Bubble_LB5', 'Bubble_LB6', 'Bubble_LB7', 'Bubble_LB8',
        'First_Pay', 'Live_Pack', 'Any_Way_Pack_1', 'Any_Way_Pack_2', 'Any_Way_Pack_3', 'SaleAdUILoginReward', 'Pay2']


def build(out):
    packs = contents()
    for key in KEYS:
        out('Img/sale_ad/' + key, poster(key, packs.get(key, [])),
            'offer poster of %s: the box and the contents; the title and the buy button are the panel\'s' % key)
