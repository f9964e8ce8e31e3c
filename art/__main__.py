"""Makes the game's assets, and pictures of them to look at. Modules are named like `pictures.spa`."""
import argparse
import importlib
import inspect
import sys
from fnmatch import fnmatch
from pathlib import Path

from art import build


def sheet(arguments):
    from art.kit.picture import Picture
    from art.kit.review import contact_sheet

    pictures = [asset for asset in build.assets_of(arguments.module) if isinstance(asset, Picture)]
    chosen = [picture for picture in pictures or drawings_of(arguments.module)
              if any(fnmatch(picture.name, pattern) for pattern in arguments.names)]
    if not chosen:
        sys.exit(f'{arguments.module} has no such picture')
    contact_sheet(chosen, arguments.largest).save(arguments.output)


def drawings_of(module_name):
    """For a module that makes no files: each of its public functions that draws without arguments."""
    from art.kit.picture import Picture, at, bounds

    module = importlib.import_module(f'art.{module_name}')
    for name, function in vars(module).items():
        if name.startswith('_') or not inspect.isfunction(function) or function.__module__ != module.__name__:
            continue
        if all(p.default is not p.empty for p in inspect.signature(function).parameters.values()):
            art = function()
            if isinstance(art, str) and art.startswith('<'):
                left, top, width, height = bounds(art)
                yield Picture(name, (width, height), at(-left - width / 2, -top - height / 2, art))


def strip(arguments):
    from art.kit.review import film_strip
    from art.kit.rig import Rig

    rigs = [asset for asset in build.assets_of(arguments.module)
            if isinstance(asset, Rig) and fnmatch(asset.name, arguments.skeleton)]
    if not rigs:
        sys.exit(f'{arguments.module} has no such skeleton')
    film_strip(rigs[0], arguments.names, arguments.hide, arguments.show, arguments.frames).save(arguments.output)


def main():
    parser = argparse.ArgumentParser(prog='scripts/art', description=__doc__)
    commands = parser.add_subparsers(required=True)

    def viewer(name, run, summary):
        command = commands.add_parser(name, help=summary)
        command.add_argument('module')
        command.add_argument('output', type=Path, help='the PNG file to write')
        command.add_argument('names', nargs='*', default=['*'], help='patterns that choose what to show')
        command.set_defaults(run=run)
        return command

    command = viewer('sheet', sheet, "a contact sheet of a module's pictures")
    command.add_argument('--largest', type=int, default=512, help='larger pictures are shrunk to this')

    command = viewer('strip', strip, "a film strip of a skeleton's animations")
    command.add_argument('--skeleton', default='*', help="which one, if the module has several")
    command.add_argument('--hide', nargs='*', default=[], help='patterns of slots to leave out')
    command.add_argument('--show', nargs='*', default=[], help='patterns of slots to keep all the same')
    command.add_argument('--frames', type=int, default=6)

    command = commands.add_parser('make', help="write a module's files (run by the build)")
    command.add_argument('module')
    command.add_argument('folder', type=Path)
    command.add_argument('manifest', type=Path)
    command.set_defaults(run=lambda a: build.make(a.module, a.folder, a.manifest))

    command = commands.add_parser('check', help='check that no name is made twice (run by the build)')
    command.add_argument('folder', type=Path)
    command.add_argument('manifests', type=Path, nargs='*')
    command.set_defaults(run=lambda a: build.check(a.folder, a.manifests))

    arguments = parser.parse_args()
    arguments.run(arguments)


main()
