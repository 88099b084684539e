#!/usr/bin/env python3
"""Writes the boss level documents content/Data/level/Level_80001.txt .. Level_80010.txt.

Each board is written by hand below: one text line per grid row from row 0, odd rows indented,
"." for an empty cell and "=" for the cells of the boss. The boss's centre is in row 1, so two of
its cells lie in row 0 and it can never fall. Shots and star thresholds come from the bot's won
games with an ample budget (DESIGN.md, "Game data"): shots are the 90th percentile of the shots
the win bot used over 30 seeds plus a margin that shrinks from 6 (the first boss) to 0 (the last),
raised where the bot then won fewer than 19 of seeds 1-20 at that budget (its long tail of shots
on 80007-80009); the stars follow the rule of the other levels, rounded down to 5 instead of 500 (on boss levels
only boss hits score), at least 5 and 5 apart.

    tools/content/boss_levels.py [CONTENT_DIR]
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
COLOURS = ["A", "B", "C", "D", "E"]

# number: (boss centre column in row 1, shots, elves to rescue, (star1, star2, star3), board)
LEVELS = {
    # The first boss: two elves just below it, three colours around it.
    80001: (4, 21, 2, (60, 160, 385), """
A  A  B  B  =  =  C  C  D  D  A
 A  B  B  =  =  =  C  D  D  A
C  C  A  A  =  =  B  B  A  A  D
 C  A  A  D  D  C  B  B  C  C
E  E  D  AJ D  C  C  BJ A  A  B
 B  E  D  D  C  C  A  A  B  B
B  B  .  C  .  .  A  .  B  .  .
"""),
    # Gem blocks on both sides of the boss: every rebuild turns them into other gems.
    80002: (5, 23, 3, (65, 230, 520), """
B  B  F  A  A  =  =  C  C  G  B
 B  F  A  A  =  =  =  C  G  B
D  D  A  H  C  =  =  C  I  D  D
 D  A  A  C  C  D  D  C  I  D
E  E  AJ D  D  E  E  CJ B  B  E
 E  D  D  B  B  E  E  C  C  A
B  B  D  .  B  .  E  .  C  C  .
 BJ B  .  .  .  .  .  .  A  .
"""),
    # Fire and lightning bubbles beside the boss: their effects hurt it.
    80003: (4, 25, 3, (65, 245, 560), """
C  C  D  D  =  =  E  D  E  E  C
 C  D  D  =  =  =  E  E  C  C
A  A  B  Huo =  =  Dian A  B  B  D
 A  B  B  C  Huo C  A  B  B  D
D  DJ C  C  A  A  C  C  EJ D  D
 D  C  C  A  A  E  C  C  D  D
E  E  A  .  AJ E  .  B  .  E  E
 E  .  .  .  A  .  .  .  .  E
"""),
    # Stones hold the sides; the booster shots beside the boss change kind at every rebuild.
    80004: (5, 24, 3, (5, 255, 510), """
Stone A  A  B  B  =  =  B  B  A  Stone
 A  A  B  B  =  =  =  B  C  C
Stone C  C  D  L  =  =  M  C  C  Stone
 C  C  D  D  A  A  D  D  E  E
E  EJ A  A  B  B  A  A  BJ E  E
 E  A  A  B  C  C  B  E  E  A
D  D  .  C  CJ C  .  E  .  A  A
 D  .  .  .  C  .  .  .  .  A
"""),
    # Bombs at the boss's feet.
    80005: (4, 39, 3, (5, 320, 1165), """
E  E  D  D  =  =  A  A  B  B  E
 E  D  D  =  =  =  A  B  B  E
C  C  E  Zha =  =  Zha E  C  C  A
 C  E  E  D  D  B  B  E  C  A
A  AJ C  C  D  B  B  C  DJ A  A
 A  C  C  E  E  D  D  A  A  B
B  B  C  .  E  EJ .  D  .  B  B
 B  .  .  .  E  .  .  .  .  B
"""),
    # Ice blocks and a wood bubble under the boss.
    80006: (5, 40, 4, (5, 260, 635), """
D  D  C  C  B  =  =  A  A  E  E
 D  C  C  B  =  =  =  A  E  E
Ice B  B  A  A  =  =  C  C  D  Ice
 B  B  A  A  Mu E  E  C  C  D
A  AJ E  E  Ice D  Ice A  A  DJ D
 A  E  E  D  D  A  A  B  B  D
C  C  E  .  BJ D  .  B  .  EJ E
 C  C  .  .  D  .  .  .  E  E
"""),
    # Colour changers and mirrors: the first rebuild makes them plain colours.
    80007: (4, 29, 4, (5, 255, 585), """
A  A  B  B  =  =  C  D  D  E  E
 A  B  JB =  =  =  JD D  D  E
C  C1 A  A  =  =  B  B  E1 C  C
 C  A  A  D  D  E  E  B  C  C
E  EJ D  D  B  B  E  E  AJ C  C
 E  D  D  B  C  C  A  A  C  C
A  A  D  .  CJ C  .  A  .  DJ D
 A  .  .  .  C  .  .  .  .  D
"""),
    # Big elves in the middle of the board.
    80008: (5, 22, 3, (5, 245, 445), """
B  B  C  C  D  =  =  E  E  A  A
 B  C  C  D  =  =  =  E  A  A
D  D  B  B  A  =  =  C  C  E  E
 D  B  B  A  A  C  C  D  E  E
E  E  AB A  C  C  D  D  AD B  B
 E  C  C  E  E  B  B  A  A  B
C  C  .  E  AC E  .  A  .  D  D
 C  .  .  .  E  .  .  .  .  D
"""),
    # Hanging points and chains around a deep nest of elves.
    80009: (4, 40, 4, (55, 265, 855), """
E  E  A  A  =  =  B  B  C  C  D
 E  A  A  =  =  =  B  C  C  D
GD B  B  C  =  =  D  D  E  E  GD
 B  B  C  C  A  A  D  D  E  E
C  CJ A  A  B  B  D  D  EJ A  A
 C  A  A  B  B  C  C  E  A  A
D  D  B  C  AJ C  D  E  .  B  B
 D  B  .  .  C  .  .  .  BJ B
E  E  .  .  C  .  .  .  .  B  .
"""),
    # Everything at once: gems, booster shots, bombs and five elves.
    80010: (5, 39, 5, (5, 270, 1195), """
F  G  A  A  B  =  =  C  B  B  H
 F  A  A  N  =  =  =  O  B  H
D  D  C  C  Zha =  =  Zha E  E  A
 D  C  C  E  E  D  D  E  A  A
B  BJ A  A  D  D  E  E  CJ B  B
 B  A  A  C  C  B  B  C  B  B
E  E  D  .  DJ B  .  C  .  AJ A
 E  D  .  .  B  .  .  .  A  A
C  C  .  .  B  EJ .  .  .  .  .
"""),
}


def cells(number, centre, text):
    rows = [line for line in text.strip("\n").split("\n")]
    out = []
    boss = {(1, centre)}
    c2 = centre + 1  # row 1 is odd: its neighbours above and below lie at col and col + 1
    boss |= {(1, centre - 1), (1, centre + 1), (0, centre), (0, c2), (2, centre), (2, c2)}
    seen = set()
    for r, line in enumerate(rows):
        keys = line.split()
        width = 11 - (r % 2)
        if len(keys) > width:
            raise SystemExit("level %d row %d has %d cells, at most %d" % (number, r, len(keys), width))
        for c, k in enumerate(keys):
            if k == ".":
                continue
            if k == "=":
                if (r, c) not in boss:
                    raise SystemExit("level %d: boss cell %d,%d outside the boss" % (number, r, c))
                seen.add((r, c))
                continue
            if (r, c) in boss:
                raise SystemExit("level %d: %s at %d,%d where the boss stands" % (number, k, r, c))
            out.append({"key": k, "x": r, "y": c, "s": 0, "i": 0})
    if seen != boss:
        raise SystemExit("level %d: the boss's cells are %s, the board marks %s" % (number, sorted(boss), sorted(seen)))
    part = 1
    for (r, c) in sorted(boss):
        out.append({"key": "HBoss", "x": r, "y": c, "s": 0, "i": 0 if (r, c) == (1, centre) else part})
        if (r, c) != (1, centre):
            part += 1
    out.sort(key=lambda d: (d["x"], d["y"]))
    return out


def document(number, spec):
    centre, shots, elves, stars, board = spec
    lines = ["{",
             '  "BallNumber": %d,' % shots,
             '  "Star": {"star1": %d, "star2": %d, "star3": %d},' % stars,
             '  "ReadyBubble": {"R1": 0, "R2": 0, "R3": 0, "R4": 0},',
             '  "Gang": {"Gang1": 1, "Gang2": 1, "Gang3": 0, "Gang4": 1, "Gang5": 1},',
             '  "LevelType": {"Type": 1, "Number": %d},' % elves,
             '  "ObjChance": [%s],' % ", ".join('{"Key": "%s", "P": "20"}' % k for k in COLOURS),
             '  "bubble": [']
    body = cells(number, centre, board)
    lines += ["    " + json.dumps(d, separators=(",", ":")) + ("," if k + 1 < len(body) else "")
              for k, d in enumerate(body)]
    lines += ["  ],", '  "sub": [],', '  "jysub": [],', '  "down": []', "}"]
    return "\n".join(lines) + "\n"


def main():
    content = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "content")
    for number, spec in sorted(LEVELS.items()):
        path = os.path.join(content, "Data", "level", "Level_%d.txt" % number)
        with open(path, "w") as out:
            out.write(document(number, spec))
        print("wrote", path)


if __name__ == "__main__":
    main()
