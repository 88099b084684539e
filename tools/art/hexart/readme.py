"""Writes content/art/README.md: the catalogue of every picture with its size and purpose."""
import os

HEAD = open(os.path.join(os.path.dirname(__file__), 'README_head.md')).read()


def write(out_dir, items):
    lines = [HEAD.rstrip(), '', '## Catalogue', '',
             'Resource path (the code loads it without ".png"), size in pixels, purpose.', '']
    group = None
    order = {}
    for rel, _, _, _ in items:
        order.setdefault(rel.rsplit('/', 1)[0], len(order))
    items = sorted(items, key=lambda it: order[it[0].rsplit('/', 1)[0]])
    for rel, w, h, desc in items:
        top = rel.rsplit('/', 1)[0]
        if top != group:
            group = top
            lines += ['', '### %s' % group, '', '| Resource | Size | Purpose |', '|---|---|---|']
        lines.append('| `%s` | %d x %d | %s |' % (rel, w, h, desc))
    text = '\n'.join(lines) + '\n'
    p = os.path.join(out_dir, 'README.md')
    old = open(p).read() if os.path.exists(p) else None
    if old != text:
        with open(p, 'w') as fh:
            fh.write(text)
