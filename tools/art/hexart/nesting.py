"""Draws one picture of the art catalogue into another (the catalogue's own pieces on cards,
markers and icons)."""
import os
import re

from .svg import f


class Nester:
    """Nests content/art/<rel>.svg pictures, giving each nested copy's ids a prefix of its own."""

    def __init__(self, art_root, prefix):
        self.art, self.prefix, self.count = art_root, prefix, 0

    def nest(self, svg, rel, x, y, w=None, h=None, rot=0):
        """The picture drawn into svg at x, y (size w x h, default its own), turned by rot."""
        text = open(os.path.join(self.art, rel + '.svg')).read()
        m = re.search(r'<svg[^>]*\bwidth="([\d.]+)"[^>]*\bheight="([\d.]+)"[^>]*>', text)
        sw, sh = float(m.group(1)), float(m.group(2))
        inner = text[m.end():text.rindex('</svg>')]
        self.count += 1
        p = '%s%d_' % (self.prefix, self.count)
        inner = re.sub(r'id="([^"]+)"', lambda k: 'id="%s%s"' % (p, k.group(1)), inner)
        inner = re.sub(r'url\(#([^)]+)\)', lambda k: 'url(#%s%s)' % (p, k.group(1)), inner)
        inner = re.sub(r'href="#([^"]+)"', lambda k: 'href="#%s%s"' % (p, k.group(1)), inner)
        w = sw if w is None else w
        h = sh * w / sw if h is None else h
        body = '<svg x="%s" y="%s" width="%s" height="%s" viewBox="0 0 %s %s">%s</svg>' % (
            f(x), f(y), f(w), f(h), f(sw), f(sh), inner)
        if rot:
            body = '<g transform="rotate(%s %s %s)">%s</g>' % (f(rot), f(x + w / 2), f(y + h / 2), body)
        svg.add(body)
