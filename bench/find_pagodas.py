#!/usr/bin/python3
"""Finds the solver's pagoda library (src/solver/pagoda_library.inc) from lost positions.

A pagoda gives every cell a weight such that for every jump the cell landed on weighs no more than
the two cells emptied; a position that weighs less than a cell can never end with one marble there.
For each lost position and each cell it might have ended on, a linear program looks for the
pagoda, with weights between -BOUND and BOUND and a weight of 1 on the cell, under which the
position weighs least; when that is below 1 the pagoda proves the position lost for that cell.
The weights are made whole numbers and checked again. Cells that the board's symmetries map onto
each other share their pagodas, so each is found for the group's first cell (the position is moved
with it). Then, for each group, the few pagodas that together rule out the most samples are kept.

Needs Debian's python3-scipy. Usage:
  build/bench/lost_positions --count 3000 > lost.txt
  bench/find_pagodas.py lost.txt > src/solver/pagoda_library.inc
"""
import sys
from fractions import Fraction
from math import lcm

import numpy as np
from scipy.optimize import linprog

BOUND = 3
PER_GROUP = 16

# Cells by index row * 7 + column; the playable ones in order, and the jumps among them.
def playable(row, column):
    return 0 <= row < 7 and 0 <= column < 7 and (2 <= row <= 4 or 2 <= column <= 4)

CELLS = [r * 7 + c for r in range(7) for c in range(7) if playable(r, c)]
SLOT = {cell: n for n, cell in enumerate(CELLS)}
JUMPS = []
for cell in CELLS:
    r, c = divmod(cell, 7)
    for dr, dc in ((0, 1), (0, -1), (1, 0), (-1, 0)):
        if playable(r + 2 * dr, c + 2 * dc):
            JUMPS.append((SLOT[cell], SLOT[cell + 7 * dr + dc], SLOT[cell + 14 * dr + 2 * dc]))

# The constraints weight(to) - weight(from) - weight(over) <= 0.
RISES = np.zeros((len(JUMPS), len(CELLS)))
for n, (frm, over, to) in enumerate(JUMPS):
    RISES[n, frm] -= 1
    RISES[n, over] -= 1
    RISES[n, to] += 1


def image(cell, symmetry):
    """The cell under symmetry 0..7: bit 0 transposes, bit 1 mirrors the rows, bit 2 the columns."""
    r, c = divmod(cell, 7)
    if symmetry & 1:
        r, c = c, r
    if symmetry & 2:
        r = 6 - r
    if symmetry & 4:
        c = 6 - c
    return r * 7 + c


FIRST_OF_GROUP = {cell: min(image(cell, s) for s in range(8)) for cell in CELLS}


def cells_of(bits):
    return [cell for cell in CELLS if bits >> cell & 1]


def proving_pagoda(marbles, goal):
    """Whole-number weights per slot under which the marbles weigh less than the goal, or None."""
    cost = np.zeros(len(CELLS))
    cost[[SLOT[cell] for cell in marbles]] = 1
    on_goal = np.zeros((1, len(CELLS)))
    on_goal[0, SLOT[goal]] = 1
    result = linprog(cost, A_ub=RISES, b_ub=np.zeros(len(JUMPS)), A_eq=on_goal, b_eq=[1],
                     bounds=[(-BOUND, BOUND)] * len(CELLS), method="highs")
    if result.status != 0 or result.fun >= 1 - 1e-9:
        return None
    fractions = [Fraction(x).limit_denominator(12) for x in result.x]
    scale = lcm(*(f.denominator for f in fractions))
    weights = tuple(int(f * scale) for f in fractions)
    if any(weights[to] > weights[frm] + weights[over] for frm, over, to in JUMPS):
        return None
    if sum(weights[SLOT[cell]] for cell in marbles) >= weights[SLOT[goal]]:
        return None
    return weights


def main():
    # Per group: the samples as 0/1 rows over the slots, and the pagodas found.
    samples = {}
    found = {}
    for line in open(sys.argv[1]):
        position, ends = (int(field, 16) for field in line.split())
        for goal in cells_of(ends):
            first = FIRST_OF_GROUP[goal]
            symmetry = next(s for s in range(8) if image(goal, s) == first)
            marbles = [image(cell, symmetry) for cell in cells_of(position)]
            row = np.zeros(len(CELLS))
            row[[SLOT[cell] for cell in marbles]] = 1
            samples.setdefault(first, []).append(row)
            weights = proving_pagoda(marbles, first)
            if weights is not None:
                found.setdefault(first, set()).add(weights)
    print("// Made by bench/find_pagodas.py from %s lost positions and end cells; the weights of the"
          " playable cells row by row." % sum(len(rows) for rows in samples.values()))
    for first in sorted(found):
        pagodas = sorted(found[first])
        weights = np.array(pagodas)
        goals = weights[:, SLOT[first]]
        ruled_out = np.array(samples[first]) @ weights.T < goals[None, :]
        covered = np.zeros(len(samples[first]), bool)
        for _ in range(PER_GROUP):
            gains = (ruled_out & ~covered[:, None]).sum(axis=0)
            best = int(gains.argmax())
            if gains[best] == 0:
                break
            covered |= ruled_out[:, best]
            print("{%d, %d, {%s}}," % (first // 7, first % 7, ", ".join(map(str, pagodas[best]))))
        print("// cell (%d, %d): %d of %d samples ruled out" % (
            first // 7, first % 7, covered.sum(), len(samples[first])), file=sys.stderr)


main()
