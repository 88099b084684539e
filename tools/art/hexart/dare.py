"""The challenge's pictures (Img/dare/): the map button's trophy, its glow and red dot, the start
window's chain of four levels and the won window's trophy."""
import math
from .svg import Svg, circle, ellipse, rect, path, g, poly, star_pts, light, dark, f, stroke_text
from .style import INK, COLOURS, bubble, gloss

D = 'Img/dare/'
CUP = '#ffc21a'


def _cup(s, cx, top, w, h):
    """A golden trophy: the bowl (w wide, its rim at `top`), handles, stem and a dark plinth,
    h tall in all."""
    k = w / 100.0
    gold = s.lin([(0, '#fff2a0'), (0.45, CUP), (1, '#e0800e')], cx - w / 2, 0, cx + w / 2, 0)
    bowl_h = h * 0.52
    parts = []
    # handles behind the bowl
    for side in (-1, 1):
        hx = cx + side * w * 0.48
        d = 'M%s,%s C%s,%s %s,%s %s,%s' % (
            f(hx), f(top + bowl_h * 0.12), f(hx + side * w * 0.32), f(top + bowl_h * 0.1), f(hx + side * w * 0.3),
            f(top + bowl_h * 0.72), f(cx + side * w * 0.26), f(top + bowl_h * 0.8))
        parts.append(path(d, fill='none', stroke=INK, stroke_width=14 * k, stroke_linecap='round'))
        parts.append(path(d, fill='none', stroke=CUP, stroke_width=7 * k, stroke_linecap='round'))
    bowl = 'M%s,%s H%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
        f(cx - w / 2), f(top), f(cx + w / 2), f(cx + w / 2), f(top + bowl_h * 0.7), f(cx + w * 0.2), f(top + bowl_h),
        f(cx), f(top + bowl_h), f(cx - w * 0.2), f(top + bowl_h), f(cx - w / 2), f(top + bowl_h * 0.7), f(cx - w / 2),
        f(top))
    parts.append(path(bowl, fill=gold, stroke=INK, stroke_width=4 * k, stroke_linejoin='round'))
    parts.append(ellipse(cx, top, w / 2, w * 0.09, fill=dark(CUP, 0.25), stroke=INK, stroke_width=3 * k))
    # the stem and the plinth
    stem_top, stem_bot = top + bowl_h, top + h * 0.76
    parts.append(path(poly([(cx - w * 0.07, stem_top), (cx + w * 0.07, stem_top), (cx + w * 0.16, stem_bot),
                            (cx - w * 0.16, stem_bot)]), fill=gold, stroke=INK, stroke_width=3.5 * k,
                      stroke_linejoin='round'))
    parts.append(rect(cx - w * 0.34, stem_bot, w * 0.68, h * 0.24, 6 * k, fill='#7a4ab8', stroke=INK, stroke_width=4 * k))
    parts.append(rect(cx - w * 0.22, stem_bot + h * 0.07, w * 0.44, h * 0.1, 3 * k, fill='#ffe37a', opacity=0.9))
    # the star on the bowl and the shine
    parts.append(path(poly(star_pts(cx, top + bowl_h * 0.46, w * 0.2, w * 0.085)), fill='#fff6c8',
                      stroke=dark(CUP, 0.45), stroke_width=2.4 * k, stroke_linejoin='round'))
    parts.append(ellipse(cx - w * 0.27, top + bowl_h * 0.36, w * 0.06, bowl_h * 0.26, rot=12, fill='#ffffff',
                         opacity=0.6))
    return ''.join(parts)


def icon_challenge():
    """The map's challenge button: a trophy between two level bubbles, 96 x 96."""
    s = Svg(96, 96)
    for cid, cx, cy, r in ((3, 18, 70, 14), (1, 78, 70, 14)):
        s.add(bubble(s, cx, cy, r, COLOURS[cid]['base']))
        s.add(gloss(s, cx, cy, r))
    s.add(_cup(s, 48, 16, 54, 74))
    return s


def glow():
    """The button's glow: a soft gold sunburst, 180 x 180 (the button sits in its middle)."""
    size, n = 180, 12
    s = Svg(size, size)
    c = size / 2.0
    fade = s.rad([(0, '#fff8c0', 0.95), (0.5, '#ffd84a', 0.55), (1, '#ffb020', 0)], c, c, c)
    parts = []
    for k in range(n):
        a0 = math.radians(k * 360.0 / n)
        a1 = a0 + math.radians(360.0 / n / 2)
        parts.append(poly([(c, c), (c + c * math.cos(a0), c + c * math.sin(a0)), (c + c * math.cos(a1), c + c * math.sin(a1))]))
    s.add(path(' '.join(parts), fill=fade))
    s.add(circle(c, c, c * 0.62, fill=s.rad([(0, '#fff6b0', 0.85), (1, '#ffd23a', 0)], c, c, c * 0.62)))
    return s


def dot():
    """The red dot of a button that has something for the player, 40 x 40."""
    s = Svg(40, 40)
    s.add(circle(20, 21, 17, fill='#000000', opacity=0.2))
    gr = s.rad([(0, '#ff9a8a'), (0.6, '#f0322e'), (1, '#b0121a')], 15, 13, 20)
    s.add(circle(20, 19, 16, fill=gr, stroke='#ffffff', stroke_width=3.5))
    s.add(ellipse(14, 13, 5, 3, rot=-35, fill='#ffffff', opacity=0.8))
    return s


def chain():
    """The start window's picture: four level bubbles numbered 1 to 4 along a winding path that
    ends at a trophy, 520 x 200."""
    s = Svg(520, 200)
    pts = [(54, 136), (160, 88), (266, 134), (372, 86)]
    route = 'M%s,%s C%s,%s %s,%s %s,%s S%s,%s %s,%s S%s,%s %s,%s S%s,%s %s,%s' % (
        f(pts[0][0]), f(pts[0][1]), f(100), f(84), f(120), f(88), f(pts[1][0]), f(pts[1][1]), f(220), f(140),
        f(pts[2][0]), f(pts[2][1]), f(330), f(82), f(pts[3][0]), f(pts[3][1]), f(440), f(96), f(462), f(118))
    s.add(path(route, fill='none', stroke='#ffffff', stroke_width=16, stroke_linecap='round', opacity=0.75))
    s.add(path(route, fill='none', stroke='#9b7ad8', stroke_width=6, stroke_linecap='round',
               stroke_dasharray='2 14'))
    s.add(ellipse(462, 186, 52, 9, fill='#000000', opacity=0.16))
    s.add(_cup(s, 462, 74, 70, 112))
    for n, ((cx, cy), cid) in enumerate(zip(pts, (1, 2, 3, 4)), start=1):
        s.add(ellipse(cx, cy + 44, 30, 6, fill='#000000', opacity=0.14))
        s.add(bubble(s, cx, cy, 38, COLOURS[cid]['base']))
        s.add(gloss(s, cx, cy, 38))
        s.add(stroke_text(str(n), cx, cy - 20, 40, [(INK, 14, 3), ('#ffffff', 8, 0)], gap=2.0))
    return s


def trophy():
    """The won window's trophy with a ribbon of four stars, 260 x 260."""
    s = Svg(260, 260)
    s.add(ellipse(130, 244, 84, 12, fill='#000000', opacity=0.18))
    s.add(_cup(s, 130, 34, 150, 214))
    for k in range(4):
        x = 130 + (k - 1.5) * 34
        y = 22 - (4 if k in (1, 2) else 0)
        s.add(path(poly(star_pts(x, y, 15, 6.5)), fill='#fff2a0', stroke=dark(CUP, 0.5), stroke_width=2.4,
                   stroke_linejoin='round'))
    return s


def build(out):
    out(D + 'icon_challenge', icon_challenge(), 'the map\'s challenge button: a trophy between two bubbles')
    out(D + 'glow', glow(), 'the challenge button\'s glow while a chain is left today (fx_bglight)')
    out(D + 'dot', dot(), 'the challenge button\'s red dot (Dian)')
    out(D + 'chain', chain(), 'the start window: four numbered levels on a path to the trophy')
    out(D + 'trophy', trophy(), 'the won window: the trophy of a chain won to its end')
