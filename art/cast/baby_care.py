"""A twin lying on its back, for the check-up and for care at home."""
from art.cast import baby_acting as acting
from art.cast import baby_body as body
from art.cast.baby_head import MOUTH_Y, SKULL
from art.cast.baby_rig import BabyRig
from art.kit.draw import *
from art.things.baby_things import baby_thermometer, diaper, pacifier

# Where each drop of lotion lands: a bone, and the place on it.
LOTION_SPOTS = (('trunk', -35, 46), ('skull', 1, -33), ('trunk', 38, 49), ('grip_Right', -10, 4), ('hips', 2, 96),
                ('foot_Right', 0, -2), ('grip_Left', -10, 4), ('foot_Left', 0, 2))


def fever():
    hot = '#ff3b45'
    return clipped(SKULL, glow(0, -42, 100, 44, hot, .55), both(glow(68, 58, 44, 34, hot, .6)),
                   glow(0, 46, 22, 16, hot, .6), both(stroke('M58 66l5-10M69 68l5-10M80 66l5-10', '#e0404c', 2.2, .7)))


def nose_bubble():
    """Hangs from the nostril at the origin."""
    outline = 'M0 0C8-3 14-12 25-9C44-3 42 25 23 26C8 27 8 8 0 0Z'
    return faded(.92, solid(outline, '#c4f0c8', 4, 2.2)) + gloss('M17 2q3-5 9-4', 3.4)


def lotion_drop():
    dollop = 'M-15 5C-17-4-8-7-4-10C-1-13 0-16-1-19C9-15 8-9 11-6C20 0 17 13 0 13C-8 13-14 11-15 5Z'
    return glow(2, 8, 22, 12, SHADE, .25) + solid(dollop, WHITE, 3, 2.2, stroke('M-8-2q8 5 17-2', '#d8d2f0', 2))


def lotion_spot():
    spot = oval(0, 0, 15)
    return flat(spot, WHITE, .55) + stroke(spot, WHITE, 6.5) + stroke(spot, PURPLE, 3, dash=(5, 5.5))


def suckle(act):
    """Mouth open for a spoon, or working at the pacifier that covers it."""
    act.mood((0, 'eager'))
    act.blink(1.3)
    act.scale('mouth', *act.beats(4, (1.04, 1.1), (.96, .92)))
    act.move('pacifier', *act.beats(4, (0, 2.5), (0, -1)))
    act.scale('pacifier', *act.beats(4, (1.04, 1.04), (.97, .97)))


def cry(act):
    act.mood((0, 'sad'), (.45, 'crying'), (1.55, 'sad'))
    act.scale('mouth', *act.beats(4, (1.1, 1.15), (1, .9), start=.5, end=1.5))
    act.hand(act.lead, *act.beats(3, acting.HANDS_AT_CHEEKS, (110, -6), start=.35))
    act.hand(act.other, *act.beats(3, (110, -6), acting.HANDS_AT_CHEEKS, start=.35))
    act.fists(.1, 1.9)
    act.tilt('head', *act.beats(2, 5, -5, start=.4, end=1.6))
    act.kick(4, 12)


def sulk(act):
    act.mood((0, 'sad'), (.9, 'crying'), (1.4, 'sad'))
    act.blink(.4, 1.7)
    act.glance(*act.beats(3, (7, 3), (-7, 3), end=1.5))
    act.move('head', *act.hold((0, 5), .3))
    act.hands(*act.beats(3, (34, 42), (36, 48), start=.35, end=1.7))
    act.fists(.1, 1.9)
    act.kick(2, 7)


def take_temperature(act):
    act.mood((0, 'surprised'), (.4, 'admiring'), (1.5, 'surprised'))
    act.mouth((0, 'suck'), (.4, 'suck'), (1.5, 'suck'))
    act.blink(1.1)
    act.keys.look('Thermometer', (0, 'Thermometer'))
    act.turn('thermometer', *act.beats(2, -5, 4, start=.3))
    act.tilt('head', *act.hold(3, .5, 1.6))
    act.hands(*act.hold((130, 52), .4, 1.7))


def new_diaper(act):
    act.mood((0, 'admiring'), (.7, 'laughing'), (1.8, 'happy'))
    act.glance(*act.hold((0, 7), .2, .6), (.9, 0, -3))
    for side in ('Left', 'Right'):
        act.turn(f'leg_{side}', (.25, -38), (.6, -34), *act.beats(3, 4, -26, start=.85))
        act.scale(f'foot_{side}', *act.hold((1.18, 1.18), .25, .6), (.85, 1, 1))
    act.move('hips', *act.beats(2, (5, -3), (-5, -3), start=.8))
    act.hands(*act.hold((112, 80), .25, .6), *act.beats(2, acting.HANDS_UP, acting.HANDS_WIDE, start=.9))


def assets():
    rig = BabyRig('Baby_Care_Home', neck=267, hands=(131, 30), legs=-53, foot=28)
    rig.slot('Shadow', 'hips', glow(6, 10, 165, 225, '#7a5aa8', .22))
    rig.pair('Leg', 'leg', body.leg())
    rig.add_trunk()
    rig.slot('Diaper', 'hips', body.diaper_on())
    for n in range(1, 11):
        rig.slot(f'Diaper_{n}', 'hips', at(0, body.DIAPER_Y, diaper(n)))
    rig.pair('Foot', 'foot', body.sole())
    rig.add_skull()
    rig.slot('ice_red', 'skull', fever())
    rig.add_features()
    rig.bone('bubble', 'features', (7, 50), -18)
    rig.slot('bubble', 'bubble', nose_bubble())
    rig.bone('pacifier', 'features', (0, MOUTH_Y + 7))
    for n in range(1, 11):
        rig.slot(f'Pacifier _{n}', 'pacifier', pacifier(n, teat=False))
    rig.bone('thermometer', 'features', (0, MOUTH_Y + 1), 24)
    rig.slot('Thermometer', 'thermometer', at(72, 0, baby_thermometer()), empty=True)
    rig.add_bottle()
    rig.add_hands()
    for n, (bone, x, y) in enumerate(LOTION_SPOTS, 1):
        rig.slot(f'cream_drop_{n}_shadow', bone, at(x, y, lotion_spot()))
        rig.slot(f'cream_drop_{n}', bone, at(x, y, lotion_drop()))

    def sniffle(act):
        act.scale('bubble', (act.length * .25, .7, .7), (act.length * .7, 1.2, 1.2))

    idle = 2.4, acting.idle, acting.wiggle_toes, sniffle
    acting.perform(rig, {
        'Idle': idle, 'Idle_Eb': (*idle, acting.look_about), 'Idle_Eb_G': (*idle, acting.look_about),
        'Happy': (2, acting.cheer),
        'Happy_Eb': (2, acting.cheer, acting.blinking), 'Happy_Eb_G': (2, acting.cheer, acting.blinking),
        'Sad': (2, cry), 'Sad_G': (2, cry), 'Sad_Eb': (2, sulk), 'Sad_Eb_G': (2, sulk),
        'Tissue_apply': (1, acting.being_wiped, sniffle), 'Tissue_apply_G': (1, acting.being_wiped, sniffle),
        'Eat_Idle': (2, acting.idle, acting.wiggle_toes, suckle),
        'Thermametor': (2.1, take_temperature, acting.wiggle_toes),
        'Diaper_Apply': (2, new_diaper), 'Laugh': (1.33, acting.laugh), 'Drink': (1.67, acting.drink),
    })
    yield rig
