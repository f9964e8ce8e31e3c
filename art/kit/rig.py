"""Builds a skeleton: bones, slots that hold drawings, and animations. Writes its JSON, its atlas and the atlas page.

A rig is described like any drawing, y down and turning clockwise; the files are y up and turn the other way.

    rig = Rig('Duck')
    rig.bone('head', at=(-18, -26))
    rig.slot('Eye', 'head', {'open': open_eye(), 'shut': shut_eye()})
    nod = rig.animation('Nod', 1)
    nod.turn('head', (0, 0), (.4, -12), (1, 0)).look('Eye', (.3, 'shut'), (.5, 'open'))
"""
import json
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field

from PIL import ImageOps

from art.kit import atlas, png
from art.kit.picture import trimmed

# How a key leads to the next one. A key may end with one of these; SMOOTH is the default.
SMOOTH, EASE_IN, EASE_OUT, LINEAR, HOLD = (.37, 0, .63, 1), (.42, 0, 1, 1), (0, 0, .58, 1), 'linear', 'stepped'


@dataclass
class Bone:
    parent: str
    at: tuple
    turn: float
    scale: tuple


@dataclass
class Slot:
    bone: str
    looks: dict
    rest: str


@dataclass
class Animation:
    """Keys are tuples that start with their time. They are relative to the rest pose; later calls add to earlier ones."""
    rig: 'Rig'
    name: str
    duration: float
    bones: dict = field(default_factory=dict)
    slots: dict = field(default_factory=dict)
    orders: list = field(default_factory=list)

    def turn(self, bone, *keys):
        """Keys (time, degrees). Neighbours lie at most 180 apart: the player takes the short way round."""
        return self._key(self.bones, self.rig.bones, bone, 'rotate', keys, 1)

    def move(self, bone, *keys):
        """Keys (time, dx, dy), in the parent's space."""
        return self._key(self.bones, self.rig.bones, bone, 'translate', keys, 2)

    def scale(self, bone, *keys):
        """Keys (time, sx, sy)."""
        return self._key(self.bones, self.rig.bones, bone, 'scale', keys, 2)

    def look(self, slot, *keys):
        """Keys (time, name of a look), or None to empty the slot."""
        self._key(self.slots, self.rig.slots, slot, 'attachment', keys, 1)
        for _, look in keys:
            if look is not None and look not in self.rig.slots[slot].looks:
                raise ValueError(f'{self.name}: slot {slot} has no look {look}')
        return self

    def fade(self, slot, *keys):
        """Keys (time, opacity). Never for a slot that the game shows, hides or fades."""
        return self._key(self.slots, self.rig.slots, slot, 'color', keys, 1)

    def reorder(self, time, moves):
        """From `time` on, draws each slot of {slot: other slot} right above the other; {} restores the order."""
        order = list(self.rig.slots)
        for slot, below in moves.items():
            order.remove(slot)
            order.insert(order.index(below) + 1, slot)
        self.orders.append((time, order))
        return self

    def _key(self, timelines, known, target, kind, keys, count):
        if target not in known:
            raise ValueError(f'{self.name}: there is no {target}')
        timeline = timelines.setdefault(target, {}).setdefault(kind, {})
        for time, *rest in keys:
            if not 0 <= round(time, 4) <= self.duration:
                raise ValueError(f'{self.name}: a key of {target} at {time} s lies outside {self.duration} s')
            timeline[round(time, 4)] = tuple(rest[:count]), rest[count] if len(rest) > count else SMOOTH
        return self


class Rig:
    def __init__(self, name):
        self.name = name
        self.bones = {'root': Bone(None, (0, 0), 0, (1, 1))}
        self.slots, self.animations = {}, {}

    def bone(self, name, parent='root', at=(0, 0), turn=0, scale=1):
        """A joint at `at` in its parent's space. Scale (-1, 1) lets a left limb share the right one's drawings."""
        if name in self.bones or parent not in self.bones:
            raise ValueError(f'{self.name}: bone {name} is made twice, or before its parent')
        self.bones[name] = Bone(parent, at, turn, scale if isinstance(scale, tuple) else (scale, scale))

    def slot(self, name, bone, looks, empty=False):
        """A drawing in its bone's space, over all earlier slots; or {look: drawing}, of which the first shows at rest."""
        if name in self.slots or bone not in self.bones:
            raise ValueError(f'{self.name}: slot {name} is made twice, or before its bone')
        looks = looks if isinstance(looks, dict) else {name: looks}
        self.slots[name] = Slot(bone, looks, None if empty else next(iter(looks)))

    def animation(self, name, duration):
        self.animations[name] = Animation(self, name, duration)
        return self.animations[name]

    @property
    def files(self):
        return [f'{self.name}.{ending}' for ending in ('json', 'atlas', 'png')]

    def pieces(self):
        """{drawing: (region name, image, left, top)}. Equal drawings share a region; each gets a clear border."""
        names = {}
        for slot_name, slot in self.slots.items():
            for look, art in slot.looks.items():
                names.setdefault(art, f'{slot_name}/{look}')
        with ThreadPoolExecutor(4) as pool:
            return {art: (names[art], ImageOps.expand(image, 1), left - 1, top - 1)
                    for art, (image, left, top) in zip(names, pool.map(trimmed, names))}

    def write(self, folder):
        json_file, atlas_file, page_file = self.files
        pieces = self.pieces()
        page, text = atlas.pack(page_file, {name: image for name, image, _, _ in pieces.values()})
        (folder / page_file).write_bytes(png.encode(page))
        (folder / atlas_file).write_text(text)
        (folder / json_file).write_text(json.dumps(_skeleton_json(self, pieces), separators=(',', ':')))


def _skeleton_json(rig, pieces):
    def bone(name, b):
        return {'name': name, **({'parent': b.parent} if b.parent else {}), 'x': b.at[0], 'y': -b.at[1],
                'rotation': -b.turn, 'scaleX': b.scale[0], 'scaleY': b.scale[1]}

    def attachment(region, image, left, top):
        return {'path': region, 'x': left + image.width / 2, 'y': -top - image.height / 2,
                'width': image.width, 'height': image.height}

    attachments = {name: {look: attachment(*pieces[art]) for look, art in slot.looks.items()}
                   for name, slot in rig.slots.items()}
    return {'bones': [bone(*item) for item in rig.bones.items()],
            'slots': [{'name': name, 'bone': slot.bone, **({'attachment': slot.rest} if slot.rest else {})}
                      for name, slot in rig.slots.items()],
            'skins': [{'name': 'default', 'attachments': attachments}],
            'animations': {name: _animation_json(animation) for name, animation in rig.animations.items()}}


_KEY_FIELDS = {
    'rotate': lambda angle: {'angle': round(-angle, 2)},
    'translate': lambda x, y: {'x': round(x, 2), 'y': round(-y, 2)},
    'scale': lambda x, y: {'x': round(x, 3), 'y': round(y, 3)},
    'attachment': lambda look: {'name': look},
    'color': lambda opacity: {'color': f'ffffff{round(opacity * 255):02x}'},
}


def _timeline_json(kind, timeline):
    def curve(shape):
        if kind == 'attachment' or shape == LINEAR:
            return {}
        return {'curve': shape} if shape == HOLD else dict(zip(('curve', 'c2', 'c3', 'c4'), shape))

    return [{'time': time, **_KEY_FIELDS[kind](*values), **curve(shape)}
            for time, (values, shape) in sorted(timeline.items())]


def _animation_json(animation):
    def section(targets):
        return {target: {kind: _timeline_json(kind, timeline) for kind, timeline in kinds.items()}
                for target, kinds in targets.items()}

    def offsets(order):
        return [{'slot': slot, 'offset': order.index(slot) - place} for place, slot in enumerate(animation.rig.slots)]

    result = {'bones': section(animation.bones), 'slots': section(animation.slots)}
    if animation.orders:
        result['drawOrder'] = [{'time': time, 'offsets': offsets(order)} for time, order in sorted(animation.orders)]

    # A file gives an animation's length only by its last key, so the root is held until the end.
    held = result['bones'].setdefault('root', {}).setdefault('scale', [{'time': 0}])
    held.append({**held[-1], 'time': animation.duration})
    return result
