"""Every picture that the art makes is stored with its rows unfiltered, which the game decodes fastest, and the
writer keeps every pixel as it was drawn.

Usage: pictures_test.py PROJECT_FOLDER ASSET_FOLDER
"""
import io
import struct
import sys
import zlib
from pathlib import Path

from PIL import Image


def rows_of(png):
    """The colour type and the raw rows, each with its filter byte in front."""
    assert png[:8] == b'\x89PNG\r\n\x1a\n', 'not a PNG'
    at, header, data = 8, None, b''
    while at < len(png):
        length, kind = struct.unpack('>I4s', png[at:at + 8])
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', png[at + 8:at + 8 + length])
        elif kind == b'IDAT':
            data += png[at + 8:at + 8 + length]
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert depth == 8 and interlace == 0, f'depth {depth}, interlace {interlace}'
    stride = 1 + width * {2: 3, 6: 4}[colour]
    raw = zlib.decompress(data)
    assert len(raw) == stride * height
    return colour, [raw[row:row + stride] for row in range(0, len(raw), stride)]


def check_the_writer():
    from art.kit import png
    for mode, colours in (('RGBA', [(255, 0, 0, 255), (0, 0, 0, 0), (10, 200, 30, 128)]),
                          ('RGB', [(255, 0, 0), (1, 2, 3), (250, 128, 7)])):
        image = Image.new(mode, (5, 3))
        image.putdata([colours[(x + y) % 3] for y in range(3) for x in range(5)])
        written = png.encode(image)
        assert Image.open(io.BytesIO(written)).tobytes() == image.tobytes(), mode
        colour, rows = rows_of(written)
        assert colour == {'RGB': 2, 'RGBA': 6}[mode] and all(row[0] == 0 for row in rows), mode
    try:
        png.encode(Image.new('P', (2, 2)))
    except ValueError as error:
        assert 'mode P' in str(error)
    else:
        raise AssertionError('a paletted picture was written')


def main(project, assets):
    sys.path.insert(0, str(project))
    check_the_writer()
    pictures = sorted(assets.glob('*.png'))
    assert pictures, f'no pictures in {assets}'
    filtered = [picture.name for picture in pictures if any(row[0] for row in rows_of(picture.read_bytes())[1])]
    assert not filtered, f'filtered rows in {", ".join(filtered[:10])}'
    print(f'{len(pictures)} pictures, all unfiltered')


if __name__ == '__main__':
    main(Path(sys.argv[1]), Path(sys.argv[2]))
