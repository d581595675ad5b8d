"""The board as the tests know it, in cells: the playable cells, the start, and lines of moves
played on a position in the test's own reckoning, the demonstration's script among them."""


PLAYABLE = [r * 7 + c for r in range(7) for c in range(7) if 2 <= r <= 4 or 2 <= c <= 4]
START_POSITION = set(PLAYABLE) - {24}


def cell_row_col(cell):
    return cell // 7, cell % 7


# The demonstration's moves, (from cell, to cell), one per tick of its timer.
DEMO_SCRIPT = [
    (22, 24), (9, 23), (14, 16), (17, 15), (19, 17), (4, 18), (25, 11), (2, 4), (4, 18),
    (30, 16), (44, 30), (39, 25), (25, 11), (11, 9), (9, 23), (23, 37), (28, 14), (14, 16),
    (16, 18), (34, 32), (31, 33), (20, 34), (34, 32), (46, 44), (44, 30), (29, 31), (31, 33),
    (33, 19), (19, 17), (17, 31), (38, 24),
]


def play_moves(moves, start=None):
    """Plays moves (from cell, to cell) from a position (the starting position by default):
    returns (positions, jumped), positions[k] the board after k moves and jumped[k] the cell
    jumped by move k (jumped[0] is None). Fails if a move is not a jump on its board."""
    positions = [set(START_POSITION if start is None else start)]
    jumped = [None]
    for source, target in moves:
        middle = (source + target) // 2
        before = positions[-1]
        if not (source in before and middle in before and target not in before):
            raise ValueError(f"{source} -> {target} is no jump on {sorted(before)}")
        positions.append((before - {source, middle}) | {target})
        jumped.append(middle)
    return positions, jumped
