"""Cartoon icons drawn in a box of half-size s around (cx, cy): ink outline, flat fill, one highlight."""
import math
from .svg import circle, ellipse, rect, path, g, poly, star_pts, ngon, light, dark, mix, f
from .style import INK, GOLD


def _t(cx, cy, s):
    return 'translate(%s %s) scale(%s)' % (f(cx), f(cy), f(s))


def _ink(s, k=1.0):
    return 0.085 * k  # stroke width in unit space


def flame(svg, cx, cy, s, hot='#ff5a1f', warm='#ffb21e', core='#fff2a8'):
    outer = 'M0,-1 C0.25,-0.55 0.85,-0.35 0.78,0.3 C0.74,0.78 0.4,1 0,1 C-0.45,1 -0.8,0.72 -0.8,0.25 C-0.8,-0.15 -0.5,-0.3 -0.42,-0.62 C-0.2,-0.4 -0.15,-0.2 -0.1,-0.1 C0.05,-0.4 0.05,-0.7 0,-1 Z'
    mid = 'M0.05,-0.35 C0.3,-0.1 0.55,0.1 0.5,0.45 C0.46,0.75 0.25,0.86 0,0.86 C-0.3,0.86 -0.52,0.66 -0.52,0.4 C-0.52,0.12 -0.3,0.02 -0.25,-0.18 C-0.12,-0.02 -0.05,0.05 0,0.1 C0.1,-0.05 0.1,-0.2 0.05,-0.35 Z'
    inn = 'M0,0.1 C0.18,0.3 0.28,0.45 0.25,0.6 C0.22,0.74 0.12,0.78 0,0.78 C-0.14,0.78 -0.26,0.7 -0.26,0.56 C-0.26,0.4 -0.1,0.3 0,0.1 Z'
    gr = svg.lin([(0, warm), (1, hot)], 0, -1, 0, 1)
    return g([path(outer, fill=gr, stroke=dark(hot, 0.45), stroke_width=_ink(s), stroke_linejoin='round'),
              path(mid, fill=warm), path(inn, fill=core)], tf=_t(cx, cy, s))


def bolt(svg, cx, cy, s, col='#ffe14a'):
    d = poly([(0.22, -1), (-0.55, 0.12), (-0.05, 0.12), (-0.3, 1), (0.6, -0.22), (0.08, -0.22), (0.38, -1)])
    gr = svg.lin([(0, '#fffbd0'), (0.5, col), (1, '#ff9f1a')], 0, -1, 0, 1)
    return g([path(d, fill=gr, stroke=dark(col, 0.6), stroke_width=_ink(s), stroke_linejoin='round'),
              path(poly([(0.2, -0.86), (-0.38, 0.02), (-0.18, 0.02), (0.28, -0.86)]), fill='#ffffff', opacity=0.7)],
             tf=_t(cx, cy, s))


def snowflake(svg, cx, cy, s, col='#e6f8ff', ink='#2a78b8'):
    arms = []
    for k in range(6):
        a = k * 60
        arms.append(g(path('M0,0 V-0.92 M0,-0.55 L-0.28,-0.8 M0,-0.55 L0.28,-0.8 M0,-0.25 L-0.2,-0.42 M0,-0.25 L0.2,-0.42',
                           fill='none', stroke='%s', stroke_width=0, stroke_linecap='round'), tf='rotate(%d)' % a))
    body = ''.join(arms)
    return g([body.replace('stroke="%s" stroke-width="0"', 'stroke="%s" stroke-width="0.3"' % ink),
              body.replace('stroke="%s" stroke-width="0"', 'stroke="%s" stroke-width="0.15"' % col),
              circle(0, 0, 0.16, fill=col, stroke=ink, stroke_width=0.06)], tf=_t(cx, cy, s))


def leafsprig(svg, cx, cy, s, col='#5fcf3a'):
    leaf = 'M0,0 C-0.35,-0.2 -0.42,-0.65 0,-0.98 C0.42,-0.65 0.35,-0.2 0,0 Z'
    gr = svg.lin([(0, light(col, 0.35)), (1, dark(col, 0.2))], 0, -1, 0, 0)
    parts = [path('M0,1 C0,0.5 0,0.2 0,-0.1', fill='none', stroke='#6b4a24', stroke_width=0.16, stroke_linecap='round')]
    for rot, sc, dy in ((-48, 0.72, 0.15), (48, 0.72, 0.15), (0, 0.95, 0.05)):
        parts.append(g([path(leaf, fill=gr, stroke=dark(col, 0.5), stroke_width=_ink(s) / sc, stroke_linejoin='round'),
                        path('M0,-0.05 V-0.8', fill='none', stroke=light(col, 0.5), stroke_width=0.07 / sc, stroke_linecap='round')],
                       tf='translate(0 %s) rotate(%d) scale(%s)' % (f(dy), rot, f(sc))))
    return g(parts, tf=_t(cx, cy, s))


def bomb(svg, cx, cy, s, lit=True):
    body = svg.rad([(0, '#7a7f95'), (0.6, '#33364a'), (1, '#181a26')], -0.25, 0.0, 0.95, -0.35, -0.05)
    parts = [rect(-0.2, -0.78, 0.4, 0.28, 0.06, fill='#8a8fa5', stroke=INK, stroke_width=0.07, transform='rotate(20)'),
             path('M0.18,-0.78 C0.3,-1.05 0.55,-1.02 0.66,-0.88', fill='none', stroke='#c08a4a', stroke_width=0.1, stroke_linecap='round'),
             circle(0, 0.18, 0.72, fill=body, stroke=INK, stroke_width=0.07),
             ellipse(-0.28, -0.12, 0.2, 0.12, rot=-35, fill='#ffffff', opacity=0.55)]
    if lit:
        parts.append(g(path(poly(star_pts(0, 0, 0.26, 0.1, 6))), tf='translate(0.72 -0.9)', fill='#ffd23a'))
        parts.append(circle(0.72, -0.9, 0.08, fill='#ffffff'))
    return g(parts, tf=_t(cx, cy, s))


def rocket(svg, cx, cy, s, col='#ff4d6d'):
    """Magic arrow: a glowing arrow pointing up."""
    shaft = svg.lin([(0, '#fff3c2'), (1, '#ffb347')], 0, -1, 0, 1)
    head = svg.lin([(0, light(col, 0.3)), (1, dark(col, 0.15))], 0, -1, 0, -0.3)
    return g([path('M-0.12,0.95 L-0.12,-0.35 L0.12,-0.35 L0.12,0.95 Z', fill=shaft, stroke=INK, stroke_width=0.07, stroke_linejoin='round'),
              path(poly([(0, -1), (0.42, -0.3), (0.12, -0.38), (-0.12, -0.38), (-0.42, -0.3)]), fill=head, stroke=INK, stroke_width=0.07, stroke_linejoin='round'),
              path(poly([(-0.12, 0.35), (-0.48, 0.85), (-0.42, 1.0), (-0.12, 0.75)]), fill='#5ad1ff', stroke=INK, stroke_width=0.06, stroke_linejoin='round'),
              path(poly([(0.12, 0.35), (0.48, 0.85), (0.42, 1.0), (0.12, 0.75)]), fill='#5ad1ff', stroke=INK, stroke_width=0.06, stroke_linejoin='round'),
              path('M-0.04,-0.78 L-0.22,-0.42', stroke='#ffffff', stroke_width=0.07, stroke_linecap='round', opacity=0.8)],
             tf=_t(cx, cy, s))


def wand(svg, cx, cy, s):
    """Magic elf: a star-tipped wand."""
    st = svg.lin([(0, '#fff6a8'), (1, '#ffb81f')], 0, -1, 0, 0)
    return g([path('M-0.55,0.95 L0.2,-0.2', stroke=INK, stroke_width=0.26, stroke_linecap='round'),
              path('M-0.55,0.95 L0.2,-0.2', stroke='#b06cff', stroke_width=0.14, stroke_linecap='round'),
              path(poly(star_pts(0.3, -0.42, 0.6, 0.26)), fill=st, stroke=INK, stroke_width=0.07, stroke_linejoin='round'),
              circle(0.16, -0.55, 0.08, fill='#ffffff'),
              path(poly(star_pts(-0.62, -0.55, 0.2, 0.07, 4)), fill='#ffffff'),
              path(poly(star_pts(0.78, 0.42, 0.16, 0.06, 4)), fill='#ffffff')], tf=_t(cx, cy, s))


def laser(svg, cx, cy, s):
    """Laser: a ruby crystal emitting a beam cross."""
    beam = svg.lin([(0, '#ff3b6b', 0), (0.5, '#ffe0ea', 1), (1, '#ff3b6b', 0)], -1, 0, 1, 0)
    beamv = svg.lin([(0, '#ff3b6b', 0), (0.5, '#ffe0ea', 1), (1, '#ff3b6b', 0)], 0, -1, 0, 1)
    gem = svg.lin([(0, '#ff9ab5'), (1, '#d0103f')], 0, -0.6, 0, 0.6)
    return g([rect(-1, -0.09, 2, 0.18, 0.09, fill=beam), rect(-0.09, -1, 0.18, 2, 0.09, fill=beamv),
              path(poly(ngon(0, 0, 0.55, 4, -90)), fill=gem, stroke=INK, stroke_width=0.07, stroke_linejoin='round'),
              path(poly([(0, -0.55), (0.2, 0), (0, 0.1), (-0.2, 0)]), fill='#ffffff', opacity=0.45)], tf=_t(cx, cy, s))


def heart(svg, cx, cy, s, col='#ff3d5a'):
    from .style import sym_path
    gr = svg.lin([(0, light(col, 0.3)), (1, dark(col, 0.2))], 0, -1, 0, 1)
    return g([path(sym_path('heart'), fill=gr, stroke=dark(col, 0.55), stroke_width=0.09, stroke_linejoin='round'),
              ellipse(-0.5, -0.45, 0.22, 0.14, rot=-35, fill='#ffffff', opacity=0.75)], tf=_t(cx, cy, s))


def diamond(svg, cx, cy, s, col='#3fd0ff'):
    top = poly([(-0.95, -0.3), (-0.5, -0.85), (0.5, -0.85), (0.95, -0.3)])
    full = poly([(-0.95, -0.3), (-0.5, -0.85), (0.5, -0.85), (0.95, -0.3), (0, 0.95)])
    gr = svg.lin([(0, light(col, 0.3)), (1, dark(col, 0.3))], 0, -0.9, 0, 0.95)
    return g([path(full, fill=gr, stroke=dark(col, 0.6), stroke_width=0.08, stroke_linejoin='round'),
              path(top, fill=light(col, 0.55)),
              path(poly([(-0.5, -0.85), (-0.25, -0.3), (0, 0.95), (-0.95, -0.3)]), fill=light(col, 0.25), opacity=0.6),
              path('M-0.95,-0.3 H0.95 M-0.25,-0.3 L0,0.95 L0.25,-0.3', fill='none', stroke=dark(col, 0.45), stroke_width=0.05),
              path(full, fill='none', stroke=dark(col, 0.6), stroke_width=0.08, stroke_linejoin='round'),
              path(poly(star_pts(-0.45, -0.58, 0.22, 0.07, 4)), fill='#ffffff')], tf=_t(cx, cy, s))


def coin(svg, cx, cy, s):
    gr = svg.rad([(0, '#fff3a0'), (0.6, '#ffcc2e'), (1, '#e08a12')], -0.3, -0.35, 1.2)
    return g([circle(0, 0.06, 0.95, fill='#b86a0e'),
              circle(0, 0, 0.95, fill=gr, stroke='#8a4f08', stroke_width=0.08),
              circle(0, 0, 0.7, fill='none', stroke='#d88a14', stroke_width=0.09),
              path(poly(star_pts(0, 0.03, 0.46, 0.2)), fill='#ffe26a', stroke='#b8700c', stroke_width=0.06, stroke_linejoin='round'),
              ellipse(-0.4, -0.5, 0.22, 0.12, rot=-35, fill='#ffffff', opacity=0.8)], tf=_t(cx, cy, s))


def star(svg, cx, cy, s, full=True):
    if full:
        gr = svg.lin([(0, '#fff29a'), (0.55, '#ffcf22'), (1, '#ff9a0e')], 0, -1, 0, 1)
        return g([path(poly(star_pts(0, 0.1, 1.0, 0.48)), fill='#b35d00', opacity=0.5),
                  path(poly(star_pts(0, 0.04, 1.0, 0.48)), fill=gr, stroke='#a35200', stroke_width=0.09, stroke_linejoin='round'),
                  path(poly(star_pts(0, 0.04, 0.62, 0.3)), fill='none', stroke='#fff6c0', stroke_width=0.06, stroke_linejoin='round', opacity=0.7),
                  ellipse(-0.22, -0.35, 0.16, 0.09, rot=-30, fill='#ffffff', opacity=0.9)], tf=_t(cx, cy, s))
    gr = svg.lin([(0, '#8c86a8'), (1, '#5a5474')], 0, -1, 0, 1)
    return g([path(poly(star_pts(0, 0.04, 1.0, 0.48)), fill=gr, stroke='#3c3752', stroke_width=0.09, stroke_linejoin='round'),
              path(poly(star_pts(0, 0.1, 0.62, 0.3)), fill='#4a4462', opacity=0.6)], tf=_t(cx, cy, s))


def padlock(svg, cx, cy, s, col='#ffc22e', open_=False):
    gr = svg.lin([(0, light(col, 0.4)), (1, dark(col, 0.25))], 0, -0.2, 0, 1)
    sh = 'translate(0 -0.38) rotate(-28 -0.45 -0.1)' if open_ else None
    return g([path('M-0.45,-0.1 V-0.45 A0.45,0.45 0 0 1 0.45,-0.45 V-0.1', fill='none', stroke=INK, stroke_width=0.34, transform=sh),
              path('M-0.45,-0.1 V-0.45 A0.45,0.45 0 0 1 0.45,-0.45 V-0.1', fill='none', stroke='#c9cede', stroke_width=0.18, transform=sh),
              rect(-0.72, -0.18, 1.44, 1.1, 0.22, fill=gr, stroke=INK, stroke_width=0.08),
              circle(0, 0.28, 0.15, fill=INK), path('M0,0.3 V0.6', stroke=INK, stroke_width=0.13, stroke_linecap='round'),
              rect(-0.58, -0.06, 0.5, 0.16, 0.08, fill='#ffffff', opacity=0.5)], tf=_t(cx, cy, s))


def gear(svg, cx, cy, s, col='#9aa4c0'):
    pts = []
    n = 8
    for k in range(n * 4):
        a = math.radians(k * 360.0 / (n * 4) - 90 + 360.0 / (n * 8))
        r = 0.98 if (k % 4) in (1, 2) else 0.74
        pts.append((r * math.cos(a), r * math.sin(a)))
    gr = svg.lin([(0, light(col, 0.45)), (1, dark(col, 0.25))], 0, -1, 0, 1)
    return g([path(poly(pts), fill=gr, stroke=INK, stroke_width=0.08, stroke_linejoin='round'),
              circle(0, 0, 0.3, fill=mix(col, '#3a3a5a', 0.6), stroke=INK, stroke_width=0.07),
              path('M-0.5,-0.45 A0.68,0.68 0 0 1 0.1,-0.66', fill='none', stroke='#ffffff', stroke_width=0.1, stroke_linecap='round', opacity=0.7)],
             tf=_t(cx, cy, s))


def speaker(svg, cx, cy, s, on=True, col='#4fb0ff'):
    parts = [path(poly([(-0.85, -0.3), (-0.45, -0.3), (0.05, -0.78), (0.05, 0.78), (-0.45, 0.3), (-0.85, 0.3)]),
                  fill=col, stroke=INK, stroke_width=0.09, stroke_linejoin='round')]
    if on:
        parts.append(path('M0.3,-0.35 A0.5,0.5 0 0 1 0.3,0.35 M0.5,-0.65 A0.9,0.9 0 0 1 0.5,0.65', fill='none',
                          stroke=INK, stroke_width=0.14, stroke_linecap='round'))
    else:
        parts.append(path('M0.3,-0.35 L0.9,0.35 M0.9,-0.35 L0.3,0.35', fill='none', stroke='#ff4d4d', stroke_width=0.18, stroke_linecap='round'))
    return g(parts, tf=_t(cx, cy, s))


def note(svg, cx, cy, s, col='#ff8ad0'):
    return g([path('M-0.3,0.55 V-0.7 L0.7,-0.9 V0.35', fill='none', stroke=INK, stroke_width=0.16, stroke_linejoin='round'),
              path('M-0.3,-0.38 L0.7,-0.58', stroke=INK, stroke_width=0.16),
              ellipse(-0.52, 0.6, 0.3, 0.22, rot=-20, fill=col, stroke=INK, stroke_width=0.08),
              ellipse(0.48, 0.4, 0.3, 0.22, rot=-20, fill=col, stroke=INK, stroke_width=0.08)], tf=_t(cx, cy, s))


def globe(svg, cx, cy, s, col='#4fc3ff'):
    gr = svg.rad([(0, light(col, 0.4)), (1, dark(col, 0.2))], -0.3, -0.3, 1.2)
    return g([circle(0, 0, 0.9, fill=gr, stroke=INK, stroke_width=0.08),
              path('M-0.6,-0.45 C-0.3,-0.6 -0.05,-0.4 -0.2,-0.15 C-0.35,0.1 -0.1,0.3 -0.3,0.6 C-0.6,0.4 -0.8,0 -0.6,-0.45 Z', fill='#6fd86a', stroke=dark('#6fd86a', 0.5), stroke_width=0.05),
              path('M0.2,-0.8 C0.5,-0.6 0.6,-0.3 0.35,-0.1 C0.2,0.05 0.45,0.3 0.65,0.25 C0.75,0.5 0.5,0.75 0.3,0.8', fill='none', stroke=dark('#6fd86a', 0.2), stroke_width=0.12, stroke_linecap='round'),
              ellipse(-0.4, -0.5, 0.2, 0.1, rot=-35, fill='#ffffff', opacity=0.7)], tf=_t(cx, cy, s))


def document(svg, cx, cy, s):
    return g([path('M-0.62,-0.9 H0.3 L0.65,-0.55 V0.9 H-0.62 Z', fill='#ffffff', stroke=INK, stroke_width=0.08, stroke_linejoin='round'),
              path('M0.3,-0.9 V-0.55 H0.65', fill='#dfe6f5', stroke=INK, stroke_width=0.07, stroke_linejoin='round'),
              path('M-0.4,-0.35 H0.4 M-0.4,-0.05 H0.4 M-0.4,0.25 H0.4 M-0.4,0.55 H0.1', stroke='#8aa0c8', stroke_width=0.1, stroke_linecap='round'),
              circle(0.45, 0.55, 0.32, fill='#4fd06a', stroke=INK, stroke_width=0.07),
              path('M0.3,0.55 L0.42,0.67 L0.62,0.43', fill='none', stroke='#ffffff', stroke_width=0.09, stroke_linecap='round', stroke_linejoin='round')],
             tf=_t(cx, cy, s))


def question(svg, cx, cy, s, col='#ffb02e'):
    gr = svg.rad([(0, light(col, 0.4)), (1, dark(col, 0.15))], -0.3, -0.3, 1.2)
    return g([circle(0, 0, 0.9, fill=gr, stroke=INK, stroke_width=0.08),
              path('M-0.3,-0.25 C-0.3,-0.7 0.35,-0.72 0.35,-0.3 C0.35,-0.02 0,0.02 0,0.28', fill='none', stroke='#ffffff', stroke_width=0.2, stroke_linecap='round'),
              circle(0, 0.58, 0.11, fill='#ffffff')], tf=_t(cx, cy, s))


def envelope(svg, cx, cy, s):
    return g([rect(-0.9, -0.6, 1.8, 1.2, 0.14, fill='#fff6e6', stroke=INK, stroke_width=0.08),
              path('M-0.85,-0.52 L0,0.15 L0.85,-0.52', fill='none', stroke=INK, stroke_width=0.08, stroke_linejoin='round'),
              path('M-0.85,0.55 L-0.25,-0.05 M0.85,0.55 L0.25,-0.05', fill='none', stroke='#c9b79a', stroke_width=0.06),
              circle(0, 0.12, 0.16, fill='#ff4d5e', stroke=INK, stroke_width=0.05)], tf=_t(cx, cy, s))


def exit_door(svg, cx, cy, s):
    return g([rect(-0.75, -0.9, 1.05, 1.8, 0.1, fill='#c98a4b', stroke=INK, stroke_width=0.08),
              rect(-0.6, -0.75, 0.75, 1.5, 0.06, fill='#8a5a2e'),
              circle(0.02, 0.05, 0.07, fill='#ffd23a'),
              path('M0.25,0 H0.95 M0.7,-0.25 L0.95,0 L0.7,0.25', fill='none', stroke='#ff4d4d', stroke_width=0.17, stroke_linecap='round', stroke_linejoin='round')],
             tf=_t(cx, cy, s))


def check(svg, cx, cy, s, col='#3fd05a'):
    return g([path('M-0.7,0 L-0.2,0.55 L0.75,-0.55', fill='none', stroke=INK, stroke_width=0.42, stroke_linecap='round', stroke_linejoin='round'),
              path('M-0.7,0 L-0.2,0.55 L0.75,-0.55', fill='none', stroke=col, stroke_width=0.24, stroke_linecap='round', stroke_linejoin='round')],
             tf=_t(cx, cy, s))


def cross(svg, cx, cy, s, col='#ffffff', ink=INK):
    d = 'M-0.55,-0.55 L0.55,0.55 M0.55,-0.55 L-0.55,0.55'
    return g([path(d, fill='none', stroke=ink, stroke_width=0.46, stroke_linecap='round'),
              path(d, fill='none', stroke=col, stroke_width=0.26, stroke_linecap='round')], tf=_t(cx, cy, s))


def play(svg, cx, cy, s, col='#ffffff'):
    return g([path(poly([(-0.45, -0.7), (0.75, 0), (-0.45, 0.7)]), fill=col, stroke=INK, stroke_width=0.12, stroke_linejoin='round')], tf=_t(cx, cy, s))


def pause(svg, cx, cy, s, col='#ffffff'):
    return g([rect(-0.55, -0.7, 0.38, 1.4, 0.12, fill=col, stroke=INK, stroke_width=0.1),
              rect(0.17, -0.7, 0.38, 1.4, 0.12, fill=col, stroke=INK, stroke_width=0.1)], tf=_t(cx, cy, s))


def restart(svg, cx, cy, s, col='#ffffff'):
    return g([path('M0.62,-0.35 A0.72,0.72 0 1 0 0.7,0.2', fill='none', stroke=INK, stroke_width=0.4, stroke_linecap='round'),
              path('M0.62,-0.35 A0.72,0.72 0 1 0 0.7,0.2', fill='none', stroke=col, stroke_width=0.22, stroke_linecap='round'),
              path(poly([(0.85, -0.85), (0.85, -0.15), (0.2, -0.35)]), fill=col, stroke=INK, stroke_width=0.09, stroke_linejoin='round')],
             tf=_t(cx, cy, s))


def home(svg, cx, cy, s, col='#ffffff'):
    return g([path(poly([(-0.85, -0.05), (0, -0.85), (0.85, -0.05), (0.6, -0.05), (0.6, 0.8), (-0.6, 0.8), (-0.6, -0.05)]),
                   fill=col, stroke=INK, stroke_width=0.1, stroke_linejoin='round'),
              rect(-0.18, 0.25, 0.36, 0.55, 0.06, fill='#c98a4b', stroke=INK, stroke_width=0.07)], tf=_t(cx, cy, s))


def plus(svg, cx, cy, s, col='#ffffff'):
    d = 'M0,-0.65 V0.65 M-0.65,0 H0.65'
    return g([path(d, stroke=INK, stroke_width=0.5, stroke_linecap='round'),
              path(d, stroke=col, stroke_width=0.3, stroke_linecap='round')], tf=_t(cx, cy, s))


def three_bubbles(svg, cx, cy, s):
    """Third queue slot: three small bubbles in a row."""
    from .style import bubble, gloss
    parts = []
    for k, (x, col) in enumerate(((-0.62, '#e8373a'), (0, '#ffc21a'), (0.62, '#2b7fe8'))):
        parts.append(bubble(svg, cx + x * s, cy + (0.12 if k != 1 else -0.12) * s, 0.36 * s, col, shadow=False))
        parts.append(gloss(svg, cx + x * s, cy + (0.12 if k != 1 else -0.12) * s, 0.36 * s))
    return ''.join(parts)


def long_line(svg, cx, cy, s):
    """Long aim line: a dotted line ending in a target ring."""
    dots = ''.join(circle(cx + (-0.7 + 0.22 * k) * s, cy + (0.75 - 0.3 * k) * s, 0.09 * s, fill='#ffffff', stroke=INK, stroke_width=0.03 * s)
                   for k in range(5))
    return dots + circle(cx + 0.45 * s, cy - 0.5 * s, 0.34 * s, fill='none', stroke=INK, stroke_width=0.2 * s) + \
        circle(cx + 0.45 * s, cy - 0.5 * s, 0.34 * s, fill='none', stroke='#ff5a5a', stroke_width=0.1 * s) + \
        circle(cx + 0.45 * s, cy - 0.5 * s, 0.1 * s, fill='#ff5a5a', stroke=INK, stroke_width=0.03 * s)


def barrel_icon(svg, cx, cy, s):
    """Barrel charge: a small wooden barrel with a glowing top."""
    gr = svg.lin([(0, '#e0a060'), (0.5, '#c47a3a'), (1, '#8a5020')], -0.7, 0, 0.7, 0)
    glow = svg.rad([(0, '#fff6a0'), (1, '#ffb020')], 0, -0.55, 0.6)
    return g([path('M-0.62,-0.55 C-0.78,0 -0.78,0.4 -0.55,0.85 H0.55 C0.78,0.4 0.78,0 0.62,-0.55 Z', fill=gr, stroke=INK, stroke_width=0.08, stroke_linejoin='round'),
              ellipse(0, -0.55, 0.62, 0.2, fill=glow, stroke=INK, stroke_width=0.07),
              path('M-0.73,-0.1 C-0.2,0.05 0.2,0.05 0.73,-0.1 M-0.68,0.5 C-0.2,0.62 0.2,0.62 0.68,0.5', fill='none', stroke='#6a6f80', stroke_width=0.12),
              path(poly(star_pts(0.1, -0.95, 0.3, 0.12, 4)), fill='#ffffff')], tf=_t(cx, cy, s))


def ten_shots(svg, cx, cy, s):
    """Ten extra shots: a bubble with a +10 ribbon."""
    from .style import bubble, gloss
    from .svg import stroke_text
    return (bubble(svg, cx - 0.2 * s, cy - 0.15 * s, 0.62 * s, '#46c93a', shadow=False) + gloss(svg, cx - 0.2 * s, cy - 0.15 * s, 0.62 * s) +
            stroke_text('+10', cx + 0.22 * s, cy + 0.15 * s, 0.62 * s, [(INK, 0.3 * s, 0), ('#ffffff', 0.15 * s, 0)], gap=1.0))
