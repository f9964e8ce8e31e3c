"""A twin standing up, with the whole wardrobe on: the game hides all but what is worn."""
from art.cast import baby_acting as acting
from art.cast import baby_body as body
from art.cast import baby_head as head
from art.cast.baby_rig import SIDES, BabyRig
from art.kit.draw import *
from art.kit.rig import EASE_IN, EASE_OUT
from art.things import hats, outfits, wardrobe

ITEMS = range(1, 6)


def bare_foot():
    """Standing, and small enough to fit inside every shoe."""
    toes = stroke('M-8 20v-7M3 21v-6M12 20v-5M20 19v-5', head.CREASE, 2)
    outline = 'M-15-12C-16-2-22 4-21 13C-20 23 28 23 29 13C30 4 17-2 16-12'
    return solid(outline + 'Z', SKIN, 4, 0, toes + glow(4, 12, 22, 9, BLUSH, .3)) + stroke(outline, edge(SKIN), 3)


def swing_pigtails(act):
    for side in SIDES:
        act.turn(f'pigtail_{side}', *act.beats(2, 8, -6, start=.3, end=act.length - .3))


def sway(act):
    act.tilt('waist', (act.length / 4, 1.5), (act.length * .75, -1.5))
    act.turn(f'foot_{act.lead}', (1.8, 0), *act.beats(2, -12, 0, start=2, end=2.7))
    act.blink(3.2)


def show_off_dress(act):
    act.mood((0, 'admiring'), (.5, 'laughing'), (1.2, 'happy'))
    act.glance((.25, 0, 7), (.6, 0, -3))
    act.hands((.25, 134, 44), *act.hold(acting.HANDS_UP, .7, .95))
    act.keys.move('hips', (0, 0, 0), (.42, 0, 4, EASE_OUT), (.68, 0, -34, EASE_IN), (.94, 0, 3), (1.1, 0, 0))
    act.scale('shadow', (.42, 1, 1), (.68, .75, .75), (.94, 1, 1))
    for side in SIDES:
        act.turn(f'leg_{side}', (.42, 0), (.68, -14), (.94, 0))


def pat_cap(act):
    act.mood((0, 'thinking'), (.75, 'laughing'), (1.2, 'happy'))
    act.mouth((0, 'oh'))
    act.glance(*act.hold((0, -6), .2, .7))
    act.hands(*act.beats(2, (104, -46), (116, -30), start=.3, end=.95))
    act.tilt('head', (.4, -6), (.9, 6))


def peer_through_goggles(act):
    act.mood((0, 'surprised'), (.9, 'delighted'), (1.22, 'happy'))
    act.glance(*act.hold((-8, 0), .2, .4), *act.hold((8, 0), .62, .82))
    act.tilt('head', (.3, -6), (.75, 6))
    act.hand('Right', *act.hold((102, -42), .3, .95))
    act.hand('Left', *act.hold((72, 90), .3, .95))
    act.fists(.15, 1.15)


def stamp_shoes(act):
    act.mood((0, 'admiring'), (.45, 'busy'), (.95, 'laughing'), (1.25, 'happy'))
    act.glance(*act.hold((0, 8), .2, .85))
    act.hands(*act.hold(acting.HANDS_WIDE, .25, 1))
    act.tilt('hips', (.3, -4), (.85, 4))
    for side, time in (('Right', .3), ('Left', .85)):
        act.turn(f'leg_{side}', (time - .25, 0), (time, -26), (time + .25, 0))
        act.move(f'leg_{side}', (time - .25, 0, 0), (time, 0, -8), (time + .25, 0, 0))


def pat_sticker(act):
    act.mood((0, 'admiring'), (.6, 'giggling'), (1.2, 'happy'))
    act.glance(*act.hold((0, 8), .2, .55))
    act.hand('Right', *act.beats(2, (46, 66), (62, 74), start=.3, end=.95))
    act.hand('Left', *act.hold(acting.HANDS_WIDE, .4, .95))
    act.scale('sticker', (.15, 1.45, 1.45), (.35, .95, .95), (.55, 1.2, 1.2), (.75, 1, 1))
    act.tilt('head', (.5, 0), (.9, 7))


def _add_items(rig, slot, bone, draw):
    for n in ITEMS:
        rig.slot(slot.format(n), bone, draw(n))


def assets():
    rig = BabyRig('Baby_Dressup', neck=225, hands=(114, 86), legs=-2, shin=68)
    rig.bone('shadow', at=(0, -18))
    rig.slot('Shadow', 'shadow', shadow(0, 0, 120, 22))
    for n, draw in hats.GIRLS_BACKS.items():
        rig.slot(f'Girl_Cap_{n}_Back', 'skull', draw())
    rig.pair('Leg', 'leg', at(0, 0, body.leg(), scale=(1, .86)))
    rig.pair('Foot', 'foot', bare_foot())
    for n in ITEMS:
        rig.pair(f'Shoes_{n}', 'foot', wardrobe.shoe(n))
    rig.add_trunk()
    rig.slot('Diaper', 'trunk', at(0, -7, body.diaper_on()))
    _add_items(rig, 'Dress_{}', 'trunk', lambda n: outfits.BOYS[n - 1]())
    _add_items(rig, 'Girl_Dress_{}', 'trunk', lambda n: outfits.GIRLS[n - 1]())
    rig.bone('sticker', 'trunk', (0, 64))
    _add_items(rig, 'Sticker_{}', 'sticker', wardrobe.dress_sticker)
    rig.add_skull()
    rig.add_features(hair=head.fringe)
    for side, sign in SIDES.items():
        rig.bone(f'temple_{side}', 'skull', scale=(sign, 1))
        rig.bone(f'pigtail_{side}', f'temple_{side}', head.PIGTAIL)
    rig.pair('Hair_Girl', 'pigtail', head.pigtail())
    _add_items(rig, 'Cap_{}', 'skull', lambda n: hats.BOYS[n - 1]())
    _add_items(rig, 'Girl_Cap_{}', 'skull', lambda n: hats.GIRLS[n - 1]())
    _add_items(rig, 'Goggles_{}', 'features', lambda n: at(0, head.EYE_Y, wardrobe.goggles(n)))
    rig.add_hands()

    idle = 3.6, acting.idle, acting.look_about, sway, swing_pigtails
    reactions = {'Dress_Apply': show_off_dress, 'Cap_Apply': pat_cap, 'Goggles_Apply': peer_through_goggles,
                 'Shoes_Apply': stamp_shoes, 'Sticker_Apply': pat_sticker}
    acting.perform(rig, {'Idle': idle, 'Idle_G': idle,
                         **{name: (1.33, reaction, swing_pigtails) for name, reaction in reactions.items()}})
    yield rig
