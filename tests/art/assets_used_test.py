"""The build makes the assets that the game names, and none that nothing names.

Reads the game's sources for the names of files, plain ("tap.mp3") or numbered ("Bath_Toy_%d.png"), and holds them
against the asset folder: a plain name must be there; a numbered one must match at least one file, with no gap in the
numbers; and every file must be named by the code, be the page of a skeleton's atlas, or be the atlas beside a
skeleton.

Usage: assets_used_test.py PROJECT_FOLDER ASSET_FOLDER
"""
import re
import sys
from pathlib import Path

EXTENSIONS = ('png', 'mp3', 'plist', 'json', 'atlas', 'ttf')
LITERAL = re.compile(r'"([^"\\]+\.(?:%s))"' % '|'.join(EXTENSIONS))
COMMENT = re.compile(r'//[^\n]*')
TWIN = re.compile(r'createTwin\("([^"]+)"')  # The twins' skeletons are named without their extensions.
FORMAT = re.compile(r'%(?:0?\d*d|s)')
PARTICLE_PICTURE = re.compile(r'<key>picture</key>\s*<string>([^<]+)</string>')
WRITTEN_BY_THE_GAME = {'Image_Save.png'}


def named_in(folders):
    names = set()
    for folder in folders:
        for source in sorted(folder.rglob('*')):
            if source.suffix in ('.cpp', '.h'):
                code = COMMENT.sub('', source.read_text(encoding='utf-8'))
                names.update(LITERAL.findall(code))
                for skeleton in TWIN.findall(code):
                    names.update({skeleton + '.json', skeleton + '.atlas'})
    return names


def pattern_of(name):
    parts = FORMAT.split(name)
    formats = FORMAT.findall(name)
    expression = re.escape(parts[0])
    for format_, part in zip(formats, parts[1:]):
        expression += (r'(\d+)' if format_.endswith('d') else r'.+') + re.escape(part)
    return re.compile(expression + r'\Z')


def numbering(numbered, files):
    """The numbers found for each name with one number in it."""
    found = {}
    for name, pattern in numbered.items():
        if pattern.groups == 1:
            numbers = sorted({int(match[1]) for match in map(pattern.match, files) if match})
            if numbers:
                found[name] = numbers
    return found


def atlas_pages(folder):
    pages = set()
    for atlas in folder.glob('*.atlas'):
        lines = [line.strip() for line in atlas.read_text(encoding='utf-8').splitlines()]
        pages.update(line for line in lines if line.endswith('.png') and ':' not in line)
    return pages


def particle_pictures(folder):
    pictures = set()
    for recipe in folder.glob('*.plist'):
        pictures.update(PARTICLE_PICTURE.findall(recipe.read_text(encoding='utf-8')))
    return pictures


def main(sources, assets):
    names = named_in([sources / 'Classes', sources / 'host'])
    plain = {name for name in names if not FORMAT.search(name)} - WRITTEN_BY_THE_GAME
    numbered = {name: pattern_of(name) for name in names if FORMAT.search(name)}
    files = {path.name for path in assets.iterdir() if path.suffix.lstrip('.') in EXTENSIONS}
    used = plain | atlas_pages(assets) | particle_pictures(assets) | {Path(name).with_suffix('.atlas').name for name in plain
                                           if name.endswith('.json')}
    problems = [f'named but not made: {name}' for name in sorted(plain - files)]
    problems += [f'no file is made for {name}' for name, pattern in sorted(numbered.items())
                 if not any(pattern.match(file) for file in files)]
    problems += [f'a gap in the numbers of {name}: {numbers}' for name, numbers in sorted(numbering(numbered, files).items())
                 if numbers != list(range(numbers[0], numbers[-1] + 1))]
    problems += [f'made but never named: {file}' for file in sorted(files - used)
                 if not any(pattern.match(file) for pattern in numbered.values())]
    for problem in problems:
        print(problem)
    print(f'{len(files)} files, {len(plain)} plain names and {len(numbered)} numbered ones in the code')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(Path(sys.argv[1]), Path(sys.argv[2])))
