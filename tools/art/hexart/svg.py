"""Small SVG writer: gradients, colours, shapes and a stroke font (no text elements)."""
import math


def hex2rgb(c):
    c = c.lstrip('#')
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def rgb2hex(r, g, b):
    return '#%02x%02x%02x' % tuple(max(0, min(255, int(round(v)))) for v in (r, g, b))


def mix(a, b, t):
    """a*(1-t) + b*t."""
    ra, rb = hex2rgb(a), hex2rgb(b)
    return rgb2hex(*[x + (y - x) * t for x, y in zip(ra, rb)])


def light(c, t):
    return mix(c, '#ffffff', t)


def dark(c, t):
    return mix(c, '#000000', t)


def f(v):
    """Compact number formatting."""
    s = ('%.2f' % v).rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.n = 0

    def uid(self, p='g'):
        self.n += 1
        return '%s%d' % (p, self.n)

    def lin(self, stops, x1, y1, x2, y2):
        i = self.uid('l')
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (i, f(x1), f(y1), f(x2), f(y2), _stops(stops)))
        return 'url(#%s)' % i

    def rad(self, stops, cx, cy, r, fx=None, fy=None, tf=None):
        i = self.uid('r')
        extra = ''
        if fx is not None:
            extra += ' fx="%s" fy="%s"' % (f(fx), f(fy))
        if tf:
            extra += ' gradientTransform="%s"' % tf
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
                         % (i, f(cx), f(cy), f(r), extra, _stops(stops)))
        return 'url(#%s)' % i

    def clip(self, inner):
        i = self.uid('c')
        self.defs.append('<clipPath id="%s">%s</clipPath>' % (i, inner))
        return 'url(#%s)' % i

    def blur(self, sd):
        i = self.uid('b')
        self.defs.append('<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%"><feGaussianBlur stdDeviation="%s"/></filter>' % (i, f(sd)))
        return 'url(#%s)' % i

    def add(self, s):
        self.body.append(s)
        return self

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                '<defs>%s</defs>\n%s\n</svg>\n') % (self.w, self.h, self.w, self.h,
                                                   '\n'.join(self.defs), '\n'.join(self.body))


def _stops(stops):
    out = []
    for s in stops:
        off, col = s[0], s[1]
        op = s[2] if len(s) > 2 else 1
        out.append('<stop offset="%s" stop-color="%s"%s/>' % (f(off), col, '' if op == 1 else ' stop-opacity="%s"' % f(op)))
    return ''.join(out)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip('_').replace('_', '-')
        out.append('%s="%s"' % (k, f(v) if isinstance(v, (int, float)) else v))
    return ' '.join(out)


def circle(cx, cy, r, **kw):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (f(cx), f(cy), f(r), attrs(**kw))


def ellipse(cx, cy, rx, ry, rot=0, **kw):
    t = ' transform="rotate(%s %s %s)"' % (f(rot), f(cx), f(cy)) if rot else ''
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s %s/>' % (f(cx), f(cy), f(rx), f(ry), t, attrs(**kw))


def rect(x, y, w, h, rx=0, **kw):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s/>' % (f(x), f(y), f(w), f(h), f(rx), attrs(**kw))


def path(d, **kw):
    return '<path d="%s" %s/>' % (d, attrs(**kw))


def g(inner, tf=None, **kw):
    t = ' transform="%s"' % tf if tf else ''
    return '<g%s %s>%s</g>' % (t, attrs(**kw), inner if isinstance(inner, str) else ''.join(inner))


def poly(pts, closed=True):
    d = 'M' + ' L'.join('%s,%s' % (f(x), f(y)) for x, y in pts)
    return d + (' Z' if closed else '')


def star_pts(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for k in range(2 * n):
        a = math.radians(rot + k * 180.0 / n)
        r = ro if k % 2 == 0 else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def ngon(cx, cy, r, n, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + k * 360.0 / n)),
             cy + r * math.sin(math.radians(rot + k * 360.0 / n))) for k in range(n)]


# Stroke font: glyphs on a box 8 wide, 12 tall (y down), lowercase x-height 4..12, descender to 15.5.
GLYPHS = {
    '0': (8, 'M4,0 A3.8,6 0 1 1 4,12 A3.8,6 0 1 1 4,0 Z'),
    '1': (6, 'M0.8,2.6 L3.6,0 V12'),
    '2': (8, 'M0.6,3 C0.6,-0.9 7.4,-0.9 7.4,3 C7.4,6.2 0.6,8.6 0.6,12 H7.6'),
    '3': (8, 'M0.6,1.6 C2,-0.6 7.4,-0.2 7.4,3 C7.4,5.4 5.2,6 3.6,6 C5.6,6 7.8,6.8 7.8,9 C7.8,12.6 1.6,12.9 0.3,10.5'),
    '4': (8, 'M5.8,12 V0 L0.2,8.2 H8'),
    '5': (8, 'M7.4,0 H1.3 L0.9,5.2 C3,4 7.8,4 7.8,8.1 C7.8,12.6 2,12.8 0.3,10.8'),
    '6': (8, 'M7,1 C4,-1 0.3,1 0.3,7.2 C0.3,13 7.7,13 7.7,8.3 C7.7,4.2 1.4,4 0.4,7.6'),
    '7': (8, 'M0.3,0 H7.7 L3,12'),
    '8': (8, 'M4,5.8 C1,5.8 1,0 4,0 C7,0 7,5.8 4,5.8 C0.3,5.8 0.3,12 4,12 C7.7,12 7.7,5.8 4,5.8 Z'),
    '9': (8, 'M1,11 C4,13 7.7,11 7.7,4.8 C7.7,-1 0.3,-1 0.3,3.8 C0.3,8 6.6,8 7.6,4.4'),
    '+': (8, 'M4,2.4 V9.6 M0.4,6 H7.6'),
    '-': (7, 'M0.6,6 H6.4'),
    '!': (3, 'M1.5,0 V7.8 M1.5,11.6 V11.7'),
    'R': (8, 'M0.8,12 V0 H4.4 C8,0 8,6.2 4.4,6.2 H0.8 M4.2,6.2 L7.6,12'),
    'E': (7.4, 'M7,0 H0.8 V12 H7 M0.8,6 H6'),
    'A': (8.6, 'M0.3,12 L4.3,0 L8.3,12 M1.7,8 H6.9'),
    'D': (8, 'M0.8,0 V12 H3.4 C8.6,12 8.6,0 3.4,0 Z'),
    'Y': (8.4, 'M0.2,0 L4.2,6.2 L8.2,0 M4.2,6.2 V12'),
    'G': (8.6, 'M7.8,2 C6.8,0.5 5.6,0 4.3,0 C-0.3,0 -0.3,12 4.3,12 C6.5,12 8.2,10.8 8.2,7 H4.8'),
    'O': (9, 'M4.5,0 A4.2,6 0 1 1 4.5,12 A4.2,6 0 1 1 4.5,0 Z'),
    'h': (8, 'M0.8,0 V12 M0.8,7.6 C0.8,3.4 7.2,3.4 7.2,7.6 V12'),
    'e': (8, 'M0.9,8 H7.2 C7.2,3.5 0.8,3.5 0.8,8 C0.8,12.5 5.3,12.7 7,10.9'),
    'x': (8, 'M0.8,4 L7.2,12 M7.2,4 L0.8,12'),
    'm': (11, 'M0.8,12 V4 M0.8,7.4 C0.8,3.2 5.5,3.2 5.5,7.4 V12 M5.5,7.4 C5.5,3.2 10.2,3.2 10.2,7.4 V12'),
    'p': (8, 'M0.8,4 V15.6 M0.8,8 C0.8,3 7.2,3 7.2,8 C7.2,13 0.8,13 0.8,8'),
    'o': (8, 'M4,4 A3.3,4 0 1 1 4,12 A3.3,4 0 1 1 4,4 Z'),
    'P': (7.6, 'M0.8,12 V0 H4.2 C8,0 8,6.4 4.2,6.4 H0.8'),
    'F': (7, 'M6.8,0 H0.8 V12 M0.8,6 H5.8'),
    'V': (8.4, 'M0.2,0 L4.2,12 L8.2,0'),
    'I': (3, 'M1.5,0 V12'),
}


def glyph_run(s, gap=1.6):
    """[(dx, path)] for a string, and its total width in font units."""
    x = 0.0
    out = []
    for ch in s:
        if ch == ' ':
            x += 4
            continue
        w, d = GLYPHS[ch]
        out.append((x, d))
        x += w + gap
    return out, x - gap


def stroke_text(s, x, y, size, layers, gap=1.6, anchor='middle'):
    """Draw s with its cap height = size at baseline-top y; layers: [(colour, width_in_px, dy)] bottom first.
    Returns svg markup."""
    sc = size / 12.0
    run, w = glyph_run(s, gap)
    x0 = x - (w * sc / 2 if anchor == 'middle' else 0)
    d = ' '.join(_shift(p, dx) for dx, p in run)
    parts = []
    for col, wpx, dy in layers:
        parts.append('<path d="%s" transform="translate(%s %s) scale(%s)" fill="none" stroke="%s" stroke-width="%s" '
                     'stroke-linecap="round" stroke-linejoin="round"/>' % (d, f(x0), f(y + dy), f(sc), col, f(wpx / sc)))
    return ''.join(parts)


def _shift(d, dx):
    """Offset the absolute x coordinates of a path made of M/L/H/V/C/A/Z commands."""
    if dx == 0:
        return d
    toks = d.replace(',', ' ').split()
    out = []
    cmd = None
    idx = 0
    for t in toks:
        if t[0].isalpha():
            cmd = t[0]
            idx = 0
            rest = t[1:]
            out.append(cmd)
            if not rest:
                continue
            t = rest
        v = float(t)
        if cmd in 'MLC':
            if idx % 2 == 0:
                v += dx
        elif cmd == 'H':
            v += dx
        elif cmd == 'A':
            if idx % 7 == 5:
                v += dx
        out.append(f(v))
        idx += 1
    return ' '.join(out)
