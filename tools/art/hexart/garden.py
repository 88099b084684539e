"""The flower garden's pictures (Img/hua/): the garden, the pot, six flowers at their four stages,
their portraits, the seed, the snail, the reward bubble, the gauges, the fortune cards, the
flower coin and the garden's icons."""
import math
from .svg import Svg, circle, ellipse, rect, path, g, poly, star_pts, light, dark, mix, f
from .style import INK, bubble, gloss
from . import chars, icons

H = 'Img/hua/'

# The six flowers: petal colour, centre colour, petal count, petal shape, leaf colour.
FLOWERS = {
    1: dict(name='lily of the valley', petal='#fbfbff', centre='#f2f0c8', n=5, shape='bells', leaf='#4fb84a'),
    2: dict(name='tulip', petal='#f0364a', centre='#ffd23a', n=3, shape='cup', leaf='#58c24a'),
    3: dict(name='sunflower', petal='#ffc81e', centre='#7a4a1e', n=14, shape='ray', leaf='#5cb83a'),
    4: dict(name='rose', petal='#ff5a8a', centre='#c8204e', n=8, shape='rose', leaf='#3f9f3a'),
    5: dict(name='lotus', petal='#ffa6cf', centre='#ffe07a', n=8, shape='pointed', leaf='#46b07a'),
    6: dict(name='peony', petal='#c2308f', centre='#ffd86a', n=10, shape='ruffle', leaf='#4aa84a'),
}

FW, FH = 320, 400  # flower pictures; the stem rises from the bottom centre


def _leaf(cx, cy, length, angle, col, width=0.42):
    """A leaf from (cx, cy) pointing at `angle` degrees (0 = right, -90 = up)."""
    d = 'M0,0 C%s,%s %s,%s %s,0 C%s,%s %s,%s 0,0 Z' % (
        f(length * 0.3), f(-length * width), f(length * 0.8), f(-length * width * 0.8), f(length),
        f(length * 0.8), f(length * width * 0.8), f(length * 0.3), f(length * width))
    vein = 'M0,0 L%s,0' % f(length * 0.85)
    tf = 'translate(%s %s) rotate(%s)' % (f(cx), f(cy), f(angle))
    return g([path(d, fill=col, stroke=INK, stroke_width=3, stroke_linejoin='round'),
              path(vein, fill='none', stroke=dark(col, 0.3), stroke_width=2, stroke_linecap='round'),
              path('M%s,%s C%s,%s %s,%s %s,%s' % (f(length * 0.2), f(-length * 0.12), f(length * 0.4), f(-length * 0.26),
                                                  f(length * 0.6), f(-length * 0.24), f(length * 0.75), f(-length * 0.12)),
                   fill='none', stroke=light(col, 0.45), stroke_width=2.2, stroke_linecap='round', opacity=0.8)], tf=tf)


def _stem(s, top, col, bend=0):
    """The stem from the bottom centre up to `top` (y), bending sideways by `bend` px."""
    x0, y0 = FW / 2.0, FH - 4
    d = 'M%s,%s C%s,%s %s,%s %s,%s' % (f(x0), f(y0), f(x0 + bend), f(y0 - (y0 - top) * 0.4), f(x0 - bend * 0.6),
                                       f(top + (y0 - top) * 0.35), f(x0 + bend * 0.3), f(top))
    return (path(d, fill='none', stroke=INK, stroke_width=14, stroke_linecap='round') +
            path(d, fill='none', stroke=col, stroke_width=8, stroke_linecap='round') +
            path(d, fill='none', stroke=light(col, 0.4), stroke_width=2.5, stroke_linecap='round', opacity=0.6))


def _petal(shape, length, width):
    """One petal pointing up from the origin (y negative), in px."""
    if shape == 'pointed':
        return 'M0,0 C%s,%s %s,%s 0,%s C%s,%s %s,%s 0,0 Z' % (
            f(width), f(-length * 0.3), f(width * 0.5), f(-length * 0.8), f(-length), f(-width * 0.5), f(-length * 0.8),
            f(-width), f(-length * 0.3))
    if shape == 'ray':
        return 'M0,0 C%s,%s %s,%s 0,%s C%s,%s %s,%s 0,0 Z' % (
            f(width * 0.7), f(-length * 0.25), f(width * 0.45), f(-length * 0.85), f(-length), f(-width * 0.45),
            f(-length * 0.85), f(-width * 0.7), f(-length * 0.25))
    if shape == 'ruffle':
        return 'M0,0 C%s,%s %s,%s %s,%s Q%s,%s %s,%s Q0,%s %s,%s Q%s,%s %s,%s C%s,%s %s,%s 0,0 Z' % (
            f(width * 1.1), f(-length * 0.2), f(width * 1.1), f(-length * 0.7), f(width * 0.6), f(-length * 0.92),
            f(width * 0.4), f(-length * 1.05), f(width * 0.15), f(-length * 0.92), f(-length * 1.06), f(-width * 0.15),
            f(-length * 0.92), f(-width * 0.4), f(-length * 1.05), f(-width * 0.6), f(-length * 0.92), f(-width * 1.1),
            f(-length * 0.7), f(-width * 1.1), f(-length * 0.2))
    # round petals (rose, default)
    return 'M0,0 C%s,%s %s,%s 0,%s C%s,%s %s,%s 0,0 Z' % (
        f(width * 1.2), f(-length * 0.2), f(width * 1.0), f(-length * 1.05), f(-length), f(-width * 1.0), f(-length * 1.05),
        f(-width * 1.2), f(-length * 0.2))


def _bloom(s, cx, cy, r, spec, openness):
    """A flower head of radius r; openness 0 (closed bud) .. 1 (full bloom)."""
    col, centre, n, shape = spec['petal'], spec['centre'], spec['n'], spec['shape']
    parts = []
    if shape == 'bells':
        # lily of the valley: white bells hanging along an arched stalk
        stalk = 'M%s,%s C%s,%s %s,%s %s,%s' % (f(cx - r * 0.2), f(cy + r * 0.6), f(cx - r * 0.1), f(cy - r * 0.6),
                                               f(cx + r * 0.7), f(cy - r * 0.7), f(cx + r * 1.1), f(cy - r * 0.1))
        parts.append(path(stalk, fill='none', stroke=INK, stroke_width=8, stroke_linecap='round'))
        parts.append(path(stalk, fill='none', stroke=spec['leaf'], stroke_width=4, stroke_linecap='round'))
        count = max(1, int(round(1 + openness * 4)))
        for k in range(count):
            t = (k + 1) / float(count + 1)
            bx = cx - r * 0.15 + t * r * 1.35
            by = cy - r * 0.62 + (t - 0.45) ** 2 * r * 1.6 + r * 0.3
            br = r * (0.16 + 0.08 * openness) * (1.1 - 0.3 * t)
            pts = [(-0.3, -1), (-1, -0.9), (-1, 0.2), (-1.05, 0.75), (-0.5, 1.05), (0, 0.8), (0.5, 1.05), (1.05, 0.75),
                   (1, 0.2), (1, -0.9), (0.3, -1)]
            q = [(bx + x * br, by + y * br) for x, y in pts]
            bell = 'M%s,%s C%s,%s %s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s C%s,%s %s,%s %s,%s Z' % tuple(
                f(v) for pt in q for v in pt)
            gr = s.rad([(0, '#ffffff'), (1, mix(col, '#c8d8ef', 0.35))], bx - br * 0.3, by - br * 0.4, br * 1.6)
            parts.append(path(bell, fill=gr, stroke=INK, stroke_width=3, stroke_linejoin='round'))
        return ''.join(parts)
    if shape == 'cup':
        # tulip: three big petals closing over each other
        w = r * (0.55 + 0.35 * openness)
        hgt = r * 1.25
        gr = s.lin([(0, light(col, 0.35)), (1, dark(col, 0.25))], 0, cy - hgt, 0, cy + r * 0.4)
        for dx, k in ((-w * 0.55, 0.9), (w * 0.55, 0.9), (0, 1.0)):
            p = 'M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
                f(cx + dx), f(cy + r * 0.45), f(cx + dx - w * k), f(cy + r * 0.3), f(cx + dx - w * 0.8 * k),
                f(cy - hgt * 0.9), f(cx + dx), f(cy - hgt), f(cx + dx + w * 0.8 * k), f(cy - hgt * 0.9),
                f(cx + dx + w * k), f(cy + r * 0.3), f(cx + dx), f(cy + r * 0.45))
            parts.append(path(p, fill=gr, stroke=INK, stroke_width=3.4, stroke_linejoin='round'))
        parts.append(ellipse(cx - w * 0.35, cy - hgt * 0.45, w * 0.12, hgt * 0.28, rot=10, fill='#ffffff', opacity=0.45))
        return ''.join(parts)
    # petals around a centre
    spread = 0.35 + 0.65 * openness
    length = r * (0.55 + 0.45 * openness)
    width = r * (0.22 if shape == 'ray' else 0.32)
    rings = [(0, 1.0)] if shape not in ('rose', 'ruffle', 'pointed') else [(0, 1.0), (math.pi / n, 0.72)]
    if shape == 'rose':
        rings.append((0.3, 0.45))
    petals_g = s.rad([(0, light(col, 0.5)), (0.7, col), (1, dark(col, 0.12))], cx, cy, r * 1.1)
    for ring, (offset, k) in enumerate(rings):
        for i in range(n):
            a = -90 + math.degrees(offset) + (i - (n - 1) / 2.0) * (360.0 / n) * spread
            if spread < 1 and abs(a + 90) > 100:
                continue
            parts.append(path(_petal(shape, length * k, width * k), fill=petals_g if ring == 0 else light(col, 0.12 * ring),
                              stroke=INK, stroke_width=2.8, stroke_linejoin='round',
                              transform='translate(%s %s) rotate(%s)' % (f(cx), f(cy), f(a + 90))))
    cr = r * (0.3 if shape == 'ray' else 0.2) * (0.6 + 0.4 * openness)
    cg = s.rad([(0, light(centre, 0.35)), (1, dark(centre, 0.3))], cx - cr * 0.3, cy - cr * 0.3, cr * 1.4)
    parts.append(circle(cx, cy, cr, fill=cg, stroke=INK, stroke_width=2.6))
    if shape == 'ray':
        for i in range(12):
            a = i * 2.4
            rr = cr * 0.65 * math.sqrt((i + 1) / 12.0)
            parts.append(circle(cx + rr * math.cos(a), cy + rr * math.sin(a), 2.2, fill=dark(centre, 0.45)))
    if shape == 'rose':
        parts.append(path('M%s,%s a%s,%s 0 1 1 %s,0' % (f(cx - cr * 0.6), f(cy), f(cr * 0.6), f(cr * 0.5), f(cr * 1.1)),
                          fill='none', stroke=dark(col, 0.45), stroke_width=2.4, stroke_linecap='round'))
    return ''.join(parts)


def flower(fid, stage):
    """Flower `fid` at growth stage 0 (sprout) .. 3 (full bloom), 320 x 400."""
    spec = FLOWERS[fid]
    s = Svg(FW, FH)
    leaf = spec['leaf']
    cx = FW / 2.0
    if stage == 0:
        top = FH - 70
        s.add(_stem(s, top, leaf))
        s.add(_leaf(cx, top + 14, 62, -150, leaf))
        s.add(_leaf(cx, top + 6, 58, -28, leaf))
        s.add(circle(cx, top - 4, 8, fill=light(leaf, 0.3), stroke=INK, stroke_width=3))
        return s
    heights = {1: 190, 2: 270, 3: 320}
    top = FH - heights[stage]
    bend = 14 if stage > 1 else 6
    r = {1: 34, 2: 62, 3: 92}[stage]
    hx, hy = cx + bend * 0.3, top + r * (0.15 if spec['shape'] == 'bells' else 0.6)
    if stage == 3:
        glow = s.rad([(0, '#fff6c0', 0.9), (1, '#fff6c0', 0)], hx, hy, r * 1.6)
        s.add(circle(hx, hy, r * 1.6, fill=glow))
    s.add(_stem(s, top + 20, leaf, bend))
    for k, (y, ang, ln) in enumerate([(FH - 60, -160, 90), (FH - 90, -20, 96), (FH - 150, -150, 74), (FH - 190, -30, 70)]):
        if k >= 2 + stage:
            continue
        s.add(_leaf(cx + (bend if k % 2 else -bend) * 0.2, y, ln * (0.8 + 0.1 * stage), ang, leaf))
    openness = {1: 0.0, 2: 0.55, 3: 1.0}[stage]
    if stage == 1 and spec['shape'] != 'bells':
        # a closed bud: the petal colour peeping out of green sepals
        bx, by = cx + bend * 0.3, top + 6
        s.add(ellipse(bx, by - 14, 18, 28, fill=s.lin([(0, light(spec['petal'], 0.3)), (1, spec['petal'])], 0, by - 40, 0, by),
                      stroke=INK, stroke_width=3))
        for sx in (-1, 1):
            s.add(path('M%s,%s C%s,%s %s,%s %s,%s' % (f(bx), f(by + 10), f(bx + sx * 26), f(by + 4), f(bx + sx * 22),
                                                       f(by - 22), f(bx + sx * 6), f(by - 30)),
                       fill=leaf, stroke=INK, stroke_width=3, stroke_linejoin='round'))
        return s
    s.add(_bloom(s, hx, hy, r, spec, openness))
    if stage == 3:
        for x, y, rr in ((hx - r * 1.1, hy - r * 0.9, 9), (hx + r * 1.15, hy - r * 0.5, 7), (hx + r * 0.6, hy - r * 1.25, 6)):
            s.add(path(poly(star_pts(x, y, rr, rr * 0.35, 4)), fill='#ffffff', stroke=INK, stroke_width=1.2))
    return s


def portrait(fid):
    """The flower's picture on its note: the full bloom in a round frame, 160 x 160."""
    spec = FLOWERS[fid]
    s = Svg(160, 160)
    s.add(circle(80, 82, 74, fill='#000000', opacity=0.18))
    s.add(circle(80, 80, 74, fill=s.rad([(0, '#fffbe8'), (1, '#cfeecb')], 70, 60, 90), stroke=INK, stroke_width=4))
    s.add(_leaf(80, 120, 52, -160, spec['leaf']))
    s.add(_leaf(80, 120, 52, -20, spec['leaf']))
    s.add(_bloom(s, 80, 84 if spec['shape'] != 'bells' else 70, 48, spec, 1.0))
    return s


def background():
    """The garden: sky, hills, a fence and the lawn, 720 x 1280; the middle is left calm for the flower."""
    s = Svg(720, 1280)
    s.add(rect(0, 0, 720, 1280, 0, fill=s.lin([(0, '#7cc8f4'), (0.45, '#c8ecff'), (0.55, '#e6f8ff')], 0, 0, 0, 700)))
    s.add(circle(600, 230, 120, fill=s.rad([(0, '#fff8c8', 0.9), (1, '#fff8c8', 0)], 600, 230, 120)))
    s.add(circle(600, 230, 46, fill='#fff1a0', stroke='#ffd45a', stroke_width=4))
    for x, y, k in ((150, 260, 1.0), (420, 170, 0.7), (560, 380, 0.8)):
        s.add(g([ellipse(0, 0, 70, 30, fill='#ffffff'), ellipse(-45, 8, 45, 24, fill='#ffffff'),
                 ellipse(48, 10, 50, 22, fill='#ffffff'), ellipse(0, 18, 90, 16, fill='#e4f2fb')],
                tf='translate(%s %s) scale(%s)' % (f(x), f(y), f(k)), opacity=0.9))
    s.add(path('M0,640 C160,560 300,600 420,620 C540,640 620,560 720,580 V820 H0 Z', fill='#9ad67a'))
    s.add(path('M0,700 C120,650 260,690 380,690 C520,690 600,650 720,670 V860 H0 Z', fill='#7cc45a'))
    # the fence
    fence = []
    for x in range(-10, 740, 58):
        fence.append(path('M%d,760 V650 L%d,630 L%d,650 V760 Z' % (x, x + 18, x + 36), fill='#f4e2c0', stroke=INK,
                          stroke_width=3, stroke_linejoin='round'))
    s.add(''.join(fence))
    for y in (670, 720):
        s.add(rect(-10, y, 740, 16, 6, fill='#e8cfa0', stroke=INK, stroke_width=3))
    # the lawn
    s.add(rect(0, 740, 720, 540, 0, fill=s.lin([(0, '#6cc24a'), (1, '#3f9a34')], 0, 740, 0, 1280)))
    s.add(path('M0,760 C200,740 520,740 720,760 V790 C520,770 200,770 0,790 Z', fill='#88d460', opacity=0.8))
    # grass tufts and small flowers along the edges
    for x, y in ((60, 900), (650, 930), (110, 1150), (600, 1180), (40, 1060), (690, 1060), (300, 1230), (420, 1210)):
        s.add(path('M%d,%d l-8,-24 l10,14 l4,-28 l6,28 l10,-16 l-6,26 Z' % (x, y), fill='#2f8a2a', opacity=0.9))
    for x, y, c in ((80, 880, '#ff7aa8'), (640, 905, '#ffd23a'), (130, 1130, '#ffffff'), (590, 1160, '#a07aff')):
        for k in range(5):
            a = k * 2 * math.pi / 5
            s.add(circle(x + 7 * math.cos(a), y + 7 * math.sin(a), 5, fill=c, stroke=INK, stroke_width=1.2))
        s.add(circle(x, y, 4, fill='#ffd23a', stroke=INK, stroke_width=1.2))
    # the bed the pot stands on
    s.add(ellipse(360, 902, 190, 30, fill='#4a8a2e', opacity=0.55))
    return s


def pot():
    """The flower pot, 300 x 180; its soil top is at y 30."""
    s = Svg(300, 180)
    s.add(ellipse(150, 168, 120, 12, fill='#000000', opacity=0.2))
    body = s.lin([(0, '#f08a4a'), (0.5, '#e06a2e'), (1, '#b8481e')], 30, 0, 270, 0)
    s.add(path('M40,40 L70,160 C72,168 228,168 230,160 L260,40 Z', fill=body, stroke=INK, stroke_width=4, stroke_linejoin='round'))
    s.add(rect(24, 22, 252, 36, 14, fill=s.lin([(0, '#ffa46a'), (1, '#d8602a')], 0, 22, 0, 58), stroke=INK, stroke_width=4))
    s.add(ellipse(150, 30, 112, 10, fill='#6a3a1e', stroke=INK, stroke_width=3))
    s.add(path('M80,78 L92,140', stroke='#ffffff', stroke_width=7, stroke_linecap='round', opacity=0.3))
    return s


def seed():
    """A seed packet with a flower on it, 96 x 96."""
    s = Svg(96, 96)
    s.add(rect(20, 10, 56, 78, 6, fill=s.lin([(0, '#fff4d0'), (1, '#f0c878')], 0, 10, 0, 88), stroke=INK, stroke_width=3))
    s.add(path('M20,22 L28,10 L36,22 L44,10 L52,22 L60,10 L68,22 L76,10', fill='none', stroke=INK, stroke_width=2.4))
    s.add(rect(28, 30, 40, 40, 20, fill='#cdeec0', stroke=INK, stroke_width=2))
    s.add(_bloom(s, 48, 50, 16, FLOWERS[2], 1.0))
    for x, y in ((36, 80), (48, 78), (60, 80)):
        s.add(ellipse(x, y, 4, 3, fill='#7a4a1e'))
    return s


def snail():
    """The snail that eats the flower (the boss of its levels), 180 x 140."""
    s = Svg(180, 140)
    s.add(ellipse(90, 128, 70, 9, fill='#000000', opacity=0.2))
    s.add(chars.snail(s, 96, 78, 46))
    return s


def reward_bubble():
    """The stage reward above the flower: a gift in a glossy bubble, 130 x 130."""
    s = Svg(130, 130)
    s.add(bubble(s, 65, 65, 58, '#ffc0e0', glass=0.75))
    col = '#ff4d9a'
    s.add(rect(40, 60, 50, 36, 5, fill=col, stroke=INK, stroke_width=3))
    s.add(rect(36, 48, 58, 16, 5, fill=light(col, 0.2), stroke=INK, stroke_width=3))
    s.add(rect(60, 48, 10, 48, 0, fill='#ffd23a', stroke=INK, stroke_width=2.4))
    for sx in (-1, 1):
        s.add(path('M65,48 C%s,30 %s,44 65,48 Z' % (f(65 + sx * 26), f(65 + sx * 24)), fill='#ffd23a', stroke=INK,
                   stroke_width=2.4, stroke_linejoin='round'))
    s.add(gloss(s, 65, 65, 58))
    return s


def gauge_bg():
    """A gauge's frame, 280 x 44; the fill sits at (6, 6)."""
    s = Svg(280, 44)
    s.add(rect(2, 2, 276, 40, 20, fill='#4a2a5a', stroke=INK, stroke_width=3))
    s.add(rect(6, 6, 268, 32, 16, fill='#2a1a3a'))
    return s


def gauge_fill(col):
    """A gauge's fill, 268 x 32 (a horizontal fill amount)."""
    s = Svg(268, 32)
    s.add(rect(0, 0, 268, 32, 16, fill=s.lin([(0, light(col, 0.35)), (1, dark(col, 0.2))], 0, 0, 0, 32)))
    s.add(rect(10, 5, 248, 7, 3.5, fill='#ffffff', opacity=0.45))
    return s


def boost_badge():
    """The boost's mark on the water gauge: a clock with "x2", 64 x 64."""
    s = Svg(64, 64)
    s.add(circle(32, 33, 28, fill='#ff8ad0', stroke=INK, stroke_width=3))
    s.add(circle(32, 33, 20, fill='#ffffff', stroke=INK, stroke_width=2))
    s.add(path('M32,20 V33 L41,38', fill='none', stroke=INK, stroke_width=3.4, stroke_linecap='round'))
    s.add(path(poly(star_pts(50, 12, 10, 4, 4)), fill='#ffe14a', stroke=INK, stroke_width=1.6))
    return s


CARD_W, CARD_H = 240, 320
CARDS = {1: ('#ffcf3a', 7), 2: ('#ff8ad0', 5), 3: ('#7ad0ff', 3), 4: ('#a8e07a', 1)}


def card(n):
    """Fortune card n (1 best .. 4), or its back (0), 240 x 320."""
    s = Svg(CARD_W, CARD_H)
    s.add(rect(10, 14, 224, 300, 22, fill='#000000', opacity=0.2))
    if n == 0:
        s.add(rect(8, 8, 224, 300, 22, fill=s.lin([(0, '#7a54d0'), (1, '#3a2a8a')], 0, 8, 0, 308), stroke=INK, stroke_width=5))
        s.add(rect(24, 24, 192, 268, 14, fill='none', stroke='#ffd86a', stroke_width=4))
        s.add(circle(120, 158, 54, fill='none', stroke='#ffd86a', stroke_width=4))
        s.add(path(poly(star_pts(120, 158, 40, 16, 8)), fill='#ffd86a', stroke=INK, stroke_width=2))
        for x, y in ((52, 56), (188, 56), (52, 260), (188, 260)):
            s.add(path(poly(star_pts(x, y, 12, 4, 4)), fill='#ffffff'))
        return s
    col, stars = CARDS[n]
    s.add(rect(8, 8, 224, 300, 22, fill=s.lin([(0, '#fffbe8'), (1, light(col, 0.4))], 0, 8, 0, 308), stroke=INK, stroke_width=5))
    s.add(rect(22, 22, 196, 272, 14, fill='none', stroke=col, stroke_width=5))
    s.add(circle(120, 140, 70, fill=s.rad([(0, '#ffffff'), (1, light(col, 0.2))], 110, 120, 80), stroke=INK, stroke_width=4))
    s.add(_bloom(s, 120, 146, 44 + (4 - n) * 4, FLOWERS[[6, 4, 3, 1][n - 1]], 1.0))
    # the card's luck as a row of stars (more is luckier)
    for k in range(stars):
        x = 120 + (k - (stars - 1) / 2.0) * 24
        s.add(path(poly(star_pts(x, 250, 11, 4.6)), fill='#ffcf22', stroke=INK, stroke_width=2))
    return s


def flower_coin():
    """The flower coin, the garden's currency, 80 x 80."""
    s = Svg(80, 80)
    s.add(circle(40, 43, 36, fill='#b86a0e'))
    s.add(circle(40, 40, 36, fill=s.rad([(0, '#fff3a0'), (0.6, '#ffcc2e'), (1, '#e08a12')], 28, 26, 46),
                 stroke='#8a4f08', stroke_width=3))
    s.add(circle(40, 40, 27, fill='none', stroke='#d88a14', stroke_width=3))
    for k in range(5):
        a = -math.pi / 2 + k * 2 * math.pi / 5
        s.add(ellipse(40 + 10 * math.cos(a), 40 + 10 * math.sin(a), 8, 8, fill='#ff8ac0', stroke='#b8700c', stroke_width=2))
    s.add(circle(40, 40, 6, fill='#ffe26a', stroke='#b8700c', stroke_width=2))
    s.add(ellipse(26, 22, 8, 4, rot=-35, fill='#ffffff', opacity=0.8))
    return s


def icon_garden():
    """The map's way into the garden: a blooming flower in its pot, 96 x 96."""
    s = Svg(96, 96)
    s.add(path('M26,60 L34,90 H62 L70,60 Z', fill='#e06a2e', stroke=INK, stroke_width=3, stroke_linejoin='round'))
    s.add(rect(22, 54, 52, 12, 5, fill='#ffa46a', stroke=INK, stroke_width=3))
    s.add(path('M48,56 C46,46 50,40 48,34', fill='none', stroke=INK, stroke_width=7, stroke_linecap='round'))
    s.add(path('M48,56 C46,46 50,40 48,34', fill='none', stroke='#4fb84a', stroke_width=3.5, stroke_linecap='round'))
    s.add(_leaf(48, 50, 20, -150, '#4fb84a'))
    s.add(_leaf(48, 48, 20, -30, '#4fb84a'))
    s.add(_bloom(s, 48, 28, 22, FLOWERS[4], 1.0))
    return s


def icon_fortune():
    """The fortune button: a card with a star, 80 x 80."""
    s = Svg(80, 80)
    s.add(rect(20, 10, 44, 60, 8, fill='#7a54d0', stroke=INK, stroke_width=3, transform='rotate(-12 40 40)'))
    s.add(rect(18, 12, 44, 60, 8, fill='#fffbe8', stroke=INK, stroke_width=3, transform='rotate(10 40 40)'))
    s.add(path(poly(star_pts(42, 42, 16, 6.5)), fill='#ffcf22', stroke=INK, stroke_width=2.4))
    return s


def icon_shop():
    """The flower shop button: a watering can, 80 x 80."""
    s = Svg(80, 80)
    s.add(path('M16,36 H54 L50,68 H20 Z', fill='#3fb2ff', stroke=INK, stroke_width=3, stroke_linejoin='round'))
    s.add(path('M54,44 L70,28 L74,32 L58,52', fill='#3fb2ff', stroke=INK, stroke_width=3, stroke_linejoin='round'))
    s.add(path('M22,36 C22,18 48,18 48,36', fill='none', stroke=INK, stroke_width=4))
    s.add(ellipse(72, 27, 5, 3, rot=-45, fill='#bfeaff', stroke=INK, stroke_width=2))
    for x, y in ((76, 40), (70, 46), (78, 50)):
        s.add(circle(x, y, 2.4, fill='#7ad0ff'))
    s.add(rect(24, 44, 8, 16, 4, fill='#ffffff', opacity=0.4))
    return s


def guide_arrow():
    """The tutorial's arrow, pointing down at its target, 80 x 100."""
    s = Svg(80, 100)
    d = 'M28,6 H52 V54 H70 L40,94 L10,54 H28 Z'
    s.add(path(d, fill='#000000', opacity=0.2, transform='translate(0 4)'))
    s.add(path(d, fill=s.lin([(0, '#fff28a'), (1, '#ff9a1e')], 0, 6, 0, 94), stroke=INK, stroke_width=4,
               stroke_linejoin='round'))
    s.add(rect(33, 12, 6, 36, 3, fill='#ffffff', opacity=0.6))
    return s


def icon_minus():
    """The minus of a quantity, beside Img/ui/icon_plus, 80 x 80."""
    s = Svg(80, 80)
    s.add(rect(14, 30, 52, 20, 10, fill='#ffffff', stroke=INK, stroke_width=4))
    return s


def soil():
    """The empty garden's soil with a little hole for a seed, 200 x 80."""
    s = Svg(200, 80)
    s.add(ellipse(100, 44, 92, 28, fill='#7a4a26', stroke=INK, stroke_width=3))
    s.add(ellipse(100, 40, 80, 20, fill='#9a6236'))
    s.add(ellipse(100, 42, 22, 9, fill='#4a2a14'))
    for x, y in ((50, 40), (150, 46), (72, 52), (130, 34)):
        s.add(ellipse(x, y, 5, 3, fill='#5a3418'))
    return s


def build(out):
    out(H + 'bg', background(), 'the garden scene: sky, hills, fence and lawn (the middle left calm for the flower)')
    out(H + 'pot', pot(), 'the flower pot; the soil top is at y 30')
    out(H + 'soil', soil(), 'the empty garden: soil with a hole for the seed (NullHua)')
    names = ['sprout', 'bud', 'blooming', 'full bloom']
    for fid, spec in FLOWERS.items():
        for stage in range(4):
            out(H + 'flower_%d_%d' % (fid, stage), flower(fid, stage),
                'flower %d (%s), stage %d: %s; the stem rises from the bottom centre' % (fid, spec['name'], stage, names[stage]))
        out(H + '%d' % fid, portrait(fid), 'flower %d (%s) on its note' % (fid, spec['name']))
    out(H + 'seed', seed(), 'a seed packet (the fortune gave a seed)')
    out(H + 'snail', snail(), 'the snail on the flower; a tap starts its boss level')
    out(H + 'reward_bubble', reward_bubble(), 'the stage reward above the flower: a gift in a bubble')
    out(H + 'gauge_bg', gauge_bg(), 'a gauge frame; the fill sits at (6, 6)')
    out(H + 'gauge_water', gauge_fill('#3fb2ff'), 'the water gauge fill, horizontal fill amount')
    out(H + 'gauge_fei', gauge_fill('#b8843a'), 'the fertiliser gauge fill, horizontal fill amount')
    out(H + 'gauge_health', gauge_fill('#ff5a7a'), 'the health bar fill, horizontal fill amount')
    out(H + 'boost', boost_badge(), 'the fertiliser boost runs: its mark on the water gauge')
    for n in range(5):
        out(H + 'zhanbu_%d' % n, card(n), 'the back of the fortune cards' if n == 0 else
            'fortune card %d (%d of 4 in luck)' % (n, 5 - n))
    out(H + 'coin', flower_coin(), 'the flower coin, the garden\'s currency')
    out(H + 'icon_garden', icon_garden(), 'the map\'s garden button: a flower in its pot')
    out(H + 'icon_fortune', icon_fortune(), 'the fortune button')
    out(H + 'icon_shop', icon_shop(), 'the flower shop button: a watering can')
    out(H + 'icon_minus', icon_minus(), 'minus of a quantity (the plus is Img/ui/icon_plus)')
    out(H + 'guide_arrow', guide_arrow(), 'the tutorial\'s arrow, pointing down at its target')
