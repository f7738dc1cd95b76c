"""The games, as Tools/list-games reads them from Apps/Shared/Games.inc, for the tools beside this file."""

import subprocess
import sys
from pathlib import Path

READER = Path(__file__).resolve().parent / "list-games"


def games():
    """{name: folder} of every game, in the catalogue's order. A list that the reader refuses ends the program with
    its message."""
    listed = subprocess.run([READER], capture_output=True, text=True, check=False)
    if listed.returncode != 0:
        sys.exit(listed.stderr.strip())
    return dict(line.split(" ") for line in listed.stdout.splitlines())
