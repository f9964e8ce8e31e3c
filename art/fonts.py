"""The fonts that the game asks for: free faces from Debian's packages, under the names that the scenes use."""
from pathlib import Path

from art.kit.asset import File

FOLDER = Path('/usr/share/fonts')
FACES = {
    'arial-black.ttf': 'truetype/quicksand/Quicksand-Bold.ttf',
    'ariblk.ttf': 'truetype/andika/Andika-Bold.ttf',
    'Gotham-Black.ttf': 'opentype/league-spartan/LeagueSpartan-Bold.otf',
    'PoetsenOne-Regular.ttf': 'truetype/quicksand/Quicksand-Bold.ttf',
}


def assets():
    return [File(name, (FOLDER / face).read_bytes) for name, face in FACES.items()]
