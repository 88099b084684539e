"""The lottery wheel's pictures (Img/zhuanpan/): the turning disc of eight segments, its rim with
lights, the pointer, the spin button, the won mark and the map icon."""
import math
from .svg import Svg, circle, ellipse, rect, path, g, poly, star_pts, light, dark, f
from .style import INK, GOLD
from . import icons

DISC = 580      # the disc's picture; segment 1 is centred at the top, the others clockwise
RIM = 660
SEGMENTS = 8
# Alternating segment colours, light enough for the prize icons and their dark labels.
SEG_COLOURS = ['#fff3c4', '#ffd6e8', '#d9f1ff', '#e3f7c8']


def _wedge(cx, cy, r, a0, a1):
    """A pie wedge from angle a0 to a1 (degrees, 0 at the top, clockwise)."""
    def pt(a):
        t = math.radians(a - 90)
        return cx + r * math.cos(t), cy + r * math.sin(t)
    x0, y0 = pt(a0)
    x1, y1 = pt(a1)
    return 'M%s,%s L%s,%s A%s,%s 0 0 1 %s,%s Z' % (f(cx), f(cy), f(x0), f(y0), f(r), f(r), f(x1), f(y1))


def disc():
    s = Svg(DISC, DISC)
    c = DISC / 2.0
    r = c - 4
    half = 180.0 / SEGMENTS
    for k in range(SEGMENTS):
        col = SEG_COLOURS[k % len(SEG_COLOURS)]
        gr = s.rad([(0, '#ffffff'), (0.55, light(col, 0.2)), (1, col)], c, c, r)
        s.add(path(_wedge(c, c, r, k * 45 - half, k * 45 + half), fill=gr))
    for k in range(SEGMENTS):
        a = math.radians(k * 45 + half - 90)
        s.add(path('M%s,%s L%s,%s' % (f(c), f(c), f(c + r * math.cos(a)), f(c + r * math.sin(a))),
                   stroke='#e0a020', stroke_width=5, stroke_linecap='round'))
        s.add(path('M%s,%s L%s,%s' % (f(c), f(c), f(c + r * math.cos(a)), f(c + r * math.sin(a))),
                   stroke='#ffe27a', stroke_width=2))
    s.add(circle(c, c, r, fill='none', stroke='#e0a020', stroke_width=6))
    s.add(circle(c, c, 100, fill='#7a54d0', stroke=INK, stroke_width=3))
    s.add(circle(c, c, 92, fill='none', stroke='#a98af0', stroke_width=3))
    return s


def rim():
    s = Svg(RIM, RIM)
    c = RIM / 2.0
    s.add(circle(c, c + 8, c - 4, fill='#000000', opacity=0.25))
    gr = s.rad([(0, '#a98af0'), (0.88, '#7a54d0'), (1, '#4a2e90')], c, c - 20, c)
    s.add(circle(c, c, c - 6, fill=gr, stroke=INK, stroke_width=4))
    s.add(circle(c, c, DISC / 2.0 + 2, fill='#3c2a68', stroke=INK, stroke_width=3))
    for k in range(16):
        a = math.radians(k * 22.5 - 90 + 11.25)
        x, y = c + (c - 26) * math.cos(a), c + (c - 26) * math.sin(a)
        lit = k % 2 == 0
        bulb = s.rad([(0, '#ffffff'), (0.5, '#fff2a0' if lit else '#ffd0f0'), (1, '#ffb21e' if lit else '#ff6ab8')], x - 3, y - 3, 12)
        s.add(circle(x, y, 12, fill='#ffffff', opacity=0.35))
        s.add(circle(x, y, 8.5, fill=bulb, stroke=dark('#ffb21e', 0.4), stroke_width=1.6))
    return s


def pointer():
    """The pointer at the top of the wheel, pointing down at the winning segment, 84 x 116."""
    s = Svg(84, 116)
    s.add(path('M42,112 L12,46 A32,32 0 1 1 72,46 Z', fill='#000000', opacity=0.22, transform='translate(2 4)'))
    gr = s.lin([(0, '#ff7a7a'), (1, '#c81028')], 0, 8, 0, 112)
    s.add(path('M42,110 L12,46 A32,32 0 1 1 72,46 Z', fill=gr, stroke=INK, stroke_width=3.4, stroke_linejoin='round'))
    s.add(circle(42, 38, 14, fill=GOLD, stroke=INK, stroke_width=2.6))
    s.add(ellipse(30, 22, 10, 5, rot=-30, fill='#ffffff', opacity=0.55))
    return s


def go_button():
    """The spin button in the wheel's hub; its caption is a label, 190 x 190."""
    s = Svg(190, 190)
    c = 95
    s.add(circle(c, c + 6, 86, fill='#000000', opacity=0.25))
    s.add(circle(c, c + 5, 86, fill=dark('#ff9a1f', 0.45), stroke=INK, stroke_width=3))
    gr = s.rad([(0, '#fff0a0'), (0.55, '#ffb21e'), (1, '#e07010')], c - 20, c - 30, 110)
    s.add(circle(c, c, 86, fill=gr, stroke=INK, stroke_width=3))
    s.add(circle(c, c, 74, fill='none', stroke='#fff6d0', stroke_width=3, opacity=0.7))
    s.add(ellipse(c - 22, c - 48, 36, 14, rot=-15, fill='#ffffff', opacity=0.45))
    return s


def won_mark():
    """Covers a won segment's prize: a dim disc with a check, 128 x 128."""
    s = Svg(128, 128)
    s.add(circle(64, 64, 60, fill='#3c2a68', opacity=0.55))
    s.add(circle(64, 64, 60, fill='none', stroke='#ffffff', stroke_width=3, opacity=0.7))
    s.add(icons.check(s, 64, 66, 40))
    return s


def map_icon():
    """The map's wheel button: a small wheel with its pointer, 128 x 128."""
    s = Svg(128, 128)
    c = 64
    s.add(circle(c, c + 6, 54, fill='#000000', opacity=0.22))
    s.add(circle(c, c + 2, 54, fill='#7a54d0', stroke=INK, stroke_width=3))
    half = 22.5
    for k in range(SEGMENTS):
        s.add(path(_wedge(c, c + 2, 44, k * 45 - half, k * 45 + half), fill=['#ffd23a', '#ff6ab8', '#3fd0ff', '#6fe05a'][k % 4],
                   stroke='#ffffff', stroke_width=1.5))
    s.add(circle(c, c + 2, 14, fill=GOLD, stroke=INK, stroke_width=2.6))
    s.add(path('M64,30 L52,6 H76 Z', fill='#f0454a', stroke=INK, stroke_width=2.6, stroke_linejoin='round'))
    s.add(ellipse(46, 30, 12, 5, rot=-35, fill='#ffffff', opacity=0.5))
    return s


def build(out):
    Z = 'Img/zhuanpan/'
    out(Z + 'wheel', disc(), 'the turning disc: eight segments, segment 1 centred at the top and the others clockwise, 45 degrees each')
    out(Z + 'rim', rim(), 'the wheel rim with its lights, behind the disc')
    out(Z + 'pointer', pointer(), 'the pointer above the wheel, pointing down')
    out(Z + 'go', go_button(), 'the spin button in the hub; its caption is a label')
    out(Z + 'won', won_mark(), 'mark over a won segment')
    out(Z + 'icon', map_icon(), 'map button of the lottery wheel')
