"""Tutorial pictures (Img/guide/): one scene per lesson of the guide tables, the hint icon and the arrow."""
import math
import re

from .svg import Svg, circle, ellipse, rect, path, g, poly, star_pts, light, dark, mix, f
from .style import COLOURS, INK, bubble, gloss, symbol
from . import bubbles, chars, fx, icons, level

W, H = 440, 300
R = 26                      # bubble radius in the scenes
DX, DY = 2 * R, R * math.sqrt(3)


# ---------------------------------------------------------------- composition helpers

def embed(s, child, cx, cy, size):
    """Draw another painter's picture centred on (cx, cy), `size` px wide; its ids are made unique."""
    pfx = s.uid('e') + '_'

    def rename(text):
        text = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (pfx, m.group(1)), text)
        return re.sub(r'url\(#([^)]+)\)', lambda m: 'url(#%s%s)' % (pfx, m.group(1)), text)

    s.defs.extend(rename(d) for d in child.defs)
    k = size / float(child.w)
    s.add(g(''.join(rename(b) for b in child.body),
            tf='translate(%s %s) scale(%s)' % (f(cx - child.w * k / 2), f(cy - child.h * k / 2), f(k))))


def scene():
    """The picture's board: the level's sky behind a rounded frame."""
    s = Svg(W, H)
    sky = s.lin([(0, '#bfe6ff'), (0.7, '#e6f6ff'), (1, '#f4fbff')], 0, 0, 0, H)
    s.add(rect(2, 2, W - 4, H - 4, 26, fill=sky, stroke='#9cc8e8', stroke_width=3))
    for x, y, r in ((70, 240, 28), (100, 250, 22), (350, 60, 24), (378, 70, 18)):
        s.add(circle(x, y, r, fill='#ffffff', opacity=0.55))
    return s


def bub(s, cid, x, y, r=R):
    c = COLOURS[cid]
    s.add(bubble(s, x, y, r, c['base']))
    s.add(symbol(c['sym'], x, y + r * 0.04, r * 0.5, c['base']))
    s.add(gloss(s, x, y, r))


def cell(row, col, x0=None, y0=34):
    """Centre of a hex cell of the scenes' small board (odd rows shifted by half a cell)."""
    x0 = (W - 7 * DX) / 2 if x0 is None else x0
    return x0 + col * DX + (R if row % 2 else 0), y0 + row * DY


def rows(s, layout, x0=None, y0=34, skip=(), clear=None):
    """layout: strings of colour digits 1-5 ('.' empty) per row; clear(x, y) leaves a cell out."""
    for r, line in enumerate(layout):
        for c, ch in enumerate(line):
            if ch in '12345' and (r, c) not in skip:
                x, y = cell(r, c, x0, y0)
                if clear and clear(x, y):
                    continue
                bub(s, int(ch), x, y)


def burst(s, x, y, r, col='#fff3a0'):
    s.add(path(poly(star_pts(x, y, r, r * 0.45, 8)), fill=col, stroke='#ffb020', stroke_width=2, stroke_linejoin='round', opacity=0.95))
    s.add(circle(x, y, r * 0.3, fill='#ffffff'))


def sparkle(s, x, y, r):
    s.add(path(poly(star_pts(x, y, r, r * 0.3, 4)), fill='#ffffff', stroke='#ffd23a', stroke_width=1.2))


def arrow(s, pts, col='#ffffff', w=7, head=14):
    """A thick motion arrow along a smooth path (quadratic through the middle point)."""
    (x0, y0), (x1, y1), (x2, y2) = pts
    d = 'M%s,%s Q%s,%s %s,%s' % (f(x0), f(y0), f(x1), f(y1), f(x2), f(y2))
    s.add(path(d, fill='none', stroke=INK, stroke_width=w + 4, stroke_linecap='round'))
    s.add(path(d, fill='none', stroke=col, stroke_width=w, stroke_linecap='round'))
    a = math.atan2(y2 - y1, x2 - x1)
    tip = (x2 + math.cos(a) * head * 0.6, y2 + math.sin(a) * head * 0.6)
    l = (x2 + math.cos(a + 2.5) * head, y2 + math.sin(a + 2.5) * head)
    r = (x2 + math.cos(a - 2.5) * head, y2 + math.sin(a - 2.5) * head)
    s.add(path(poly([tip, l, r]), fill=col, stroke=INK, stroke_width=2.4, stroke_linejoin='round'))


def dots(s, pts, col='#ffffff', r=4, step=16):
    """A dotted guide line through the points."""
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        n = max(1, int(math.hypot(x1 - x0, y1 - y0) / step))
        for k in range(n):
            t = k / float(n)
            s.add(circle(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, fill=col, stroke=INK, stroke_width=1.2))


def launcher(s, x, y, cid=1):
    s.add(ellipse(x, y + 22, 46, 12, fill='#c89a60', stroke=INK, stroke_width=2.4))
    s.add(ellipse(x, y + 18, 40, 9, fill='#e8c890'))
    if cid:
        bub(s, cid, x, y, R * 0.9)


def pop(s, x, y, r=R):
    """A bubble bursting: a ring of drops."""
    for k in range(8):
        a = math.radians(k * 45 + 20)
        s.add(circle(x + math.cos(a) * r, y + math.sin(a) * r, r * 0.16, fill='#ffffff', stroke='#8ac8f0', stroke_width=1.2))
    s.add(circle(x, y, r * 0.7, fill='none', stroke='#ffffff', stroke_width=3, opacity=0.8))


def orb(kind):
    return {
        'fire': lambda: bubbles.orb('#ff6a2a', icons.flame, ring=True),
        'bolt': lambda: bubbles.orb('#3a3f9c', icons.bolt, ring=True),
        'ice': lambda: bubbles.orb('#7fd4ff', icons.snowflake, ring=True),
        'wood': lambda: bubbles.orb('#a06a38', icons.leafsprig, ring=True),
        'bomb': lambda: bubbles.orb('#5a5e78', lambda s, x, y, r: icons.bomb(s, x, y + 2, r * 1.1)),
        'rocket': lambda: bubbles.orb('#1fb3a8', icons.rocket, ring=True),
        'wand': lambda: bubbles.orb('#ff6fd0', icons.wand, ring=True),
    }[kind]()


# ---------------------------------------------------------------- the lessons

def match3():
    s = scene()
    rows(s, ['3322441', '2.1.33', '..1.'], skip={(1, 1)})
    x, y = cell(1, 1)
    dots(s, [(220, 262), (x + 6, y + 34)])
    arrow(s, [(210, 250), (150, 170), (x + 4, y + 30)])
    bub(s, 1, x, y)
    for (r, c) in ((1, 2), (2, 2), (1, 1)):
        cx, cy = cell(r, c)
        burst(s, cx + 18, cy - 18, 10)
    launcher(s, 220, 262, 1)
    return s


def fire():
    s = scene()
    rows(s, ['22334412', '3142531', '12431'])
    for k, (x, y) in enumerate(((150, 150), (190, 118), (230, 86))):
        s.add(icons.flame(s, x, y, 20))
    arrow(s, [(110, 260), (140, 200), (170, 160)], col='#ffb21e')
    embed(s, orb('fire'), 270, 60, 64)
    s.add(icons.flame(s, 300, 40, 14))
    return s


def wood():
    s = scene()
    x, _ = cell(0, 3)
    rows(s, ['22334412', '3142531', '12431'], clear=lambda cx, cy: abs(cx - x) <= R)
    beam = s.lin([(0, '#b8ff8a', 0.9), (1, '#5fcf3a', 0.3)], 0, 10, 0, 200)
    s.add(rect(x - 24, 10, 48, 190, 22, fill=beam, stroke='#3a9a2a', stroke_width=2))
    for y in (40, 86, 132):
        s.add(icons.leafsprig(s, x, y, 14))
    embed(s, orb('wood'), x, 200, 64)
    arrow(s, [(x + 80, 270), (x + 60, 240), (x + 30, 214)])
    return s


def aim_line():
    s = scene()
    rows(s, ['22334412', '31425', '12'])
    dots(s, [(150, 262), (404, 190), (300, 110)], col='#ff6a7a', r=4.5)
    s.add(circle(300, 104, 18, fill='none', stroke='#ff3d5a', stroke_width=3, stroke_dasharray='5 4'))
    s.add(rect(400, 10, 34, 280, 10, fill='#ffffff', opacity=0.5))
    launcher(s, 150, 262, 1)
    embed(s, level.prop_icon(1), 60, 220, 86)
    return s


def stone_drop():
    s = scene()
    for (x, y) in ((172, 34), (224, 34)):
        pop(s, x, y)
    for (x, y) in ((146, 79), (198, 79), (172, 124), (224, 124)):
        embed(s, bubbles.stone(), x, y, 2 * R)
    for x in (146, 198, 172, 224):
        s.add(path('M%s,160 V190' % f(x), stroke='#6a7aa0', stroke_width=3, stroke_dasharray='5 5', stroke_linecap='round'))
    arrow(s, [(262, 110), (318, 130), (328, 192)], col="#ffe14a")
    barrel(s, 3, 320, 250, 80)
    bub(s, 2, 120, 34)
    bub(s, 4, 276, 34)
    return s


def bomb():
    s = scene()
    rows(s, ['22334412', '3142531', '12431'], skip={(1, 2), (1, 3), (0, 3), (0, 2), (2, 1), (2, 2), (1, 1)})
    x, y = cell(1, 2)
    x += R
    ring = s.rad([(0, '#fff6b0', 0.95), (0.5, '#ffb020', 0.7), (1, '#ff5a1f', 0)], x, y, 110)
    s.add(circle(x, y, 110, fill=ring))
    burst(s, x, y, 46, '#ffe070')
    embed(s, orb('bomb'), x, y, 60)
    for a in range(0, 360, 60):
        r = math.radians(a + 15)
        bub(s, 1 + (a // 60) % 4, x + math.cos(r) * 92, y + math.sin(r) * 92, R * 0.7)
    return s


def lightning():
    s = scene()
    rows(s, ['22334412', '3142531', '1243122'], skip={(1, c) for c in range(7)})
    y = cell(1, 0)[1]
    band = s.lin([(0, '#fff6a0', 0.2), (0.5, '#fff6a0', 0.95), (1, '#fff6a0', 0.2)], 0, 0, W, 0)
    s.add(rect(14, y - 24, W - 28, 48, 24, fill=band))
    d = 'M30,%s L90,%s L130,%s L190,%s L230,%s L290,%s L330,%s L410,%s' % tuple(
        f(y + v) for v in (0, -14, 10, -12, 12, -10, 12, 0))
    s.add(path(d, fill='none', stroke='#ffd23a', stroke_width=10, stroke_linejoin='round', stroke_linecap='round'))
    s.add(path(d, fill='none', stroke='#ffffff', stroke_width=4, stroke_linejoin='round', stroke_linecap='round'))
    embed(s, orb('bolt'), 40, y, 60)
    return s


def combo(kinds, big=True):
    s = scene()
    n = len(kinds)
    cx, cy = W / 2, 118
    glow = s.rad([(0, '#ffffff', 1), (0.35, '#fff0a0', 0.9), (0.7, '#ffb030', 0.45), (1, '#ff7a20', 0)], cx, cy, 120 if big else 90)
    s.add(circle(cx, cy, 120 if big else 90, fill=glow))
    s.add(path(poly(star_pts(cx, cy, 70, 30, 10)), fill='#ffffff', opacity=0.8))
    for k, kind in enumerate(kinds):
        a = math.radians(90 + 360.0 * k / n + (45 if n == 4 else 0))
        x, y = cx + math.cos(a) * 130 * (1 if n > 2 else 0.9), cy + 40 + math.sin(a) * 60
        if n == 2:
            x, y = cx + (-130 if k == 0 else 130), 210
        embed(s, orb(kind), x, y, 64)
        arrow(s, [(x, y), ((x + cx) / 2, (y + cy) / 2 + 20), (cx + (x - cx) * 0.35, cy + (y - cy) * 0.35)], col='#ffe14a', w=6, head=12)
    if n == 4:
        for x, y in ((40, 40), (400, 40), (40, 260), (400, 260)):
            sparkle(s, x, y, 14)
    return s


def exchanger():
    s = scene()
    rows(s, ['2233441', '31425'])
    launcher(s, 220, 258, 0)
    for k, cid in enumerate((1, 3, 4)):
        x = 220 + (k - 1) * 70
        y = 186 - (10 if k == 1 else 0)
        s.add(circle(x, y, R + 8, fill='#ffffff', opacity=0.6))
        bub(s, cid, x, y)
    embed(s, level.finger(), 250, 236, 48)
    embed(s, level.prop_icon(2), 64, 220, 86)
    return s


def spikes():
    s = scene()
    rows(s, ['2233441', '31.25', '1'])
    x, y = cell(1, 2)
    embed(s, bubbles.spike_ball(), x, y, 2 * R)
    embed(s, bubbles.spike_contact(), cell(2, 3)[0], cell(2, 3)[1], 2 * R)
    s.add(circle(330, 210, 30, fill='#ff3d5a', stroke=INK, stroke_width=3))
    s.add(path('M330,192 V214 M330,224 V226', stroke='#ffffff', stroke_width=7, stroke_linecap='round'))
    arrow(s, [(230, 270), (226, 220), (x + 10, y + 36)], col='#ff8a8a')
    return s


def ice_blast():
    s = scene()
    rows(s, ['22334412', '3142531'])
    for k in range(3):
        a = math.radians(-125 + k * 35)
        x, y = 220 + math.cos(a) * 120, 262 + math.sin(a) * 120
        dots(s, [(220, 262), (x, y)], col='#bfefff')
        embed(s, orb('ice'), x, y, 56)
    launcher(s, 220, 262, 0)
    return s


def rocket():
    s = scene()
    x, _ = cell(1, 3)
    rows(s, ['22334412', '3142531', '12431'], clear=lambda cx, cy: abs(cx - x) <= R)
    trail = s.lin([(0, '#7fffe0', 0), (1, '#7fffe0', 0.85)], 0, 20, 0, 220)
    s.add(path('M%s,230 L%s,20 L%s,20 L%s,230 Z' % (f(x - 10), f(x - 22), f(x + 22), f(x + 10)), fill=trail))
    for y in (34, 79, 124):
        embed(s, bubbles.stone(), x + (14 if y == 79 else -12), y, 30)
        burst(s, x + (-12 if y == 79 else 12), y + 6, 12, '#bffff0')
    embed(s, orb('rocket'), x, 236, 60)
    return s


def mirror():
    s = scene()
    rows(s, ['2233441', '3.1'])
    x, y = cell(1, 1)
    embed(s, bubbles.mirror(3), x, y, 2 * R)
    bx, by = cell(1, 2)
    arrow(s, [(bx + 20, by + 60), (bx + 60, by + 40), (x + 30, y + 20)], col='#bfe0ff')
    arrow(s, [(x - 10, y + 40), (x - 20, y + 90), (x + 60, y + 130)], col='#ffffff')
    embed(s, bubbles.mirror(1), x + 90, y + 140, 2 * R)
    sparkle(s, x + 120, y + 110, 12)
    return s


def magic_colour():
    s = scene()
    layout = ['2323341', '313253', '4313']
    rows(s, layout, skip={(r, c) for r, line in enumerate(layout) for c, ch in enumerate(line) if ch == '3'})
    for r, line in enumerate(layout):
        for c, ch in enumerate(line):
            if ch == '3':
                x, y = cell(r, c)
                s.add(circle(x, y, R, fill='#2b7fe8', opacity=0.25))
                sparkle(s, x, y, 14)
    embed(s, orb('wand'), 220, 250, 64)
    return s


def changer():
    s = scene()
    for k, cid in enumerate((1, 2, 3)):
        x = 110 + k * 110
        embed(s, bubbles.changer(cid), x, 130, 80)
        if k < 2:
            arrow(s, [(x + 38, 96), (x + 55, 76), (x + 72, 96)], col='#ffe14a', w=5, head=10)
    s.add(path('M330,190 C300,250 140,250 110,190', fill='none', stroke=INK, stroke_width=9, stroke_linecap='round'))
    s.add(path('M330,190 C300,250 140,250 110,190', fill='none', stroke='#ffe14a', stroke_width=5, stroke_linecap='round'))
    s.add(path(poly([(110, 178), (98, 198), (122, 200)]), fill='#ffe14a', stroke=INK, stroke_width=2))
    return s


def barrel(s, n, cx, cy, size):
    """A barrel with its liquid showing in the window, as in the level."""
    k = size / float(level.BW)
    x, y, w, h = level.WIN
    liquid = level.BARREL[n][1]
    s.add(rect(cx + (x - level.BW / 2.0) * k, cy + (y - level.BH / 2.0 + h * 0.35) * k, w * k, h * 0.65 * k, 4, fill=liquid))
    s.add(rect(cx + (x - level.BW / 2.0) * k, cy + (y - level.BH / 2.0) * k, w * k, h * 0.35 * k, 4, fill='#3a2a4a', opacity=0.6))
    embed(s, level.barrel(n), cx, cy, size)


def energy():
    s = scene()
    barrel(s, 2, 330, 206, 120)
    for k, (x, y) in enumerate(((110, 80), (170, 150), (90, 200))):
        embed(s, fx.energy_orb('skill%d' % (k % 2 + 1)), x, y, 56)
        arrow(s, [(x + 26, y), ((x + 300) / 2, y - 30), (300, 150)], col='#ffe14a', w=5, head=11)
    embed(s, level.prop_icon(0), 230, 60, 80)
    return s


def ice_block():
    s = scene()
    rows(s, ['2233441', '3.4253'])
    x, y = cell(1, 1)
    embed(s, bubbles.ice_block(), x, y, 2 * R + 8)
    for k in range(5):
        a = math.radians(200 + k * 35)
        s.add(path(poly([(x + math.cos(a) * 40, y + math.sin(a) * 40 + 20), (x + math.cos(a) * 52, y + math.sin(a) * 52 + 26),
                         (x + math.cos(a + 0.3) * 46, y + math.sin(a + 0.3) * 46 + 30)]), fill='#dff6ff', stroke='#6ab8e0', stroke_width=1.5))
    s.add(path('M%s,%s L%s,%s L%s,%s' % (f(x - 10), f(y - 20), f(x + 2), f(y), f(x - 6), f(y + 18)), fill='none', stroke='#ffffff', stroke_width=3))
    arrow(s, [(220, 270), (180, 200), (x + 16, y + 40)])
    bub(s, 2, 220, 270, R * 0.9)
    return s


def sparks():
    s = scene()
    rows(s, ['22334412', '3142531', '12431'])
    x, y = cell(2, 1)
    pop(s, x, y)
    embed(s, fx.dot(0), x, y, 2 * R)
    tx, ty = cell(0, 5)
    embed(s, fx.cloud(), tx, ty, 2 * R + 10)
    lx, ly = cell(1, 6)
    embed(s, fx.lock(), lx, ly, 2 * R + 8)
    s.add(path('M%s,%s Q%s,%s %s,%s' % (f(x + 20), f(y - 10), f((x + tx) / 2), f(ty + 150), f(tx - 6), f(ty + 30)),
               fill='none', stroke='#ffe14a', stroke_width=4, stroke_dasharray='7 6', stroke_linecap='round'))
    embed(s, fx.dot_fly(), (x + tx) / 2 + 10, ty + 100, 40)
    sparkle(s, tx + 30, ty - 4, 12)
    arrow(s, [(x + 10, 280), (x, 240), (x, y + 36)])
    return s


def gems():
    s = scene()
    rows(s, ['22334412', '31..531', '12..1'])
    for (r, c), key in (((1, 2), 'F'), ((1, 3), 'H'), ((2, 2), 'K'), ((2, 3), 'F')):
        x, y = cell(r, c)
        embed(s, bubbles.gem(key), x, y, 2 * R)
    hx, hy = cell(0, 2)
    pop(s, hx, hy)
    hx2, hy2 = cell(0, 3)
    pop(s, hx2, hy2)
    for (r, c) in ((2, 2), (2, 3)):
        x, y = cell(r, c)
        s.add(path('M%s,%s V%s' % (f(x), f(y + 34), f(y + 74)), stroke='#6a7aa0', stroke_width=3,
                   stroke_dasharray='5 5', stroke_linecap='round'))
    arrow(s, [(hx + 70, 280), (hx + 60, 200), (hx + 8, hy + 34)], col='#ffe14a')
    return s


def doors():
    s = scene()
    rows(s, ['2233441', '31.2.3'])
    x, y = cell(1, 2)
    bub(s, 4, x, y)
    embed(s, fx.door(4), x, y, 2 * R + 6)
    x2, y2 = cell(1, 4)
    bub(s, 1, x2, y2)
    embed(s, fx.door(0), x2, y2, 2 * R + 6)
    arrow(s, [(x + 10, 270), (x, 220), (x, y + 36)], col='#b8ff8a')
    s.add(path('M%s,%s V%s M%s,%s L%s,%s L%s,%s' % (f(x2), f(y2 + 40), f(y2 + 80), f(x2 - 12), f(y2 + 68), f(x2), f(y2 + 82), f(x2 + 12), f(y2 + 68)),
               fill='none', stroke='#ff3d5a', stroke_width=5, stroke_linecap='round'))
    return s


def spider():
    s = scene()
    rows(s, ['22334412', '3142531', '12431'])
    x, y = cell(1, 3)
    embed(s, bubbles.spider_bubble(), x, y, 2 * R)
    for (r, c) in ((0, 2), (2, 1), (1, 5)):
        wx, wy = cell(r, c)
        embed(s, fx.web(), wx, wy, 2 * R + 6)
        s.add(path('M%s,%s Q%s,%s %s,%s' % (f(x), f(y), f((x + wx) / 2), f((y + wy) / 2 - 30), f(wx), f(wy)),
                   fill='none', stroke='#ffffff', stroke_width=2, stroke_dasharray='4 4'))
    return s


def dye():
    s = scene()
    rows(s, ['2233441', '3.4253', '2413'])
    x, y = cell(1, 1)
    embed(s, bubbles.dye_ball(), x, y, 2 * R)
    for (r, c) in ((0, 1), (0, 2), (1, 0), (2, 0), (2, 1)):
        cx, cy = cell(r, c)
        bub(s, 1, cx, cy)
        s.add(circle(cx, cy, R + 3, fill='none', stroke='#ff8aa0', stroke_width=3, stroke_dasharray='5 4'))
    lx, ly = cell(1, 2)
    bub(s, 1, lx, ly)
    arrow(s, [(lx + 40, 280), (lx + 30, 220), (lx + 6, ly + 34)])
    return s


def fill_bubble():
    s = scene()
    rows(s, ['2233441', '31.253'])
    x, y = cell(1, 2)
    embed(s, bubbles.fill_bubble(), x, y, 2 * R)
    embed(s, fx.fill_mark(2), x, y, 2 * R)
    pop(s, x, y, R + 6)
    barrel(s, 2, 330, 214, 110)
    embed(s, fx.energy_orb('skill2'), 250, 150, 44)
    arrow(s, [(x + 30, y + 30), (240, 120), (300, 160)], col='#ffb21e', w=6, head=12)
    return s


def boss_icon():
    s = Svg(200, 200)
    s.add(circle(100, 104, 92, fill='#fff1c8', stroke='#e0a848', stroke_width=4))
    s.add(chars.snail(s, 104, 116, 44, 'angry'))
    return s


def tip_icon():
    s = Svg(160, 160)
    s.add(circle(80, 82, 74, fill='#fff6d8', stroke='#ffc84a', stroke_width=4))
    s.add(ellipse(80, 146, 46, 7, fill='#000000', opacity=0.15))
    s.add(chars.critter(s, 80, 90, 52, 'happy'))
    s.add(path(poly(star_pts(128, 34, 16, 7)), fill='#ffe14a', stroke=INK, stroke_width=2, stroke_linejoin='round'))
    return s


def arrow_part():
    """One chevron of the guide's arrow (pointing up); three stacked make the arrow."""
    s = Svg(84, 48)
    d = 'M8,40 L42,8 L76,40 L62,44 L42,26 L22,44 Z'
    s.add(path(d, fill='#000000', opacity=0.2, transform='translate(0 3)'))
    gr = s.lin([(0, '#fff6a0'), (0.5, '#ffc21a'), (1, '#ff8a1a')], 0, 8, 0, 44)
    s.add(path(d, fill=gr, stroke=INK, stroke_width=3, stroke_linejoin='round'))
    s.add(path('M18,36 L42,14 L52,23', fill='none', stroke='#ffffff', stroke_width=2.6, stroke_linecap='round', opacity=0.7))
    return s


LESSONS = [  # TutImgArray index: painter, what it teaches
    (match3, 'shoot three of a colour together to burst them'),
    (fire, 'the fire booster shot burns through everything on its way'),
    (wood, 'the leaf (wood) booster shot clears its column'),
    (aim_line, 'the long aiming line booster shows the whole path, rebounds included'),
    (stone_drop, 'stones never burst but fall when what holds them goes'),
    (bomb, 'the bomb bursts the bubbles around it'),
    (lightning, 'the lightning booster shot clears its whole row'),
    (lambda: combo(['bolt', 'fire', 'wood']), 'three barrel boosters mixed in one shot blast a large area'),
    (exchanger, 'the third queue slot lets the player pick among three bubbles'),
    (spikes, 'spike bubbles and the spiky urchin: watch out'),
    (ice_blast, 'the ice booster fires three ice shots'),
    (lambda: combo(['bolt', 'fire', 'wood', 'ice']), 'all four barrel boosters mixed clear the screen'),
    (rocket, 'the rocket (magic arrow) clears everything on its track, blocks included'),
    (mirror, 'the mirror bubble takes the colour of the shot that touches it'),
    (magic_colour, 'the magic colour shot removes every bubble of one colour'),
    (changer, 'colour-changing bubbles take another colour after every shot'),
    (energy, 'energy orbs charge the barrels from the start (barrel charge booster)'),
    (ice_block, 'ice blocks are smashed by shots'),
    (doors, 'level 126: doors open and shut after every shot; match while open'),
    (sparks, 'level 501: a popped bubble\'s spark (a dot) flies off and clears a cloud or a lock'),
    (spider, 'level 151: spiders spin webs over bubbles'),
    (dye, 'level 301: the dye ball paints its neighbours in the shot\'s colour'),
    (fill_bubble, 'level 451: a fill bubble sends energy to the barrel it shows'),
    (gems, 'level 551: gem blocks never match; they fall with what holds them or go in a blast'),
    (boss_icon, 'the snail boss (icon of the small guide on the first boss level)'),
]


def build(out):
    for k, (painter, desc) in enumerate(LESSONS):
        out('Img/guide/tut_%d' % k, painter(), 'large guide picture %d: %s' % (k, desc))
    out('Img/guide/tip', tip_icon(), 'small guide icon: the launcher friend with a star')
    out('Img/guide/arrow_part', arrow_part(), 'one chevron of the guide arrow (three make the arrow, add3 flashes them)')
