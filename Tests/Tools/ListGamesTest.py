#!/usr/bin/env python3
"""Feeds Tools/list-games lists of games that it must read, and lists that it must refuse by file and line."""

import subprocess
import tempfile
import unittest
from pathlib import Path

READER = Path(__file__).resolve().parents[2] / "Tools/list-games"

RUNNER = '{"runner", "Runner", "Brisk Runner"},'

# Each: the lines of a list, and what the reader prints of them.
READ = [
    ([RUNNER, '{"tank2", "Tank2", "Brisk Tank 2"},', '{"top_down", "Top_Down", "Brisk: top-down"},'],
     "runner Runner\ntank2 Tank2\ntop_down Top_Down\n"),
    (["// The games.", "", RUNNER + "  // the first", '  { "merge" ,"Merge", "Brisk // Merge" } ,'],
     "runner Runner\nmerge Merge\n"),
]

# Each: the lines of a list, the line that the reader refuses, and what it says of it.
REFUSED = [
    ([RUNNER, '{"Tank", "Tank", "Brisk Tank"},'], 2, "not an entry"),
    ([RUNNER, '{"tank", "tank", "Brisk Tank"},'], 2, "not an entry"),
    ([RUNNER, '{"2tank", "Tank", "Brisk Tank"},'], 2, "not an entry"),
    ([RUNNER, '{"tank", "Tank", "Brisk \\"Tank\\""},'], 2, "not an entry"),
    ([RUNNER, '{"tank", "Tank", "Brisk Tank"}'], 2, "not an entry"),
    (["/* The games. */", RUNNER], 1, "not an entry"),
    # C++ would read the entry as part of the comment.
    (["// The games \\", RUNNER], 1, "a line of the list of games may not end with a backslash"),
    ([RUNNER, '{"runner", "Racer", "Brisk Racer"},'], 2, "the game runner is listed already, on line 1"),
    ([RUNNER, '{"racer", "Runner", "Brisk Racer"},'], 2, "the folder Runner is the game runner's already"),
]


def listed(lines):
    with tempfile.TemporaryDirectory() as folder:
        catalogue = Path(folder) / "Games.inc"
        catalogue.write_text("\n".join(lines) + "\n")
        result = subprocess.run([READER, catalogue], capture_output=True, text=True, check=False)
        return result.returncode, result.stdout, result.stderr.replace(str(catalogue), "Games.inc")


class ListGamesTest(unittest.TestCase):
    def test_reads_every_entry_and_skips_blank_lines_and_comments(self):
        for lines, printed in READ:
            with self.subTest(lines=lines):
                self.assertEqual(listed(lines), (0, printed, ""))

    def test_refuses_a_line_that_it_does_not_understand_by_its_file_and_line(self):
        for lines, number, message in REFUSED:
            with self.subTest(lines=lines):
                code, _, said = listed(lines)
                self.assertEqual(code, 1)
                self.assertTrue(said.startswith(f"Games.inc:{number}: {message}"), said)

    def test_refuses_a_list_of_no_game(self):
        self.assertEqual(listed(["// No game yet."]), (1, "", "Games.inc: lists no game\n"))


if __name__ == "__main__":
    unittest.main()
