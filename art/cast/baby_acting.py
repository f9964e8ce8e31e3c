"""How the twins act: a vocabulary of moves, and the performances that several skeletons share.

A performance takes an `Act` and fills its whole length. `lean` (1 or -1) mirrors it, so the twins don't move as one.
"""
from art.cast.baby_head import MOODS, has_eyeliner
from art.cast.baby_rig import SIDES, TWINS, arm_angles
from art.kit.rig import EASE_IN, EASE_OUT

HANDS_UP, HANDS_WIDE, HANDS_ON_TUMMY, HANDS_AT_CHEEKS = (122, -24), (138, 20), (40, 76), (94, -22)


class Act:
    """One animation of a `BabyRig`. Every move starts from the rest pose and returns to it."""

    def __init__(self, rig, name, length, lean=1):
        self.rig, self.length, self.lean = rig, length, lean
        self.keys = rig.animation(name, length)
        self.lead, self.other = ('Right', 'Left') if lean > 0 else ('Left', 'Right')
        self._moods = {0: 'happy'}

    def beats(self, count, *poses, start=.2, end=None):
        """Keys that go `count` times through the poses, evenly from `start` to `end`."""
        end = self.length - .2 if end is None else end
        poses = [pose if isinstance(pose, tuple) else (pose,) for pose in poses] * count
        return [(start + (end - start) * k / (len(poses) - 1), *pose) for k, pose in enumerate(poses)]

    def _from_rest(self, rest, keys):
        return (0, *rest), (self.length, *rest), *keys

    def turn(self, bone, *keys):
        self.keys.turn(bone, *self._from_rest((0,), keys))

    def move(self, bone, *keys):
        self.keys.move(bone, *self._from_rest((0, 0), keys))

    def scale(self, bone, *keys):
        self.keys.scale(bone, *self._from_rest((1, 1), keys))

    def tilt(self, bone, *keys):
        """Like `turn`, towards the side of the lean."""
        self.turn(bone, *((time, angle * self.lean) for time, angle in keys))

    def glance(self, *keys):
        """Keys (time, dx, dy): the features slide over the skull, as if the head turned."""
        self.move('features', *((time, dx * self.lean, dy) for time, dx, dy in keys))

    def mood(self, *keys):
        for time, mood in keys:
            eyes, brows, mouth = MOODS[mood]
            self._moods[time] = mood
            self._eyes(time, eyes)
            self.mouth((time, mouth))
            for twin in TWINS:
                self.keys.look(f'Eyebrow_{twin}', (time, brows))

    def mouth(self, *keys):
        self.keys.look('Mouth', *keys)

    def blink(self, *times):
        for time in times:
            eyes = MOODS[self._moods[max(start for start in self._moods if start <= time)]][0]
            self._eyes(time, 'weeping' if eyes == 'sad' else 'shut')
            self._eyes(time + .13, eyes)

    def _eyes(self, time, look):
        for twin in TWINS:
            for side in SIDES:
                self.keys.look(f'Eyeball_{side}_{twin}', (time, look))
                self.keys.look(f'Eyeliner_{twin}_{side}', (time, 'lashes' if has_eyeliner(look) else None))

    def hand(self, side, *keys):
        """Keys (time, x, y) of the palm from the neck, x outwards; a fourth number is the tilt of what it holds."""
        rest_shoulder, rest_elbow = arm_angles(*self.rig.hands)
        poses = {}
        for time, x, y, *tilt in self._from_rest(self.rig.hands, keys):
            shoulder, elbow = arm_angles(x, y)
            shoulder, elbow = shoulder - rest_shoulder, elbow - rest_elbow
            poses[round(time, 4)] = shoulder, elbow, sum(tilt) - shoulder - elbow
        for index, bone in enumerate(('arm', 'forearm', 'grip')):
            self.keys.turn(f'{bone}_{side}', *_long_way([(time, poses[time][index]) for time in sorted(poses)]))

    def hands(self, *keys):
        for side in SIDES:
            self.hand(side, *keys)

    def hold(self, pose, start=.25, end=None):
        """Keys that keep one pose from `start` to `end`."""
        return self.beats(2, pose, start=start, end=end)

    def fists(self, start=0, end=None, sides=SIDES):
        for side in sides:
            self.keys.look(f'Hand_{side}', (start, 'fist'), *([(end, 'open')] if end else []))

    def kick(self, count, angle=14):
        """The legs by turns, the feet flapping along."""
        for side, sign in ((self.lead, 1), (self.other, -1)):
            self.turn(f'leg_{side}', *self.beats(count, -angle * sign, angle * sign))
            self.turn(f'foot_{side}', *self.beats(count, angle * sign, -angle * sign, start=.27, end=self.length - .13))

    def bounce(self, count, height=7):
        self.move('hips', *self.beats(count, (0, -height), (0, 0), start=.15, end=self.length - .1))
        self.move('head', *self.beats(count, (0, -1), (0, 4), start=.19, end=self.length - .06))

    def breathe(self, depth=.02):
        self.scale('waist', (self.length / 2, 1 + depth / 2, 1 + depth))


def _long_way(keys):
    """The player turns the short way round, so a swing of over half a turn gets a key in its middle."""
    for (time, angle), (next_time, next_angle) in zip(keys, keys[1:]):
        if abs(next_angle - angle) < 170:
            yield time, angle
        else:
            yield time, angle, EASE_IN
            yield (time + next_time) / 2, (angle + next_angle) / 2, EASE_OUT
    yield keys[-1]


def perform(rig, repertoire):
    """Adds the animations of {name: (seconds, performance, ...)}. Those whose name ends in _G lean the other way."""
    for name, (length, *performances) in repertoire.items():
        act = Act(rig, name, length, -1 if name.endswith('_G') else 1)
        for performance in performances:
            performance(act)


def idle(act):
    x, y = act.rig.hands
    quarter = act.length / 4
    act.breathe()
    act.tilt('head', (quarter, 2.5), (3 * quarter, -2))
    act.hand(act.lead, (1.6 * quarter, x + 2, y - 10))
    act.hand(act.other, (2.6 * quarter, x + 2, y - 8))


def wiggle_toes(act):
    act.turn(f'foot_{act.lead}', *act.beats(2, 9, -4, start=.4, end=act.length - .4))
    act.turn(f'leg_{act.other}', (act.length / 2, -5))


def look_about(act):
    act.mood((.5, 'calm'), (act.length - .3, 'happy'))
    act.glance(*act.hold((5, 0), .8, act.length - .6))
    act.blink(.35)


def blinking(act):
    act.blink(act.length * .6)


def cheer(act):
    act.mood((.05, 'delighted'), (act.length * .3, 'laughing'), (act.length * .5, 'delighted'),
             (act.length - .15, 'happy'))
    act.hands(*act.beats(4, HANDS_UP, HANDS_WIDE))
    act.tilt('head', *act.beats(2, 6, -6, start=.3, end=act.length - .3))
    act.bounce(4)
    act.kick(3)


def laugh(act):
    act.mood((.04, 'laughing'), (act.length - .12, 'happy'))
    act.scale('mouth', *act.beats(5, (1.05, 1.12), (1, .8), start=.1, end=act.length - .15))
    act.hands(*act.beats(3, HANDS_ON_TUMMY, (46, 66), start=.25))
    act.tilt('head', (.3, -8), (act.length - .4, 7))
    act.glance(*act.hold((0, -5)))
    act.bounce(5, 5)
    act.kick(3, 11)


def drink(act):
    done = act.length - .08
    act.mood((0, 'drinking'), (done, 'content'))
    act.keys.look('Bottle', (0, 'full'), (done * .35, 'half'), (done * .7, 'drained'), (done, None))
    act.turn('bottle', *act.beats(4, -3, 3, start=.1))
    act.glance(*act.beats(4, (0, -4), (0, 0), start=.1))
    act.scale('skull', *act.beats(4, (1.02, .99), (1, 1), start=.1))
    act.hands(*act.beats(4, (34, 46), (34, 50), start=.16, end=act.length - .16))
    act.fists(.08, done)
    act.kick(2, 7)


def being_wiped(act):
    """A loop: screws up the face and squirms away from the cloth."""
    quarter = act.length / 4
    act.mood((0, 'scrunched'))
    act.fists()
    act.tilt('head', (quarter, 5), (3 * quarter, -5))
    act.glance((quarter, 7, -1), (3 * quarter, -7, -1))
    act.hands(*act.beats(1, HANDS_UP, (128, 4), start=0, end=2 * quarter), (act.length, *HANDS_UP))
    act.kick(1, 8)
