"""The loading scene: background, the hexpop logo, the progress bar."""
import math
import random
from .svg import Svg, circle, ellipse, rect, path, g, poly, star_pts, light, dark, f, stroke_text, GLYPHS
from .style import COLOURS, INK, bubble, gloss, symbol


def background():
    s = Svg(720, 1280)
    sky = s.lin([(0, '#6fc3f0'), (0.5, '#a8dcf6'), (1, '#ffd8ec')], 0, 0, 0, 1280)
    s.add(rect(0, 0, 720, 1280, 0, fill=sky))
    for k in range(16):
        a = k * 22.5
        s.add(path('M360,520 L%s,%s L%s,%s Z' % (f(360 + 1400 * math.cos(math.radians(a - 4))), f(520 + 1400 * math.sin(math.radians(a - 4))),
                                                 f(360 + 1400 * math.cos(math.radians(a + 4))), f(520 + 1400 * math.sin(math.radians(a + 4)))),
                   fill='#ffffff', opacity=0.09))
    halo = s.rad([(0, '#ffffff', 0.6), (1, '#ffffff', 0)], 360, 520, 420)
    s.add(circle(360, 520, 420, fill=halo))
    rnd = random.Random(11)
    for _ in range(22):
        cid = rnd.randint(1, 5)
        x, y, r = rnd.uniform(20, 700), rnd.uniform(40, 1240), rnd.uniform(12, 40)
        if 120 < y < 900 and 80 < x < 640:
            continue
        s.add(g(bubble(s, x, y, r, COLOURS[cid]['base'], shadow=False) + gloss(s, x, y, r), opacity=0.55))
    hills = s.lin([(0, '#9ad88a'), (1, '#5fb85a')], 0, 1080, 0, 1280)
    s.add(path('M0,1120 C150,1060 300,1090 400,1110 C520,1135 620,1080 720,1090 V1280 H0 Z', fill=hills))
    return s


def logo():
    s = Svg(600, 380)
    # bubbles around the word
    rnd = random.Random(5)
    ring = [(62, 58, 30, 1), (540, 56, 36, 3), (548, 320, 30, 4), (58, 318, 26, 2), (300, 42, 20, 5), (170, 336, 18, 3),
            (430, 342, 22, 1), (404, 44, 14, 2), (190, 40, 13, 4), (300, 350, 12, 5)]
    for x, y, r, cid in ring:
        s.add(bubble(s, x, y, r, COLOURS[cid]['base']))
        s.add(symbol(COLOURS[cid]['sym'], x, y + 1, r * 0.48, COLOURS[cid]['base']))
        s.add(gloss(s, x, y, r))
    word = 'hexpop'
    cols = [COLOURS[k]['base'] for k in (1, 2, 3, 4, 5, 1)]
    sc = 7.4
    gap = 3.2
    widths = [GLYPHS[ch][0] for ch in word]
    total = sum(widths) + gap * (len(word) - 1)
    x = 300 - total * sc / 2
    top = 118
    for k, ch in enumerate(word):
        col = cols[k]
        if ch == 'o':
            cx, cy = x + 4 * sc, top + 8 * sc
            s.add(bubble(s, cx, cy, 5.6 * sc, col))
            s.add(symbol('moon', cx, cy + 2, 2.6 * sc, col))
            s.add(gloss(s, cx, cy, 5.6 * sc))
        else:
            layers = [('#000000', 5.4 * sc, 6), (INK, 5.0 * sc, 0), ('#ffffff', 4.0 * sc, 0), (col, 3.0 * sc, 0),
                      (light(col, 0.55), 0.9 * sc, -0.9 * sc)]
            mark = stroke_text(ch, x, top, 12 * sc, layers, anchor='start')
            s.add(mark.replace('stroke="#000000"', 'stroke="#000000" stroke-opacity="0.25"', 1))
        x += (widths[k] + gap) * sc
    return s


def bar_bg():
    s = Svg(500, 60)
    s.add(rect(4, 8, 492, 48, 24, fill='#000000', opacity=0.25))
    s.add(rect(4, 4, 492, 48, 24, fill='#ffffff', stroke=INK, stroke_width=3))
    s.add(rect(10, 10, 480, 36, 18, fill='#d8d0ee'))
    return s


def bar_fill():
    s = Svg(480, 36)
    gr = s.lin([(0, '#b8ff7a'), (0.5, '#46c93a'), (1, '#229a2a')], 0, 0, 0, 36)
    s.add(rect(0, 0, 480, 36, 18, fill=gr))
    s.add(rect(10, 4, 460, 10, 5, fill='#ffffff', opacity=0.55))
    for k in range(16):
        s.add(path('M%s,36 L%s,0' % (f(k * 32), f(k * 32 + 16)), stroke='#ffffff', stroke_width=9, opacity=0.15))
    return s


def bar_bubble():
    """Bubble riding on the tip of the progress bar."""
    s = Svg(64, 64)
    s.add(bubble(s, 32, 32, 28, COLOURS[3]['base']))
    s.add(symbol('drop', 32, 33, 13, COLOURS[3]['base']))
    s.add(gloss(s, 32, 32, 28))
    return s


def build(out):
    L = 'Img/loading/'
    out(L + 'bg', background(), 'loading scene background')
    out(L + 'logo', logo(), 'hexpop logo: bubble letters, the "o" is a bubble, bubbles around the word')
    out(L + 'bar_bg', bar_bg(), 'progress bar frame; the fill sits at (10, 10)')
    out(L + 'bar_fill', bar_fill(), 'progress bar fill, horizontal fill amount')
    out(L + 'bar_bubble', bar_bubble(), 'bubble riding on the tip of the progress fill')
