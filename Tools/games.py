"""The games, as Apps/Shared/Games.inc lists them, for the tools beside this file."""

import re
from pathlib import Path

CATALOGUE = Path(__file__).resolve().parent.parent / "Apps/Shared/Games.inc"
ENTRY = re.compile(r'^\{"(\w+)", "(\w+)", "([^"]*)"\},$', re.M)


def games():
    """{name: folder} of every game, in the catalogue's order."""
    return {name: folder for name, folder, _ in ENTRY.findall(CATALOGUE.read_text(encoding="utf-8"))}
