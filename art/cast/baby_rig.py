"""The bones and slots that the four baby skeletons share. Each skeleton adds the slots in its own order.

'trunk' and 'hips' have their origin at the neck, 'skull' at the centre of the head. Left and Right are the picture's.
"""
import math

from art.cast import baby_body as body
from art.cast import baby_head as head
from art.kit.paint import at
from art.kit.rig import Rig
from art.things.baby_things import milk_bottle

SIDES = {'Left': -1, 'Right': 1}
TWINS = {'Boy': False, 'Girl': True}
WAIST = 100


def arm_angles(x, y):
    """The turns of shoulder and elbow that bring the right palm towards (x, y), with the elbow outwards."""
    dx, dy = x - body.SHOULDER[0], y - body.SHOULDER[1]
    upper, lower = body.UPPER_ARM, body.FOREARM
    reach = min(max(math.hypot(dx, dy), lower - upper + 1), upper + lower - .5)
    heading = math.degrees(math.atan2(-dx, dy))
    swing = math.degrees(math.acos((upper ** 2 + reach ** 2 - lower ** 2) / (2 * upper * reach)))
    bend = 180 - math.degrees(math.acos((upper ** 2 + lower ** 2 - reach ** 2) / (2 * upper * lower)))
    return (heading + swing, -bend) if heading < -78 else (heading - swing, bend)


class BabyRig(Rig):
    def __init__(self, name, neck, hands, legs=0, foot=0, shin=body.SHIN, scale=1):
        """`neck` is its height; `hands` is where the right palm rests; `legs` and `foot` are the right ones' turns."""
        super().__init__(name)
        self.hands = hands
        self.bone('hips', at=(0, -neck), scale=scale)
        self.bone('waist', 'hips', (0, WAIST))
        self.bone('trunk', 'waist', (0, -WAIST))
        self.bone('head', 'trunk')
        self.bone('skull', 'head', (0, body.HEAD_Y))
        self.bone('features', 'skull')
        self.bone('mouth', 'features', (0, head.MOUTH_Y))
        shoulder, elbow = arm_angles(*hands)
        for side, sign in SIDES.items():
            self.bone(f'shoulder_{side}', 'trunk', scale=(sign, 1))
            self.bone(f'arm_{side}', f'shoulder_{side}', body.SHOULDER, shoulder)
            self.bone(f'forearm_{side}', f'arm_{side}', (0, body.UPPER_ARM), elbow)
            self.bone(f'grip_{side}', f'forearm_{side}', (0, body.FOREARM), -shoulder - elbow)
            self.bone(f'hip_{side}', 'hips', scale=(sign, 1))
            self.bone(f'leg_{side}', f'hip_{side}', body.HIP, legs)
            self.bone(f'foot_{side}', f'leg_{side}', (0, shin), foot - legs)

    def pair(self, name, bone, looks, empty=False):
        """A slot on each side."""
        for side in SIDES:
            self.slot(f'{name}_{side}', f'{bone}_{side}', looks, empty)

    def add_trunk(self, draw=body.vest):
        """The upper arms, and over them each twin's trunk.

        The game tells the twins apart by a fixed list of slots. They share the face, so its two slots are the ones
        that are free to dress him in blue and her in pink.
        """
        self.pair('Arm', 'arm', body.upper_arm())
        self.slot('Face', 'trunk', draw(False))
        self.slot('Face_Girl', 'trunk', draw(True))

    def add_skull(self):
        self.slot('Head', 'skull', head.skull())

    def add_features(self, hair=head.hair):
        self.slot('Nose', 'features', head.nose())
        self.slot('Mouth', 'mouth', head.mouths())
        for twin, girl in TWINS.items():
            for side, sign in SIDES.items():
                looks = {look: head.eye(girl, look, sign) for look in head.EYE_LOOKS}
                self.slot(f'Eyeball_{side}_{twin}', 'features', looks)
                self.slot(f'Eyeliner_{twin}_{side}', 'features', {'lashes': head.eyeliner(girl, sign)})
            self.slot(f'Eyebrow_{twin}', 'features', {look: head.brows(girl, look) for look in head.BROW_LOOKS})
            self.slot(f'Hair_{twin}', 'skull', hair(girl))

    def add_hands(self):
        self.pair('Hand', 'forearm', {look: body.forearm(look) for look in ('open', 'fist')})

    def add_bottle(self):
        """With its teat in the mouth; empty until the baby drinks."""
        looks = {look: at(0, 54, milk_bottle(milk), scale=.85)
                 for look, milk in (('full', 1), ('half', .6), ('drained', .25))}
        self.bone('bottle', 'features', (0, head.MOUTH_Y))
        self.slot('Bottle', 'bottle', looks, empty=True)
