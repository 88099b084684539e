"""The house style: palette, colour symbols and the glossy bubble painter."""
from .svg import Svg, circle, ellipse, path, g, poly, star_pts, light, dark, mix, f

# Colours 1..5 (A..E). Lightness is spread as well as hue so the set also reads in grey.
COLOURS = {
    1: dict(name='red', base='#e8373a', sym='heart'),
    2: dict(name='yellow', base='#ffc21a', sym='star'),
    3: dict(name='blue', base='#2b7fe8', sym='drop'),
    4: dict(name='green', base='#46c93a', sym='leaf'),
    5: dict(name='purple', base='#8c3fd9', sym='moon'),
}

INK = '#3a2a4a'        # outline ink of the cartoon style
GOLD = '#ffcc33'
WOOD = '#b9773f'


def sym_path(kind):
    """Symbol outline in a unit box centred on 0,0 (about -1..1)."""
    if kind == 'heart':
        return ('M0,0.9 C-0.55,0.48 -1.02,0.1 -1.02,-0.36 C-1.02,-0.9 -0.34,-1.08 0,-0.55 '
                'C0.34,-1.08 1.02,-0.9 1.02,-0.36 C1.02,0.1 0.55,0.48 0,0.9 Z')
    if kind == 'star':
        return poly(star_pts(0, 0.06, 1.08, 0.5))
    if kind == 'drop':
        return 'M0,-1.05 C0.32,-0.58 0.78,-0.12 0.78,0.3 A0.78,0.74 0 1 1 -0.78,0.3 C-0.78,-0.12 -0.32,-0.58 0,-1.05 Z'
    if kind == 'leaf':
        return 'M-0.85,0.85 C-0.98,-0.3 -0.25,-0.95 0.95,-0.95 C0.95,0.25 0.3,0.98 -0.85,0.85 Z'
    if kind == 'moon':
        return 'M0.15,-0.98 A0.98,0.98 0 1 0 0.98,0.42 A0.74,0.74 0 1 1 0.15,-0.98 Z'
    raise KeyError(kind)


def symbol(kind, cx, cy, s, base, fill='#ffffff', shadow=True):
    """A colour's symbol: white with a soft drop in the bubble's dark tone."""
    d = sym_path(kind)
    sw = 0.13
    parts = []
    if shadow:
        parts.append(g(path(d, fill=dark(base, 0.45), opacity=0.55), tf='translate(%s %s) scale(%s)' % (f(cx), f(cy + s * 0.12), f(s))))
    parts.append(g(path(d, fill=fill, stroke=dark(base, 0.35), stroke_width=sw, stroke_linejoin='round'),
                   tf='translate(%s %s) scale(%s)' % (f(cx), f(cy), f(s))))
    if kind == 'leaf':
        parts.append(g(path('M-0.72,0.72 C-0.2,0.2 0.2,-0.25 0.62,-0.62', fill='none', stroke=light(base, 0.1),
                            stroke_width=0.12, stroke_linecap='round'),
                       tf='translate(%s %s) scale(%s)' % (f(cx), f(cy), f(s))))
    return ''.join(parts)


def bubble(svg, cx, cy, r, base, glass=1.0, shadow=True, rim=None):
    """Glossy sphere body. glass < 1 makes the body translucent (the inside shows through)."""
    out = []
    if shadow:
        sh = svg.rad([(0, '#000000', 0.28), (0.75, '#000000', 0.14), (1, '#000000', 0)], cx, cy + r * 0.07, r * 1.04)
        out.append(circle(cx, cy + r * 0.07, r * 1.04, fill=sh))
    body = svg.rad([(0, light(base, 0.55)), (0.45, light(base, 0.08)), (0.8, base), (0.94, dark(base, 0.22)),
                    (1, dark(base, 0.38))], cx - r * 0.3, cy - r * 0.38, r * 1.35, cx - r * 0.38, cy - r * 0.48)
    out.append(circle(cx, cy, r, fill=body, opacity=glass if glass < 1 else None))
    out.append(circle(cx, cy, r - 0.6, fill='none', stroke=rim or dark(base, 0.45), stroke_width=1.3))
    return ''.join(out)


def gloss(svg, cx, cy, r, strength=1.0):
    """Highlights over a sphere: the big soft window light, the bounce light below, a sparkle."""
    out = []
    bounce = svg.rad([(0, '#ffffff', 0.45 * strength), (1, '#ffffff', 0)], cx + r * 0.1, cy + r * 0.62, r * 0.55,
                     tf=None)
    out.append(ellipse(cx + r * 0.1, cy + r * 0.6, r * 0.58, r * 0.26, fill=bounce))
    hl = svg.lin([(0, '#ffffff', 0.92 * strength), (1, '#ffffff', 0.05)], cx, cy - r * 0.82, cx, cy - r * 0.2)
    out.append(ellipse(cx - r * 0.26, cy - r * 0.5, r * 0.46, r * 0.25, rot=-28, fill=hl))
    out.append(circle(cx + r * 0.36, cy - r * 0.6, r * 0.075, fill='#ffffff', opacity=0.85 * strength))
    return ''.join(out)


def colour_bubble(cid, size=64, r=None, sym_scale=0.5, with_symbol=True):
    c = COLOURS[cid]
    s = Svg(size, size)
    cx = cy = size / 2.0
    r = r or size / 2.0 - 1.8
    s.add(bubble(s, cx, cy, r, c['base']))
    if with_symbol:
        s.add(symbol(c['sym'], cx, cy + r * 0.04, r * sym_scale, c['base']))
    s.add(gloss(s, cx, cy, r))
    return s


def badge_symbol(cid, cx, cy, rr):
    """Small round colour badge with the symbol: keeps colour and symbol on special kinds."""
    c = COLOURS[cid]
    return (circle(cx, cy + 0.8, rr + 1.2, fill='#000000', opacity=0.25) +
            circle(cx, cy, rr + 1.2, fill='#ffffff') +
            circle(cx, cy, rr, fill=c['base']) +
            symbol(c['sym'], cx, cy + 0.3, rr * 0.68, c['base'], shadow=False))
