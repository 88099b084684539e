"""Reward icons: one picture per reward code 1..17, drawn on the 138 x 114 icon box the reward
screens load them at ("Img/SigninUI/signin_icon_" + code), and the same picture on the 208 x 184
box of the level rewards ("Img/SigninUI/Max_signin_icon_" + code)."""
from . import icons, ui
from .svg import Svg, circle, ellipse, rect, path, g, poly, star_pts, stroke_text, light, dark, f
from .style import INK

W, H = 138, 114
BIG_W, BIG_H = 208, 184
CX, CY = W / 2.0, H / 2.0

# Reward codes 4..9 are boosters of type 1..6, 17 is booster type 0 (the booster icons' painters).
BOOSTER_OF_CODE = {4: 1, 5: 2, 6: 3, 7: 4, 8: 5, 9: 6, 17: 0}

NAMES = {
    1: 'lives',
    2: 'gold coins',
    3: 'diamonds',
    4: 'booster: long aim line',
    5: 'booster: third queue slot',
    6: 'booster: ten extra shots',
    7: 'booster: Bomb Bubble',
    8: 'booster: Rocket Blaster',
    9: 'booster: Magic Bubble',
    10: 'infinite lives, hours ("1h" badge)',
    11: 'infinite lives, half hours ("30m" badge)',
    12: 'infinite lives, two-hour periods ("2h" badge)',
    13: 'lottery-wheel tokens (clover coin)',
    14: 'flower-garden water',
    15: 'flower-garden fertiliser',
    16: 'doubled fertiliser time ("x2" clock)',
    17: 'booster: barrel charge',
}


def _sparkle(x, y, r):
    return path(poly(star_pts(x, y, r, r * 0.35, 4)), fill='#ffffff')


def _lives(s):
    return icons.heart(s, CX, CY + 2, 40) + _sparkle(CX + 32, CY - 30, 8)


def _gold(s):
    return (icons.coin(s, CX - 24, CY + 14, 24) + icons.coin(s, CX + 24, CY + 14, 24) +
            icons.coin(s, CX, CY - 12, 27) + _sparkle(CX + 34, CY - 30, 7))


def _diamonds(s):
    return (icons.diamond(s, CX + 30, CY + 22, 18, col='#7fe0ff') + icons.diamond(s, CX - 6, CY, 38) +
            _sparkle(CX - 40, CY - 28, 7))


INFINITY = ('M0,0 C-0.16,-0.3 -0.62,-0.34 -0.62,0 C-0.62,0.34 -0.16,0.3 0,0 '
            'C0.16,-0.3 0.62,-0.34 0.62,0 C0.62,0.34 0.16,0.3 0,0 Z')


def _badge_width(label, lead=0):
    return lead + 16 + len(label) * 11


def _badge(cx, cy, label, col='#ffcc33', lead=0):
    """A pill at (cx, cy) with a short stroke-font label (a unit or a multiplier); `lead` pixels at
    its left end are left for a clock drawn over it."""
    size = 15.0
    w = _badge_width(label, lead)
    h = 28
    x0 = cx - w / 2.0
    tx = x0 + lead + (w - lead) / 2.0
    return (rect(x0, cy - h / 2 + 3, w, h, h / 2, fill='#000000', opacity=0.25) +
            rect(x0, cy - h / 2, w, h, h / 2, fill=col, stroke=INK, stroke_width=2.6) +
            stroke_text(label, tx, cy - size / 2 - 1, size, [(INK, 5.2, 0), ('#ffffff', 2.6, 0)], gap=1.2))


def _clock(cx, cy, r):
    return (circle(cx, cy + 2, r, fill='#000000', opacity=0.25) +
            circle(cx, cy, r, fill='#ffffff', stroke=INK, stroke_width=2.6) +
            path('M%s,%s V%s H%s' % (f(cx), f(cy - r * 0.6), f(cy), f(cx + r * 0.45)), fill='none', stroke=INK,
                 stroke_width=2.6, stroke_linecap='round', stroke_linejoin='round'))


def _infinite(label):
    def paint(s):
        heart = icons.heart(s, CX - 8, CY - 2, 38)
        inf = g([path(INFINITY, fill='none', stroke=dark('#ff3d5a', 0.55), stroke_width=0.24, stroke_linejoin='round'),
                 path(INFINITY, fill='none', stroke='#ffffff', stroke_width=0.12, stroke_linejoin='round')],
                tf='translate(%s %s) scale(30)' % (f(CX - 8), f(CY - 6)))
        lead = 14
        w = _badge_width(label, lead)
        bx = CX + 60 - w / 2.0
        return heart + inf + _badge(bx, CY + 30, label, lead=lead) + _clock(bx - w / 2.0 + 6, CY + 30, 13)
    return paint


def _clover_coin(s):
    gr = s.rad([(0, '#c8f5a8'), (0.6, '#5fcf3a'), (1, '#2f8a1f')], CX - 12, CY - 14, 52)
    leaf = 'M0,0 C-0.45,-0.2 -0.5,-0.75 -0.2,-0.85 C-0.05,-0.9 0,-0.75 0,-0.6 C0,-0.75 0.05,-0.9 0.2,-0.85 C0.5,-0.75 0.45,-0.2 0,0 Z'
    leaves = ''.join(g(path(leaf, fill='#ffffff', stroke=dark('#46c93a', 0.45), stroke_width=0.07, stroke_linejoin='round'),
                       tf='rotate(%d)' % a) for a in (0, 90, 180, 270))
    return (circle(CX, CY + 4, 42, fill='#1f6a14') +
            circle(CX, CY, 42, fill=gr, stroke=INK, stroke_width=3) +
            circle(CX, CY, 32, fill='none', stroke=light('#46c93a', 0.4), stroke_width=3) +
            g(leaves + path('M0,0 C0.1,0.3 0.25,0.5 0.45,0.6', fill='none', stroke=dark('#46c93a', 0.45),
                            stroke_width=0.09, stroke_linecap='round'), tf='translate(%s %s) scale(28)' % (f(CX), f(CY))) +
            ellipse(CX - 18, CY - 24, 11, 6, rot=-35, fill='#ffffff', opacity=0.7))


DROP = 'M0,-1.05 C0.32,-0.58 0.78,-0.12 0.78,0.3 A0.78,0.74 0 1 1 -0.78,0.3 C-0.78,-0.12 -0.32,-0.58 0,-1.05 Z'


def _drop(s, cx, cy, sc):
    gr = s.lin([(0, '#bfeaff'), (0.5, '#3fb2ff'), (1, '#1f6ad0')], 0, -1, 0, 1)
    return g([path(DROP, fill=gr, stroke=dark('#1f6ad0', 0.4), stroke_width=0.08, stroke_linejoin='round'),
              ellipse(-0.28, 0.05, 0.14, 0.3, rot=20, fill='#ffffff', opacity=0.75)],
             tf='translate(%s %s) scale(%s)' % (f(cx), f(cy), f(sc)))


def _water(s):
    return _drop(s, CX - 4, CY + 2, 42) + _drop(s, CX + 34, CY + 26, 14) + _drop(s, CX - 38, CY + 30, 10)


def _sack(s, cx, cy, sc):
    """A fertiliser sack with a sprout on a round label."""
    body = s.lin([(0, '#f3dca8'), (1, '#c99a58')], 0, -1, 0, 1)
    parts = [path('M-0.62,-0.55 C-0.9,-0.1 -0.92,0.6 -0.7,0.95 H0.7 C0.92,0.6 0.9,-0.1 0.62,-0.55 Z', fill=body,
                  stroke=INK, stroke_width=0.07, stroke_linejoin='round'),
             path('M-0.55,-0.55 L-0.42,-0.95 L-0.15,-0.72 L0,-0.98 L0.15,-0.72 L0.42,-0.95 L0.55,-0.55 Z', fill='#e6c68a',
                  stroke=INK, stroke_width=0.07, stroke_linejoin='round'),
             rect(-0.64, -0.62, 1.28, 0.16, 0.08, fill='#b06a3a', stroke=INK, stroke_width=0.06),
             circle(0, 0.25, 0.42, fill='#fff7e8', stroke=dark('#c99a58', 0.3), stroke_width=0.06)]
    out = g(parts, tf='translate(%s %s) scale(%s)' % (f(cx), f(cy), f(sc)))
    return out + icons.leafsprig(s, cx, cy + 0.22 * sc, 0.34 * sc)


def _fertiliser(s):
    return _sack(s, CX, CY + 2, 44) + _sparkle(CX + 36, CY - 32, 7)


def _double_fertiliser(s):
    return _sack(s, CX - 14, CY + 2, 40) + _clock(CX + 30, CY + 24, 14) + _badge(CX + 34, CY - 26, 'x2', col='#ff8ad0')


PAINTERS = {1: _lives, 2: _gold, 3: _diamonds, 10: _infinite('1h'), 11: _infinite('30m'), 12: _infinite('2h'),
            13: _clover_coin, 14: _water, 15: _fertiliser, 16: _double_fertiliser}


def icon(code):
    """The 138 x 114 picture of a reward code."""
    if code in BOOSTER_OF_CODE:
        b = ui.booster(BOOSTER_OF_CODE[code])
        s = Svg(W, H)
        s.defs.extend(b.defs)
        s.n = b.n
        s.add(g(b.body, tf='translate(%s %s)' % (f((W - b.w) / 2.0), f((H - b.h) / 2.0))))
        return s
    s = Svg(W, H)
    s.add(PAINTERS[code](s))
    return s


def big(code):
    """The same picture on the 208 x 184 box."""
    small = icon(code)
    k = BIG_W / float(W)
    s = Svg(BIG_W, BIG_H)
    s.defs.extend(small.defs)
    s.add(g(small.body, tf='translate(0 %s) scale(%s)' % (f((BIG_H - H * k) / 2.0), f(k))))
    return s


def build(out):
    for code in range(1, 18):
        out('Img/SigninUI/signin_icon_%d' % code, icon(code), 'reward code %d: %s' % (code, NAMES[code]))
        out('Img/SigninUI/Max_signin_icon_%d' % code, big(code), 'reward code %d, large (level rewards)' % code)
