"""The mother's bones and slots, and the gestures that both of her skeletons are acted with."""
from typing import NamedTuple

from art.cast import mother_body as body
from art.cast import mother_face as face
from art.kit.draw import *

HEAD_SCALE, EYES_Y, NAPE_Y, HIPS_Y = .72, -166, -40, 480
SHOULDER, GRIP = (112, 46), 42
MOUTH = (2, EYES_Y + face.MOUTH_Y * HEAD_SCALE)
SIDES = ('left', 'right')  # As seen on the screen.


class Arm(NamedTuple):
    """Where each part points: degrees from hanging straight down, inwards positive. `reach` foreshortens the top."""
    upper: float
    fore: float
    hand: float
    reach: float = 1

    @property
    def grip(self):
        """Where the right hand closes round a prop."""
        point = SHOULDER
        for length, heading in zip((body.UPPER_ARM * self.reach, body.FOREARM, GRIP), self[:3]):
            point = polar(length, heading + 180, *point)
        return point


REST = Arm(-30, 22, 48)


def _on_head(*art):
    return at(0, EYES_Y - NAPE_Y, *art, scale=HEAD_SCALE)


def add_body(rig, looks, origin=(0, 0), scale=1):
    """Everything but the forearms, which go over whatever she holds. `origin` is the base of her neck."""
    rig.bone('figure', at=origin, scale=scale)
    rig.bone('hips', 'figure', (0, HIPS_Y))
    rig.bone('chest', 'hips', (0, -HIPS_Y))
    rig.bone('head', 'chest', (0, NAPE_Y))
    rig.bone('hair', 'head', (0, -170))
    rig.bone('jaw', 'head', (0, MOUTH[1] - NAPE_Y))
    rig.slot('Hair_Back', 'hair', at(0, 170, _on_head(face.hair_back())))
    rig.slot('Legs', 'figure', body.legs())
    for side, mirror in zip(SIDES, (-1, 1)):
        rig.bone(f'{side} side', 'chest', scale=(mirror, 1))
        rig.bone(f'{side} shoulder', f'{side} side', SHOULDER, REST.upper)
        rig.bone(f'{side} upper arm', f'{side} shoulder')
        rig.bone(f'{side} elbow', f'{side} shoulder', (0, body.UPPER_ARM), REST.fore - REST.upper)
        rig.bone(f'{side} wrist', f'{side} elbow', (0, body.FOREARM), REST.hand - REST.fore)
    rig.bone('prop', 'right wrist', (0, GRIP), -REST.hand)
    rig.slot('Body', 'chest', looks)
    for side in SIDES:
        rig.slot(f'Elbow_{side}', f'{side} elbow', body.elbow())
        rig.slot(f'Arm_{side}', f'{side} upper arm', body.upper_arm())
        rig.slot(f'Sleeve_{side}', f'{side} shoulder', body.sleeve())


def add_head(rig, feverish=False):
    rig.slot('Face', 'head', _on_head(face.ears(), face.pearls(), face.skin(), face.blush(),
                                      face.eye_shadow(strength=.3)))
    if feverish:
        rig.slot('Red_Face', 'head', _on_head(face.fever()))
    rig.slot('Eyes', 'head', {mood: _on_head(face.eyes(mood))
                              for mood in ('open', 'down', 'shut', 'happy', 'squeezed')})
    rig.slot('Brows', 'head', {mood: _on_head(face.brows(mood)) for mood in ('calm', 'raised', 'worried')})
    rig.slot('Mouth', 'jaw', {mood: at(0, -face.MOUTH_Y * HEAD_SCALE, face.lips(mood), scale=HEAD_SCALE)
                              for mood in ('smile', 'closed', 'laugh', 'open', 'chew', 'sip', 'sad', 'yuck')})
    rig.slot('Hair', 'head', _on_head(face.hair_front(), face.hair_flowers()))


def add_forearm(rig, side):
    rig.slot(f'Forearm_{side}', f'{side} elbow', body.forearm())
    rig.slot(f'Hand_{side}', f'{side} wrist', {shape: body.hand(shape) for shape in ('soft', 'spread', 'grip')})


def add_twins(rig, moods, empty=False):
    """The girl on the left and the boy on the right, leaning apart."""
    for name, mirror in (('Girl', -1), ('Boy', 1)):
        rig.bone(name, 'chest', (40 * mirror, 230), 20 * mirror)
        rig.slot(name, name, {mood: at(0, -116, body.swaddled(name == 'Girl', mood)) for mood in moods}, empty)


def arm(animation, side, *keys):
    """Keys (time, Arm). A prop in the right hand stays upright."""
    for time, pose in keys:
        upper, fore, hand = (now - rest for now, rest in zip(pose[:3], REST))
        animation.turn(f'{side} shoulder', (time, upper)).turn(f'{side} elbow', (time, fore - upper))
        animation.turn(f'{side} wrist', (time, hand - fore)).scale(f'{side} upper arm', (time, 1, pose.reach))
        animation.move(f'{side} elbow', (time, 0, body.UPPER_ARM * (pose.reach - 1)))
        if side == 'right':
            animation.turn('prop', (time, -hand))


def arms(animation, *keys):
    for side in SIDES:
        arm(animation, side, *keys)


def express(animation, *keys):
    """Keys (time, eyes, mouth, brows)."""
    for time, *moods in keys:
        for slot, mood in zip(('Eyes', 'Mouth', 'Brows'), moods):
            animation.look(slot, (time, mood))


def blink(animation, time, after='open'):
    animation.look('Eyes', (time, 'down'), (time + .04, 'shut'), (time + .14, 'down'), (time + .18, after))


def tilt(animation, *keys):
    """Keys (time, degrees) for the head. The long hair hangs back."""
    animation.turn('head', *keys).turn('hair', *((time, -angle * .6) for time, angle in keys))


def breathe(animation, breaths=1, depth=1):
    for k in range(2 * breaths + 1):
        swell = k % 2 * depth
        animation.scale('hips', (k * animation.duration / (2 * breaths), 1 + .008 * swell, 1 + .007 * swell))


def swing(start, end, count, first, second):
    """Keys that go from `first` to `second` and back, `count` times."""
    return [(start + (end - start) * k / (2 * count), second if k % 2 else first) for k in range(2 * count + 1)]
