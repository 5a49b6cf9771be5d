"""Runs an art script.

    python3 -m kit SCRIPT OUTDIR                              writes OUTDIR/<drawing>.svg
    python3 -m kit preview SCRIPT OUT.png [--all] [NAME...]   a contact sheet; --all shows hidden layers
    python3 -m kit reference DOCUMENT                         rewrites the reference in docs/drawing.md
"""

import runpy
import sys
from pathlib import Path

from .drawing import DRAWINGS


def run(script):
    sys.dont_write_bytecode = True
    sys.path.insert(0, str(Path(script).resolve().parent))
    runpy.run_path(script, run_name="__main__")
    return DRAWINGS


def main(arguments):
    if len(arguments) >= 3 and arguments[0] == "preview":
        from .preview import contact_sheet
        names = [name for name in arguments[3:] if name != "--all"]
        drawings = [drawing for drawing in run(arguments[1]) if not names or drawing.name in names]
        if not drawings:
            sys.exit(f"{arguments[1]} makes no such drawing")
        Path(arguments[2]).write_bytes(contact_sheet(drawings, "--all" in arguments))
    elif len(arguments) == 2 and arguments[0] == "reference":
        from .reference import rewrite
        rewrite(Path(arguments[1]))
    elif len(arguments) == 2:
        folder = Path(arguments[1])
        folder.mkdir(parents=True, exist_ok=True)
        for drawing in run(arguments[0]):
            (folder / f"{drawing.name}.svg").write_text(drawing.svg(), encoding="utf-8")
    else:
        sys.exit(__doc__)


main(sys.argv[1:])
