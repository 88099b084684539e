"""The board's sprite list Img/bubble/1..65 (one cell is 64 x 64; 64 and 65 cover seven cells)."""
import math
from .svg import Svg, circle, ellipse, rect, path, g, poly, star_pts, ngon, light, dark, mix, f, stroke_text
from .style import COLOURS, INK, bubble, gloss, symbol, colour_bubble, badge_symbol
from . import icons, chars

S = 64
C = 32.0
R = 30.2

RAINBOW = ['#ff4b4b', '#ff9c2a', '#ffe03a', '#5ad04a', '#3a9cff', '#a45cff']


def _new():
    return Svg(S, S)


def plain(cid):
    return colour_bubble(cid)


def changer(cid):
    c = COLOURS[cid]
    s = _new()
    s.add(bubble(s, C, C, R, c['base']))
    # rainbow swirl rim: six arcs, each a little spiral so the ring reads as turning
    rr = R - 3.2
    for k, col in enumerate(RAINBOW):
        a0 = math.radians(k * 60 - 90)
        a1 = math.radians(k * 60 - 90 + 62)
        x0, y0 = C + rr * math.cos(a0), C + rr * math.sin(a0)
        x1, y1 = C + (rr - 1.2) * math.cos(a1), C + (rr - 1.2) * math.sin(a1)
        s.add(path('M%s,%s A%s,%s 0 0 1 %s,%s' % (f(x0), f(y0), f(rr), f(rr), f(x1), f(y1)), fill='none',
                   stroke=col, stroke_width=5.2, stroke_linecap='butt'))
    s.add(circle(C, C, rr + 2.8, fill='none', stroke=dark(c['base'], 0.5), stroke_width=0.8, opacity=0.6))
    s.add(circle(C, C, rr - 2.8, fill='none', stroke='#ffffff', stroke_width=0.9, opacity=0.8))
    # two small turn arrows on the ring
    for a in (35, 215):
        t = 'rotate(%d %s %s)' % (a, f(C), f(C))
        s.add(path(poly([(C + rr - 3.4, C - 1.5), (C + rr + 3.4, C - 1.5), (C + rr, C + 3.2)]), fill='#ffffff',
                   stroke=INK, stroke_width=0.7, stroke_linejoin='round', transform=t))
    s.add(symbol(c['sym'], C, C + 1, R * 0.4, c['base']))
    s.add(gloss(s, C, C, R))
    return s


def trapped(cid, big=False):
    c = COLOURS[cid]
    s = _new()
    s.add(bubble(s, C, C, R, c['base'], glass=0.55))
    inner = s.rad([(0, '#ffffff', 0.55), (1, '#ffffff', 0)], C, C + 2, R * 0.9)
    s.add(circle(C, C, R - 1.5, fill=inner))
    if big:
        s.add(chars.elf(s, C, C + 5, 14.5, hat=dark(c['base'], 0.05), mood='joy', crown=True))
    else:
        s.add(chars.elf(s, C - 1, C + 4, 12, hat=dark(c['base'], 0.05), mood='happy'))
    s.add(circle(C, C, R - 0.6, fill='none', stroke=c['base'], stroke_width=3.2))
    s.add(circle(C, C, R - 0.6, fill='none', stroke=dark(c['base'], 0.45), stroke_width=1.2))
    s.add(gloss(s, C, C, R, 0.9))
    s.add(badge_symbol(cid, C + 19.5, C + 19.5, 8.6))
    return s


def mirror(cid):
    c = COLOURS[cid]
    s = _new()
    sh = s.rad([(0, '#000000', 0.28), (1, '#000000', 0)], C, C + 2, R * 1.04)
    s.add(circle(C, C + 2, R * 1.04, fill=sh))
    metal = s.lin([(0, '#ffffff'), (0.3, '#c8d2e4'), (0.55, '#8a96b0'), (0.75, '#e8eef8'), (1, '#6a7690')], C - R, C - R, C + R, C + R)
    s.add(circle(C, C, R, fill=metal, stroke='#4a5470', stroke_width=1.2))
    s.add(bubble(s, C, C, R - 5.2, c['base'], shadow=False))
    clip = s.clip(circle(C, C, R - 5.6))
    stripes = ''.join(path(poly([(C - 30 + k, C + 30), (C - 30 + k + 5, C + 30), (C + 10 + k, C - 30), (C + 5 + k, C - 30)]),
                           fill='#ffffff', opacity=0.28) for k in (2, 12))
    s.add(g(stripes, clip_path=clip))
    s.add(symbol(c['sym'], C, C + 1, R * 0.42, c['base']))
    s.add(gloss(s, C, C, R - 5.2, 0.9))
    s.add(path('M%s,%s A%s,%s 0 0 1 %s,%s' % (f(C - R + 2.4), f(C - 4), f(R - 2.4), f(R - 2.4), f(C - 4), f(C - R + 2.4)),
               fill='none', stroke='#ffffff', stroke_width=1.6, stroke_linecap='round', opacity=0.9))
    return s


GEMS = {  # key: (colour, sides or shape)
    'F': ('#ff8a1f', 4),
    'G': ('#ff5fa8', 'rhomb'),
    'H': ('#1fc8c0', 6),
    'I': ('#b06a36', 3),
    'J': ('#7b8cb8', 8),
    'K': ('#e6e2f2', 'round'),
}


def gem(key):
    col, shape = GEMS[key]
    s = _new()
    if shape == 'round':
        outer = ngon(C, C + 1, 29, 12, -90 + 15)
        inner = ngon(C, C, 15, 12, -90 + 15)
    elif shape == 'rhomb':
        outer = [(C, C - 30), (C + 27, C + 1), (C, C + 31), (C - 27, C + 1)]
        inner = [(C, C - 15), (C + 13, C), (C, C + 15), (C - 13, C)]
    elif shape == 3:
        outer = ngon(C, C + 7, 31, 3)
        inner = ngon(C, C + 6, 14, 3)
    elif shape == 4:
        outer = [(C - 26, C - 26), (C + 26, C - 26), (C + 26, C + 26), (C - 26, C + 26)]
        outer = ngon(C, C, 36, 4, -45)
        inner = ngon(C, C, 17, 4, -45)
    else:
        outer = ngon(C, C, 30.5, shape, -90 if shape == 6 else -90 + 22.5)
        inner = ngon(C, C, 15, shape, -90 if shape == 6 else -90 + 22.5)
    sh = [(x + 0.8, y + 2.0) for x, y in outer]
    s.add(path(poly(sh), fill='#000000', opacity=0.28))
    body = s.lin([(0, light(col, 0.45)), (0.5, col), (1, dark(col, 0.35))], C - 20, C - 28, C + 20, C + 30)
    s.add(path(poly(outer), fill=body, stroke=dark(col, 0.55), stroke_width=1.6, stroke_linejoin='round'))
    n = len(outer)
    for k in range(n):
        a, b = outer[k], outer[(k + 1) % n]
        ia, ib = inner[k], inner[(k + 1) % n]
        t = (k / float(n))
        shade = light(col, 0.35) if (0.55 < t or t < 0.05) else dark(col, 0.15 + 0.1 * (k % 2))
        s.add(path(poly([a, b, ib, ia]), fill=shade, opacity=0.55))
    table = s.lin([(0, light(col, 0.7)), (1, light(col, 0.15))], C, C - 16, C, C + 16)
    s.add(path(poly(inner), fill=table, stroke=dark(col, 0.35), stroke_width=0.8, stroke_linejoin='round'))
    s.add(path(poly(outer), fill='none', stroke=dark(col, 0.55), stroke_width=1.6, stroke_linejoin='round'))
    s.add(path(poly(star_pts(C - 7, C - 8, 6, 1.8, 4)), fill='#ffffff', opacity=0.95))
    s.add(circle(C + 6, C + 6, 1.3, fill='#ffffff', opacity=0.7))
    return s


def orb(base, painter, ring=None, icon_scale=0.6):
    """Effect bubble: a glowing orb holding its icon; ring: a gold booster ring."""
    s = _new()
    s.add(bubble(s, C, C, R, base))
    glow = s.rad([(0, '#ffffff', 0.55), (1, '#ffffff', 0)], C, C, R * 0.75)
    s.add(circle(C, C, R * 0.75, fill=glow))
    s.add(painter(s, C, C + 1, R * icon_scale))
    s.add(gloss(s, C, C, R, 0.85))
    if ring:
        gold = s.lin([(0, '#fff6b0'), (0.5, '#ffc227'), (1, '#c77a0a')], C, C - R, C, C + R)
        s.add(circle(C, C, R - 1.2, fill='none', stroke=gold, stroke_width=3.4))
        s.add(circle(C, C, R - 1.2, fill='none', stroke='#8a5206', stroke_width=0.6, opacity=0.8))
        s.add(path(poly(star_pts(C + 19, C - 19, 8, 3.4)), fill='#ffe14a', stroke='#a35a00', stroke_width=1.0, stroke_linejoin='round'))
    return s


def stone():
    s = _new()
    pts = []
    for k, rr in enumerate((29, 30.5, 28.5, 30, 29.5, 27.8, 30.3, 29, 28.6, 30.2, 29.4, 28.4)):
        a = math.radians(k * 30 - 90)
        pts.append((C + rr * math.cos(a), C + 0.5 + rr * math.sin(a)))
    s.add(path(poly([(x + 0.8, y + 2) for x, y in pts]), fill='#000000', opacity=0.3))
    body = s.rad([(0, '#d2cfc8'), (0.6, '#9a958c'), (1, '#5e5a54')], C - 9, C - 11, 40)
    s.add(path(poly(pts), fill=body, stroke='#45413c', stroke_width=1.6, stroke_linejoin='round'))
    s.add(path('M18,20 L27,27 L24,36 M27,27 L37,25 M40,38 L46,44 L44,50 M46,44 L51,41', fill='none', stroke='#5a554e',
               stroke_width=1.5, stroke_linecap='round', stroke_linejoin='round'))
    s.add(path('M19,21 L27.5,28 L24.8,36', fill='none', stroke='#e8e4dc', stroke_width=0.7, opacity=0.7))
    for x, y, r in ((42, 18, 3.2), (20, 45, 2.6), (34, 50, 1.8), (48, 30, 2.0)):
        s.add(circle(x, y, r, fill='#7d786f', opacity=0.8))
        s.add(circle(x - 0.6, y - 0.6, r * 0.5, fill='#c8c4bb', opacity=0.8))
    s.add(ellipse(C - 9, C - 12, 9, 4.5, rot=-30, fill='#ffffff', opacity=0.35))
    return s


def air():
    s = _new()
    body = s.rad([(0, '#ffffff', 0.05), (0.75, '#dff4ff', 0.18), (0.95, '#a8dcff', 0.55), (1, '#7fc4f0', 0.75)], C, C, R)
    s.add(circle(C, C, R, fill=body))
    irid = s.lin([(0, '#ff9ad8', 0.5), (0.5, '#9affea', 0.4), (1, '#a8a0ff', 0.5)], C - R, C + R, C + R, C - R)
    s.add(circle(C, C, R - 1.8, fill='none', stroke=irid, stroke_width=2.4))
    s.add(circle(C, C, R - 0.6, fill='none', stroke='#ffffff', stroke_width=2.0, opacity=0.95))
    s.add(circle(C, C, R - 0.2, fill='none', stroke='#3a80b8', stroke_width=1.0, opacity=0.8))
    for x, y, r in ((C + 6, C + 8, 4.5), (C - 8, C + 12, 2.8), (C + 12, C - 3, 2.2)):
        s.add(circle(x, y, r, fill='none', stroke='#ffffff', stroke_width=1.0, opacity=0.85))
        s.add(circle(x - r * 0.35, y - r * 0.35, r * 0.25, fill='#ffffff'))
    s.add(gloss(s, C, C, R, 1.0))
    return s


def spike_ball():
    s = _new()
    for k in range(10):
        a = math.radians(k * 36 - 90)
        tip = (C + 31 * math.cos(a), C + 31 * math.sin(a))
        l = (C + 20 * math.cos(a - 0.28), C + 20 * math.sin(a - 0.28))
        r = (C + 20 * math.cos(a + 0.28), C + 20 * math.sin(a + 0.28))
        sp = s.lin([(0, '#f2f4fa'), (1, '#7a8098')], l[0], l[1], r[0], r[1])
        s.add(path(poly([l, tip, r]), fill=sp, stroke='#3a3e52', stroke_width=1.1, stroke_linejoin='round'))
    body = s.rad([(0, '#c8ccdc'), (0.55, '#7a8098'), (1, '#3e4256')], C - 6, C - 7, 26)
    s.add(circle(C, C, 22, fill=body, stroke='#2e3144', stroke_width=1.4))
    for k in range(5):
        a = math.radians(k * 72 - 54)
        s.add(circle(C + 12 * math.cos(a), C + 12 * math.sin(a), 2.2, fill='#5a5f76', stroke='#2e3144', stroke_width=0.6))
    s.add(ellipse(C - 7, C - 9, 8, 4.2, rot=-30, fill='#ffffff', opacity=0.7))
    return s


def hanging_point():
    s = _new()
    plate = s.rad([(0, '#e0e4ee'), (1, '#7a8098')], C - 6, C - 6, 30)
    s.add(circle(C + 0.8, C + 2, 27, fill='#000000', opacity=0.25))
    s.add(circle(C, C, 27, fill=plate, stroke='#3a3e52', stroke_width=1.4))
    for k in range(6):
        a = math.radians(k * 60 - 90)
        x, y = C + 21.5 * math.cos(a), C + 21.5 * math.sin(a)
        s.add(circle(x, y, 2.4, fill='#b8bccc', stroke='#3a3e52', stroke_width=0.8))
        s.add(circle(x - 0.6, y - 0.6, 0.8, fill='#ffffff'))
    ring = s.lin([(0, '#fff2b0'), (0.45, '#e0a830'), (0.7, '#fff0a0'), (1, '#9a6410')], C - 14, C - 14, C + 14, C + 14)
    s.add(circle(C, C, 12.5, fill='none', stroke='#5a3a08', stroke_width=8.6))
    s.add(circle(C, C, 12.5, fill='none', stroke=ring, stroke_width=6.4))
    s.add(path('M%s,%s A12.5,12.5 0 0 1 %s,%s' % (f(C - 11), f(C - 6), f(C - 3), f(C - 12.2)), fill='none', stroke='#ffffff',
               stroke_width=1.6, stroke_linecap='round'))
    s.add(circle(C, C, 6.2, fill='#4a4e62', opacity=0.9))
    s.add(ellipse(C - 10, C - 16, 6, 3, rot=-30, fill='#ffffff', opacity=0.6))
    return s


def ice_block():
    s = _new()
    s.add(rect(5.6, 6.6, 54, 54, 10, fill='#000000', opacity=0.25))
    body = s.lin([(0, '#f2fdff'), (0.45, '#bfeeff'), (1, '#6cc6ee')], 8, 6, 56, 58)
    s.add(rect(5, 5, 54, 54, 10, fill=body, stroke='#3f9cc8', stroke_width=1.6))
    s.add(path('M5,24 L22,5 M5,44 L44,5 M20,59 L59,20 M40,59 L59,40', fill='none', stroke='#ffffff', stroke_width=1.4, opacity=0.55))
    s.add(rect(12, 12, 40, 40, 6, fill='none', stroke='#ffffff', stroke_width=1.4, opacity=0.7))
    s.add(path('M14,14 L24,14 M14,14 L14,24', fill='none', stroke='#ffffff', stroke_width=2.6, stroke_linecap='round'))
    s.add(path('M38,40 L44,46 M42,36 L48,34', fill='none', stroke='#5ab4dc', stroke_width=1.2, stroke_linecap='round'))
    s.add(path(poly(star_pts(46, 18, 5, 1.5, 4)), fill='#ffffff'))
    return s


def bonus():
    s = _new()
    s.add(bubble(s, C, C, R, '#ffbe1a', rim='#9a5a00'))
    s.add(circle(C, C, R - 5, fill='none', stroke='#fff2a0', stroke_width=1.6, opacity=0.9))
    s.add(circle(C, C, R - 6.6, fill='none', stroke='#c07a08', stroke_width=1.0, opacity=0.8))
    s.add(stroke_text('250', C, C - 7.5, 15, [('#8a4a00', 6.2, 0.8), ('#ffffff', 3.2, 0)], gap=1.2))
    s.add(gloss(s, C, C, R, 0.9))
    return s


def elf_ball():
    s = orb('#ff5fc8', icons.wand, icon_scale=0.62)
    for x, y, r in ((C - 16, C + 10, 3.2), (C + 15, C + 13, 2.4), (C - 6, C - 18, 2.0)):
        s.add(path(poly(star_pts(x, y, r, r * 0.35, 4)), fill='#ffffff'))
    return s


def touch_pop(eater=False):
    s = _new()
    base = '#ff9ec8' if not eater else '#2fb89a'
    s.add(bubble(s, C, C, R, base))
    if not eater:
        burst = s.lin([(0, '#fff6b0'), (1, '#ffb020')], C, C - 16, C, C + 16)
        s.add(path(poly(star_pts(C, C + 1, 19, 10.5, 9, -90)), fill=burst, stroke='#b0560a', stroke_width=1.2, stroke_linejoin='round'))
        s.add(path('M%s,%s L%s,%s' % (f(C), f(C - 8), f(C), f(C + 3)), stroke='#c0392b', stroke_width=3.6, stroke_linecap='round'))
        s.add(circle(C, C + 8, 2.0, fill='#c0392b'))
    else:
        s.add(ellipse(C, C + 5, 17, 12, fill='#5a1830', stroke=INK, stroke_width=1.4))
        s.add(ellipse(C, C + 11, 9, 4.5, fill='#ff6f8a'))
        for k in range(5):
            x = C - 12 + k * 6
            s.add(path(poly([(x, C - 5.5), (x + 5, C - 5.5), (x + 2.5, C + 0.5)]), fill='#ffffff', stroke=INK, stroke_width=0.6, stroke_linejoin='round'))
        for k in range(4):
            x = C - 9 + k * 6
            s.add(path(poly([(x, C + 15.5), (x + 5, C + 15.5), (x + 2.5, C + 10.5)]), fill='#ffffff', stroke=INK, stroke_width=0.6, stroke_linejoin='round'))
        s.add(g(chars.eyes(-0.95, 0.42, 0.26), tf='translate(%s %s) scale(16)' % (f(C), f(C))))
    s.add(gloss(s, C, C, R, 0.9))
    return s


def shots(sign):
    s = _new()
    s.add(bubble(s, C, C, R, '#e8f2ff', rim='#6a86b0'))
    col = '#2fb84a' if sign == '+' else '#e0354a'
    inner = s.rad([(0, light(col, 0.4)), (1, col)], C, C - 4, 22)
    s.add(circle(C, C, R - 4.5, fill=inner, opacity=0.95))
    s.add(stroke_text(sign + '3', C, C - 9, 18, [(dark(col, 0.55), 7.2, 1), ('#ffffff', 4.0, 0)], gap=1.0))
    s.add(gloss(s, C, C, R, 0.9))
    return s


def spike_contact():
    s = _new()
    for k in range(14):
        a = math.radians(k * (360 / 14.0) - 90)
        tip = (C + 31.2 * math.cos(a), C + 31.2 * math.sin(a))
        l = (C + 18 * math.cos(a - 0.16), C + 18 * math.sin(a - 0.16))
        r = (C + 18 * math.cos(a + 0.16), C + 18 * math.sin(a + 0.16))
        s.add(path(poly([l, tip, r]), fill='#ffde5a', stroke='#6a2a10', stroke_width=1.0, stroke_linejoin='round'))
    body = s.rad([(0, '#ff8a5a'), (0.6, '#d83a20'), (1, '#7a1808')], C - 5, C - 6, 24)
    s.add(circle(C, C, 20, fill=body, stroke='#4a1006', stroke_width=1.4))
    s.add(g(chars.eyes(-0.05, 0.38, 0.24), tf='translate(%s %s) scale(17)' % (f(C), f(C))))
    s.add(path('M%s,%s L%s,%s M%s,%s L%s,%s' % (f(C - 12), f(C - 8), f(C - 3), f(C - 5), f(C + 12), f(C - 8), f(C + 3), f(C - 5)),
               stroke=INK, stroke_width=2.0, stroke_linecap='round'))
    s.add(path('M%s,%s Q%s,%s %s,%s' % (f(C - 5), f(C + 10), f(C), f(C + 7), f(C + 5), f(C + 10)), fill='none', stroke=INK, stroke_width=1.6, stroke_linecap='round'))
    s.add(ellipse(C - 7, C - 11, 6, 3, rot=-30, fill='#ffffff', opacity=0.6))
    return s


def dye_spreader():
    s = _new()
    sh = s.rad([(0, '#000000', 0.28), (1, '#000000', 0)], C, C + 2, R * 1.04)
    s.add(circle(C, C + 2, R * 1.04, fill=sh))
    clip = s.clip(circle(C, C, R))
    cols = [COLOURS[k]['base'] for k in (1, 2, 3, 4, 5)]
    segs = []
    for k, col in enumerate(cols + cols):
        a0 = math.radians(k * 36 - 90)
        a1 = math.radians(k * 36 - 90 + 36)
        segs.append(path('M%s,%s L%s,%s Q%s,%s %s,%s Z' % (f(C), f(C), f(C + 40 * math.cos(a0)), f(C + 40 * math.sin(a0)),
                                                          f(C + 48 * math.cos((a0 + a1) / 2)), f(C + 48 * math.sin((a0 + a1) / 2)),
                                                          f(C + 40 * math.cos(a1)), f(C + 40 * math.sin(a1))), fill=col))
    s.add(g(segs, clip_path=clip, transform='rotate(12 %s %s)' % (f(C), f(C))))
    shade = s.rad([(0, '#ffffff', 0.35), (0.6, '#ffffff', 0), (0.9, '#000000', 0.15), (1, '#000000', 0.35)], C - 9, C - 11, R * 1.35)
    s.add(circle(C, C, R, fill=shade))
    s.add(circle(C, C, R - 0.6, fill='none', stroke=INK, stroke_width=1.3))
    s.add(circle(C, C, 8.5, fill='#ffffff', stroke=INK, stroke_width=1.1))
    s.add(path('M%s,%s C%s,%s %s,%s %s,%s' % (f(C - 4), f(C + 4), f(C - 4), f(C - 2), f(C + 4), f(C - 1), f(C + 4), f(C - 5)),
               fill='none', stroke='#ff4d8a', stroke_width=2.2, stroke_linecap='round'))
    s.add(gloss(s, C, C, R, 0.8))
    return s


def dye_ball():
    s = _new()
    s.add(bubble(s, C, C, R, '#f4f4f8', rim='#8a8aa0'))
    spots = [(C - 12, C - 3, 7.5, 1), (C + 9, C - 12, 6.2, 2), (C + 12, C + 9, 7.5, 3), (C - 5, C + 14, 6.5, 4), (C + 1, C + 1, 5, 5)]
    for x, y, r, cid in spots:
        col = COLOURS[cid]['base']
        pts = []
        for k in range(12):
            a = math.radians(k * 30 + cid * 23)
            rr = r * (1.0, 0.82, 0.95, 0.78, 1.12, 0.86)[(k + cid) % 6]
            pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
        d = 'M%s,%s ' % (f(pts[0][0]), f(pts[0][1]))
        for k in range(12):
            p1 = pts[(k + 1) % 12]
            d += 'Q%s,%s %s,%s ' % (f(pts[k][0] * 1.0), f(pts[k][1]), f((pts[k][0] + p1[0]) / 2), f((pts[k][1] + p1[1]) / 2))
        s.add(path(d + 'Z', fill=col, stroke=dark(col, 0.4), stroke_width=0.7, stroke_linejoin='round'))
        a = math.radians(cid * 71)
        s.add(circle(x + r * 1.35 * math.cos(a), y + r * 1.35 * math.sin(a), r * 0.24, fill=col))
        s.add(circle(x - r * 0.3, y - r * 0.35, r * 0.25, fill='#ffffff', opacity=0.6))
    s.add(gloss(s, C, C, R, 1.0))
    return s


def spider_bubble():
    s = _new()
    s.add(bubble(s, C, C, R, '#4d3a6e'))
    web = []
    for k in range(8):
        a = math.radians(k * 45)
        web.append('M%s,%s L%s,%s' % (f(C), f(C), f(C + 27 * math.cos(a)), f(C + 27 * math.sin(a))))
    for rr in (9, 16, 23):
        pts = [(C + rr * math.cos(math.radians(k * 45)), C + rr * math.sin(math.radians(k * 45))) for k in range(8)]
        web.append(poly(pts))
    s.add(path(' '.join(web), fill='none', stroke='#d8ccf0', stroke_width=0.8, opacity=0.7))
    s.add(chars.spider(s, C, C + 2, 13.5))
    s.add(gloss(s, C, C, R, 0.7))
    return s


def fill_bubble():
    s = _new()
    s.add(bubble(s, C, C, R, '#ffe9a8', rim='#a0700a'))
    wood = s.lin([(0, '#e8b070'), (1, '#9a5a24')], C, C - R, C, C + R)
    s.add(circle(C, C, R - 2.6, fill='none', stroke=wood, stroke_width=4.2))
    s.add(circle(C, C, R - 2.6, fill='none', stroke='#5a3410', stroke_width=0.6, stroke_dasharray='3 4'))
    s.add(circle(C, C, 15, fill='#fff8e0', stroke='#a0700a', stroke_width=1.2))
    # a funnel pointing down: "goes to a barrel"
    s.add(path(poly([(C - 8, C - 7), (C + 8, C - 7), (C + 2.5, C + 1), (C + 2.5, C + 7), (C - 2.5, C + 7), (C - 2.5, C + 1)]),
               fill='#c98a4b', stroke=INK, stroke_width=1.0, stroke_linejoin='round', opacity=0.35))
    s.add(gloss(s, C, C, R, 0.9))
    return s


def flying_elf():
    s = _new()
    s.add(bubble(s, C, C, R, '#8fe0ff', glass=0.6))
    s.add(chars.elf(s, C, C + 3, 11.5, hat='#3fbf5a', mood='happy', wings=True))
    s.add(circle(C, C, R - 0.6, fill='none', stroke='#3a9ad0', stroke_width=1.3))
    s.add(gloss(s, C, C, R, 0.9))
    return s


def boss():
    s = Svg(192, 192)
    glow = s.rad([(0, '#fff4c0', 0.9), (0.6, '#ffd27a', 0.45), (1, '#ffb040', 0)], 96, 96, 94)
    s.add(circle(96, 96, 94, fill=glow))
    s.add(ellipse(96, 168, 70, 12, fill='#000000', opacity=0.25))
    s.add(chars.snail(s, 100, 104, 58))
    return s


def big_bubble():
    s = Svg(192, 192)
    r = 92.0
    sh = s.rad([(0, '#000000', 0.25), (1, '#000000', 0)], 96, 100, r)
    s.add(circle(96, 100, r, fill=sh))
    body = s.rad([(0, '#ffffff'), (0.5, '#e8e0ff'), (0.85, '#b6a8f0'), (1, '#7a6ad0')], 70, 62, r * 1.3, 62, 52)
    s.add(circle(96, 96, r, fill=body))
    irid = s.lin([(0, '#ff9ad8', 0.6), (0.35, '#ffe27a', 0.5), (0.65, '#7affd8', 0.5), (1, '#8ab0ff', 0.6)], 10, 180, 180, 10)
    s.add(circle(96, 96, r - 5, fill='none', stroke=irid, stroke_width=8))
    s.add(circle(96, 96, r - 1, fill='none', stroke='#5a4aa8', stroke_width=2.4))
    for k in range(6):
        a = math.radians(k * 60 - 90)
        x, y = 96 + 52 * math.cos(a), 96 + 52 * math.sin(a)
        s.add(circle(x, y, 9, fill='#ffffff', opacity=0.35))
    s.add(path(poly(star_pts(96, 98, 30, 13)), fill='#ffffff', stroke='#8a7ad8', stroke_width=2.4, stroke_linejoin='round', opacity=0.9))
    s.add(gloss(s, 96, 96, r, 1.0))
    return s


def build(out):
    L = 'ABCDE'
    for cid in range(1, 6):
        c = COLOURS[cid]
        out('Img/bubble/%d' % cid, plain(cid), '%s: %s bubble with a %s' % (L[cid - 1], c['name'], c['sym']))
    for cid in range(1, 6):
        out('Img/bubble/%d' % (5 + cid), changer(cid), '%s1: colour-changing %s bubble, rainbow swirl rim' % (L[cid - 1], COLOURS[cid]['name']))
    out('Img/bubble/11', flying_elf(), 'JY: the flying elf of flying-elf levels (winged elf in a sky bubble)')
    out('Img/bubble/12', stone(), 'stone (type 8)')
    out('Img/bubble/13', air(), 'air bubble (type 7), translucent')
    out('Img/bubble/14', spike_ball(), 'spike bubble (type 9): steel spiked ball')
    out('Img/bubble/15', hanging_point(), 'hanging point (type 10): riveted plate with a brass ring')
    out('Img/bubble/16', ice_block(), 'ice block (type 11)')
    out('Img/bubble/17', bonus(), 'bonus bubble (type 17): gold coin bubble "250"')
    out('Img/bubble/18', elf_ball(), 'magic-elf ball (type 19): pink orb with a star wand')
    out('Img/bubble/19', touch_pop(False), 'touch-pop bubble (attributes 3): pink with a "!" burst')
    out('Img/bubble/20', touch_pop(True), 'shot-eating touch-pop bubble (attributes 6): teal chomper')
    for cid in range(1, 6):
        out('Img/bubble/%d' % (20 + cid), trapped(cid), '%sJ: small elf trapped in a %s bubble (symbol badge bottom right)' % (L[cid - 1], COLOURS[cid]['name']))
    out('Img/bubble/26', shots('+'), 'plus-shots bubble (attributes 7): "+3"')
    out('Img/bubble/27', shots('-'), 'minus-shots bubble (attributes 8): "-3"')
    out('Img/bubble/28', spike_contact(), 'spike contact bubble (attributes 4): grumpy red urchin')
    out('Img/bubble/29', dye_spreader(), 'RS: dye-spreading bubble, five-colour beach ball')
    for cid in range(1, 6):
        out('Img/bubble/%d' % (29 + cid), trapped(cid, big=True), 'A%s: big crowned elf trapped in a %s bubble' % (L[cid - 1], COLOURS[cid]['name']))
    for cid in range(1, 6):
        out('Img/bubble/%d' % (34 + cid), mirror(cid), 'J%s: mirror bubble, %s in a silver frame' % (L[cid - 1], COLOURS[cid]['name']))
    names = {'F': 'orange square gem', 'G': 'pink rhombus gem', 'H': 'teal hexagon gem', 'I': 'bronze triangle gem',
             'J': 'slate octagon gem', 'K': 'pearl round-cut gem'}
    for k, key in enumerate('FGHIJK'):
        out('Img/bubble/%d' % (40 + k), gem(key), '%s: %s (non-colour kind)' % (key, names[key]))
    out('Img/bubble/46', orb('#ff6a2a', icons.flame, ring=True), 'L: fire booster bubble (barrel 2), gold ring and star')
    out('Img/bubble/47', orb('#3a3f9c', icons.bolt, ring=True), 'M: lightning booster bubble (barrel 1)')
    out('Img/bubble/48', orb('#7fd4ff', icons.snowflake, ring=True), 'N: ice booster bubble (barrel 5)')
    out('Img/bubble/49', orb('#a06a38', icons.leafsprig, ring=True), 'O: wood booster bubble (barrel 4)')
    out('Img/bubble/50', orb('#ffb02e', lambda s, x, y, r: icons.bomb(s, x, y + 2, r * 1.1), ring=True), 'BB: bomb booster shot')
    out('Img/bubble/51', orb('#1fb3a8', icons.rocket, ring=True), 'JZ: magic-arrow booster shot')
    out('Img/bubble/52', orb('#ff6fd0', icons.wand, ring=True), 'JL: magic-elf booster shot (its sprite is hidden in play)')
    out('Img/bubble/53', orb('#ff6a2a', icons.flame), 'fire bubble')
    out('Img/bubble/54', orb('#3a3f9c', icons.bolt), 'lightning bubble')
    out('Img/bubble/55', orb('#7fd4ff', icons.snowflake), 'ice bubble')
    out('Img/bubble/56', orb('#a06a38', icons.leafsprig), 'wood bubble')
    out('Img/bubble/57', orb('#5a5e78', lambda s, x, y, r: icons.bomb(s, x, y + 2, r * 1.1)), 'bomb bubble')
    out('Img/bubble/58', orb('#3a1848', icons.laser, icon_scale=0.75), 'laser bubble')
    out('Img/bubble/59', orb('#1fb3a8', icons.rocket), 'magic-arrow bubble')
    out('Img/bubble/60', orb('#ff6fd0', icons.wand), 'magic-elf bubble')
    out('Img/bubble/61', dye_ball(), 'dye ball (attributes 9): white with paint splashes')
    out('Img/bubble/62', spider_bubble(), 'GR: spider (attributes 30) on its web')
    out('Img/bubble/63', fill_bubble(), 'fill bubble (attributes 31): the barrel number is the marker Img/fx/fill_N on top')
    out('Img/bubble/64', boss(), 'HBoss: the snail boss, covers its cell and the six around it')
    out('Img/bubble/65', big_bubble(), 'big bubble (shape 2), covers its cell and the six around it')
