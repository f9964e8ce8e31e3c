"""Packs the pieces of a skeleton into one page, with the text that tells where each lies."""
import math

from PIL import Image

GAP = 2  # Clear pixels between pieces, so that filtering never picks up a neighbour.
LARGEST_PAGE = 4096


def _skyline(sizes, width):
    """Puts each piece, tallest first, on the lowest ledge that holds it: ({name: (x, y)}, height of the page)."""
    heights, places = [GAP] * width, {}
    for name, (w, h) in sorted(sizes.items(), key=lambda item: (-item[1][1], item[0])):
        ledges = [x for x in range(GAP, width - w - GAP + 1) if x == GAP or heights[x] != heights[x - 1]]
        y, x = min((max(heights[x:x + w + GAP]), x) for x in ledges)
        heights[x:x + w + GAP] = [y + h + GAP] * (w + GAP)
        places[name] = x, y
    return places, max(heights)


def pack(page_file, pieces):
    """From {name: image} to (page image, atlas text)."""
    sizes = {name: image.size for name, image in pieces.items()}
    area = sum((w + GAP) * (h + GAP) for w, h in sizes.values())
    width = max(math.ceil(math.sqrt(area * 1.1)), max(w for w, _ in sizes.values()) + 2 * GAP)
    places, height = _skyline(sizes, width)
    if max(width, height) > LARGEST_PAGE:
        raise ValueError(f'{page_file} would be {width} x {height}')

    page = Image.new('RGBA', (width, height))
    text = f'\n{page_file}\nsize: {width},{height}\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n'
    for name, image in pieces.items():
        page.paste(image, places[name])
        size = f'{image.width}, {image.height}'
        text += (f'{name}\n  rotate: false\n  xy: {places[name][0]}, {places[name][1]}\n  size: {size}\n'
                 f'  orig: {size}\n  offset: 0, 0\n  index: -1\n')
    return page, text
