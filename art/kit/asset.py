"""What a module hands to the build.

A module that makes files has a function `assets()` that yields them. An asset is anything with `files`, the names that
it makes, and `write(folder)`. Assets are written from several threads, so slow work belongs in `write`.
"""
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


@dataclass
class File:
    """One file whose bytes come from `make`."""
    name: str
    make: Callable[[], bytes]

    @property
    def files(self):
        return [self.name]

    def write(self, folder: Path):
        (folder / self.name).write_bytes(self.make())
