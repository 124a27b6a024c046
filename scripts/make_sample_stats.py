#!/usr/bin/env python3
"""Writes the sample statistics files of zanstats into data/.

data/zanstats      the binary form, 16,412 bytes: boards won and played,
                   the counters and a timed fastest win
data/zanstats.txt  the older text form: five numbers, no board table

Run it from anywhere; the output is the same every time.
"""

import pathlib
import struct

BOARD_COUNT = 65536
DATA = pathlib.Path(__file__).resolve().parent.parent / "data"


def pick_boards(count, seed):
    """Distinct board numbers from a small fixed generator, sorted."""
    boards, state = set(), seed
    while len(boards) < count:
        state = (state * 1103515245 + 12345) % 2**31
        boards.add(state % BOARD_COUNT)
    return sorted(boards)


def set_flag(table, board, value):
    shift = 2 * (board % 4)
    table[board // 4] = (table[board // 4] & ~(3 << shift)) | (value << shift)


def binary_sample():
    table = bytearray(BOARD_COUNT // 4)
    played = pick_boards(60, seed=1993)
    won = played[::3]                   # every third board played was won
    for board in played:
        set_flag(table, board, 1)
    for board in won:
        set_flag(table, board, 2)
    games_played = 71                   # some boards were played more than once
    average_score = 31250               # hundredths: 312
    best_game = 0                       # results are recorded as wins
    worst_game = 88
    games_won = len(won)
    unused = 0
    fastest_win = 2317                  # ticks, 18 a second: 2:08
    return bytes(table) + struct.pack("<7i", games_played, average_score, best_game,
                                      worst_game, games_won, unused, fastest_win)


def main():
    DATA.mkdir(exist_ok=True)
    sample = binary_sample()
    assert len(sample) == 16412
    (DATA / "zanstats").write_bytes(sample)
    # played, average score (whole), best game, worst game, games won
    (DATA / "zanstats.txt").write_text("37 412 2860 95 0\n")


if __name__ == "__main__":
    main()
