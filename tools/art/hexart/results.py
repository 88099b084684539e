"""Result screens: Img/result/ (win and lose panels and windows, the out-of-shots offer)."""
import math
from .svg import Svg, circle, ellipse, rect, path, g, poly, star_pts, light, dark, f, stroke_text
from .style import INK, COLOURS, bubble, gloss
from . import icons


def rays(size=320, n=14):
    """Soft sunburst behind the win stars; white-gold, fading out to the edge (tintable)."""
    s = Svg(size, size)
    c = size / 2.0
    fade = s.rad([(0, '#ffffff', 0.95), (0.55, '#fff3b0', 0.55), (1, '#ffe27a', 0)], c, c, c)
    parts = []
    for k in range(n):
        a0 = math.radians(k * 360.0 / n)
        a1 = a0 + math.radians(360.0 / n / 2)
        parts.append(poly([(c, c), (c + c * math.cos(a0), c + c * math.sin(a0)), (c + c * math.cos(a1), c + c * math.sin(a1))]))
    s.add(path(' '.join(parts), fill=fade))
    s.add(circle(c, c, c * 0.34, fill=s.rad([(0, '#ffffff', 0.8), (1, '#ffffff', 0)], c, c, c * 0.34)))
    return s


def big_star(full):
    s = Svg(160, 160)
    if full:
        s.add(circle(80, 82, 74, fill=s.rad([(0, '#fff6b0', 0.55), (1, '#ffd23a', 0)], 80, 82, 74)))
    s.add(icons.star(s, 80, 84, 66, full))
    return s


def shots_plus5():
    """The offer's badge: two shot bubbles and a big "+5"."""
    s = Svg(200, 180)
    s.add(ellipse(100, 162, 70, 12, fill='#000000', opacity=0.18))
    for cid, cx, cy, r in ((3, 62, 104, 40), (1, 128, 92, 48)):
        c = COLOURS[cid]
        s.add(bubble(s, cx, cy, r, c['base']))
        s.add(gloss(s, cx, cy, r))
    s.add(stroke_text('+5', 112, 70, 62, [(INK, 22, 3), ('#ffffff', 12, 0)], gap=2.4))
    return s


def icon_video(size=64):
    """Rewarded video: a film screen with a play triangle."""
    s = Svg(size, size)
    k = size / 64.0
    gr = s.lin([(0, '#ffe36b'), (1, '#ff9f1a')], 0, 10 * k, 0, 54 * k)
    s.add(rect(5 * k, 12 * k, 54 * k, 40 * k, 9 * k, fill=gr, stroke=INK, stroke_width=3 * k))
    s.add(rect(11 * k, 18 * k, 42 * k, 28 * k, 5 * k, fill='#3c2a68'))
    s.add(path(poly([(27 * k, 24 * k), (41 * k, 32 * k), (27 * k, 40 * k)]), fill='#ffffff', stroke=INK,
               stroke_width=1.6 * k, stroke_linejoin='round'))
    s.add(rect(10 * k, 14 * k, 30 * k, 4 * k, 2 * k, fill='#ffffff', opacity=0.45))
    return s


def build(out):
    R = 'Img/result/'
    out(R + 'rays', rays(), 'sunburst behind the win stars and the complete banner (rotate it; tintable)')
    out(R + 'star_full', big_star(True), 'result star, earned (win and lose panels, win window)')
    out(R + 'star_empty', big_star(False), 'result star, not earned')
    out(R + 'shots_plus5', shots_plus5(), 'out-of-shots offer badge: two shot bubbles and "+5"')
    out(R + 'icon_video', icon_video(), 'rewarded-video button icon: a screen with a play triangle')
