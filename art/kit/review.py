"""Contact sheets and film strips: the art is judged by looking at it."""
import io
import math
from concurrent.futures import ThreadPoolExecutor
from fnmatch import fnmatch

import numpy as np
from PIL import Image, ImageDraw

from art.kit.rig import HOLD, LINEAR

SHEET_WIDTH, CAPTION, PAPER, CARD = 1600, 14, '#8f8aa6', '#dfe6ee'


def _lay_out(cards):
    """Rows of captioned images."""
    places, x, y, row = [], 4, 4, 0
    for caption, image in cards:
        width = max(image.width, 6 * len(caption))
        if x + width > SHEET_WIDTH and row:
            x, y, row = 4, y + row + CAPTION + 4, 0
        places.append((x, y))
        x, row = x + width + 6, max(row, image.height)
    sheet = Image.new('RGBA', (SHEET_WIDTH, y + row + CAPTION + 4), PAPER)
    for (caption, image), (x, y) in zip(cards, places):
        sheet.paste(Image.alpha_composite(Image.new('RGBA', image.size, CARD), image), (x, y + CAPTION))
        ImageDraw.Draw(sheet).text((x, y + 2), caption, fill='white')
    return sheet


def contact_sheet(pictures, largest):
    """Each picture on a card of its own size, shrunk to at most `largest`."""
    def card(picture):
        image = Image.open(io.BytesIO(picture.png())).convert('RGBA')
        image.thumbnail((largest, largest), Image.LANCZOS)
        return f'{picture.name} {picture.size[0]}x{picture.size[1]}', image

    with ThreadPoolExecutor(4) as pool:
        return _lay_out(list(pool.map(card, pictures)))


def _eased(shape, share):
    if shape in (LINEAR, HOLD):
        return share if shape == LINEAR else 0
    t = np.linspace(0, 1, 32)
    x, y = (3 * a * t * (1 - t) ** 2 + 3 * b * t * t * (1 - t) + t ** 3 for a, b in (shape[::2], shape[1::2]))
    return float(np.interp(share, x, y))


def _sample(kinds, kind, time, rest):
    keys = sorted(kinds.get(kind, {}).items())
    passed = [key for key in keys if key[0] <= time]
    if not passed:
        return rest
    start, (values, shape) = passed[-1]
    if len(passed) == len(keys) or kind == 'attachment':
        return values
    end, (targets, _) = keys[len(passed)]
    share = _eased(shape, (time - start) / (end - start))
    return tuple(a + (b - a) * share for a, b in zip(values, targets))


def _matrix(x, y, turn=0, sx=1, sy=1):
    cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
    return np.array([[cos * sx, -sin * sy, x], [sin * sx, cos * sy, y], [0, 0, 1]])


def _pose(animation, time, pieces, hidden):
    """What is drawn at `time`, bottom first: (image, its matrix, opacity)."""
    rig, world = animation.rig, {None: np.identity(3)}
    for name, bone in rig.bones.items():
        kinds = animation.bones.get(name, {})
        (dx, dy), (turn,) = _sample(kinds, 'translate', time, (0, 0)), _sample(kinds, 'rotate', time, (0,))
        sx, sy = _sample(kinds, 'scale', time, (1, 1))
        world[name] = world[bone.parent] @ _matrix(bone.at[0] + dx, bone.at[1] + dy, bone.turn + turn,
                                                   bone.scale[0] * sx, bone.scale[1] * sy)
    order = [list(rig.slots), *(order for start, order in sorted(animation.orders) if start <= time)][-1]
    layers = []
    for name in order:
        slot, kinds = rig.slots[name], animation.slots.get(name, {})
        look, = _sample(kinds, 'attachment', time, (slot.rest,))
        if look and not hidden(name) and abs(np.linalg.det(world[slot.bone])) > 1e-6:
            _, image, left, top = pieces[slot.looks[look]]
            layers.append((image, world[slot.bone] @ _matrix(left, top), *_sample(kinds, 'color', time, (1,))))
    return layers


def _paint(layers, view, size):
    frame = Image.new('RGBA', size)
    for image, matrix, opacity in layers:
        layer = image.transform(size, Image.AFFINE, np.linalg.inv(view @ matrix)[:2].flatten(), Image.BILINEAR)
        layer.putalpha(layer.getchannel('A').point(lambda alpha: round(alpha * opacity)))
        frame.alpha_composite(layer)
    return frame


def film_strip(rig, patterns, hide, show, frames):
    """A row of frames for each animation that matches. Slots that match `hide` and not `show` are left out."""
    def hidden(slot):
        return any(fnmatch(slot, p) for p in hide) and not any(fnmatch(slot, p) for p in show)

    pieces = rig.pieces()
    poses = [(f'{name} {time:.2f}', _pose(animation, time, pieces, hidden))
             for name, animation in rig.animations.items() if any(fnmatch(name, p) for p in patterns)
             for time in np.linspace(0, animation.duration, frames + 1)[:-1]]
    corners = np.array([(matrix @ (x, y, 1))[:2] for _, layers in poses for image, matrix, _ in layers
                        for x in (0, image.width) for y in (0, image.height)])
    (left, top), extent = corners.min(0), np.ptp(corners, axis=0)
    scale = min(1, (SHEET_WIDTH // frames - 8) / extent[0])
    size = tuple(int(side * scale) for side in extent)
    view = _matrix(0, 0, 0, 2 * scale, 2 * scale) @ _matrix(-left, -top)

    def card(pose):
        frame = Image.new('RGBA', (SHEET_WIDTH // frames - 8, size[1]))
        frame.paste(_paint(pose[1], view, (2 * size[0], 2 * size[1])).resize(size, Image.LANCZOS))
        return pose[0], frame

    with ThreadPoolExecutor(4) as pool:
        return _lay_out(list(pool.map(card, poses)))
