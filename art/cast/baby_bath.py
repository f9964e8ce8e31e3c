"""A twin in the bath, up to the chest in foam, hands in the air."""
from art.cast import baby_acting as acting
from art.cast import baby_body as body
from art.cast.baby_rig import SIDES, BabyRig
from art.kit.draw import *
from art.kit.rig import EASE_IN, EASE_OUT


def shoulders():
    """Outlined only between the arms, which grow out of it."""
    outline = 'M-36 0C-52 4-66 10-66 30C-66 50-68 70-66 96H66C68 70 66 50 66 30C66 10 52 4 36 0Z'
    return (flat(outline, tone(SKIN, .08)) + clipped(outline, glow(0, 8, 60, 24, '#c9775a', .45))
            + both(stroke('M65 46Q68 70 66 96M36 1Q46 5 54 7', edge(SKIN), 3)))


def foam():
    puffs = ((-98, 106, 22), (-68, 92, 26), (-32, 78, 27), (4, 76, 26), (38, 80, 27), (72, 94, 25), (100, 108, 20),
             (-60, 116, 24), (-18, 114, 30), (26, 116, 28), (64, 118, 22))
    folds = stroke('M-54 98q12-16 28-6M6 100q14-14 30-2M-22 122q8-8 18-3M58 114q8-9 18-2', '#bfdff2', 2.6)
    tints = glow(-50, 116, 46, 22, PINK, .22) + glow(50, 112, 50, 26, BLUE, .3)
    return (solid([oval(*puff) for puff in puffs], '#f4fbff', 6, 2.4, tints + folds, outline='#9fd0ea')
            + bubble(-84, 82, 11) + bubble(56, 72, 8) + bubble(-10, 92, 7) + bubble(108, 92, 8))


def spray():
    drops = ((-26, -16, 6, -150), (0, -34, 8, 180), (26, -20, 7, 145), (44, 2, 5, 115))
    return group(at(x, y, solid(droplet(r), '#b5e4ff', 2, 2), turn=turn) for x, y, r, turn in drops)


def bobbing_foam(act):
    act.scale('foam', (act.length * .3, 1.025, .98), (act.length * .75, .985, 1.02))


def being_soaped(act):
    """A loop: it tickles."""
    act.mood((0, 'tickled'), (.6, 'laughing'))
    act.scale('mouth', *act.beats(4, (1.05, 1.1), (1, .8), start=.08, end=act.length - .08))
    act.tilt('waist', (.3, 3), (.9, -3))
    act.tilt('head', (.35, 4), (.95, -4))
    act.hand(act.lead, (.3, *acting.HANDS_UP), (.9, *acting.HANDS_WIDE))
    act.hand(act.other, (.3, *acting.HANDS_WIDE), (.9, *acting.HANDS_UP))


def being_rinsed(act):
    """A loop, under the shower or the towel: eyes shut tight, shaking the water off."""
    acting.being_wiped(act)
    act.mood((0, 'tickled'))
    act.mouth((0, 'grin'))


def splash(act):
    slaps = .3, .8
    act.mood((0, 'delighted'), (.3, 'tickled'), (.8, 'laughing'), (1.25, 'happy'))
    act.hands((.12, *acting.HANDS_UP), (.55, *acting.HANDS_UP), *((time, 116, 84) for time in slaps))
    act.move('waist', (.55, 0, -5), *((time, 0, 6) for time in slaps))
    act.scale('foam', (.15, 1, 1), (.58, 1, 1), *((time + .05, 1.1, .94) for time in slaps))
    for side in SIDES:
        for time in slaps:
            act.keys.look(f'Spray_{side}', (time, 'Spray'), (time + .45, None))
            act.keys.move(f'spray_{side}', (time, 0, 0, EASE_OUT), (time + .28, 18, -70, EASE_IN),
                          (time + .45, 28, -40))
            act.keys.scale(f'spray_{side}', (time, .4, .4, EASE_OUT), (time + .45, 1.2, 1.2))


def assets():
    rig = BabyRig('Baby_bath', neck=283, hands=(130, -12), scale=1.12)
    rig.add_trunk(lambda girl: shoulders())
    rig.add_skull()
    rig.add_features()
    rig.bone('foam', at=(0, -186), scale=1.12)
    rig.slot('Foam', 'foam', at(0, -100, foam()))
    rig.add_hands()
    for side in SIDES:
        rig.bone(f'spray_{side}', f'hip_{side}', (118, 84))
    rig.pair('Spray', 'spray', {'Spray': spray()}, empty=True)

    idle, happy = (2.4, acting.idle, bobbing_foam), (2, acting.cheer, bobbing_foam)
    soaped, rinsed = (1.2, being_soaped, bobbing_foam), (1, being_rinsed, bobbing_foam)
    acting.perform(rig, {
        'Idle': idle, 'Idle_EB': (*idle, acting.look_about), 'Idle_EB_G': (*idle, acting.look_about),
        'Happy': happy, 'Happy_EB': (*happy, acting.blinking), 'Happy_EB_G': (*happy, acting.blinking),
        'Soap_apply': soaped, 'Soap_apply_G': soaped, 'Towel_Apply': rinsed, 'Towel_Apply_G': rinsed,
        'Random': (1.33, splash), 'Random_G': (1.33, splash),
    })
    yield rig
