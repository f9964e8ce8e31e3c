"""The mother at her meal and at her check-up, and with her newborn twins."""
from art.cast import mother_body as body
from art.cast.mother_figure import *
from art.kit.rig import Rig
from art.things import drinks

SIP, TAKE_TEMPERATURE = Arm(-18, 147, 100), Arm(-24, 166, 150, .95)
RAISE_WATER, TIP_WATER = Arm(-24, 150, 110, .85), Arm(-26, 160, 138, .62)
PAT, ON_HEART, CHEER, CRADLE = Arm(-27, 40, 70), Arm(-20, 122, 140), Arm(-34, 176, 196, .8), Arm(-20, 56, 104)
WATER_TILT = -42


def _to_mouth(pose, tip, art):
    """A prop placed in her hand so that, in `pose`, its point `tip` is between her lips."""
    return at(*(mouth - grip - offset for mouth, grip, offset in zip(MOUTH, pose.grip, tip)), art)


def _add_props(rig):
    def juice_layer(name, art):
        rig.slot(name, 'prop', _to_mouth(SIP, drinks.GLASS_STRAW_TIP, art))

    juice_layer('Glass_Back', drinks.glass_back())
    juice_layer('Glass_Straw', drinks.glass_straw())
    for n in drinks.JUICES:
        juice_layer(f'Glass_{n}', drinks.juice(n))
    juice_layer('Glass_Up', drinks.glass_front())
    for n in range(1, 6):
        rig.slot(f'Coconut_{n}', 'prop', _to_mouth(SIP, drinks.COCONUT_STRAW_TIP, drinks.coconut(n)))

    thermometer = at(0, 0, at(100, 0, drinks.thermometer()), scale=.85, turn=33)
    rig.slot('Thermometer', 'prop', _to_mouth(TAKE_TEMPERATURE, (4, 2), thermometer), empty=True)
    rig.bone('tumbler', 'prop')
    fills = {'full': (.8, 0), 'tipped': (.7, WATER_TILT), 'half': (.5, WATER_TILT), 'drained': (.15, 0)}
    rig.slot('Water', 'tumbler', {name: at(-18, -22, drinks.water_glass(*fill), scale=.85)
                                  for name, fill in fills.items()}, empty=True)


def _idles(rig):
    idle = rig.animation('Idle', 2)
    breathe(idle)
    tilt(idle, (0, 0), (1, 1.5), (2, 0))
    arms(idle, (0, REST), (1, Arm(-31, 23, 52)), (2, REST))

    stroking = rig.animation('Idle_EB', 2)
    breathe(stroking)
    tilt(stroking, (0, 0), (1, -1.5), (2, 0))
    arm(stroking, 'left', (0, REST), (1, Arm(-29, 31, 60)), (2, REST))
    blink(stroking, .8)


def _eat(rig):
    eat = rig.animation('Eat', 2.5)
    express(eat, (0, 'open', 'open', 'raised'), (.6, 'shut', 'chew', 'calm'), (1.2, 'happy', 'chew', 'raised'),
            (1.85, 'happy', 'laugh', 'raised'), (2.3, 'open', 'smile', 'calm'))
    for time, down in swing(.6, 1.8, 4, 0, 1):
        eat.move('jaw', (time, 2 * down, 5 * down)).scale('jaw', (time, 1.1 - .25 * down, 1 + .25 * down))
        eat.scale('head', (time, 1 + .015 * down, 1 - .012 * down))
    eat.scale('jaw', (0, .9, .8), (.2, 1.15, 1.1), (.5, 1.1, 1), (1.9, 1, 1))
    tilt(eat, (0, 0), (.6, 0), (1.1, -4), (1.7, 4), (2.1, -2), (2.5, 0))
    arm(eat, 'left', (0, REST), (.7, REST), (1.2, ON_HEART), (1.9, ON_HEART._replace(hand=126)), (2.5, REST))
    arm(eat, 'right', (0, REST), *swing(1.2, 2.2, 2, PAT, Arm(-30, 62, 84)), (2.5, REST))


def _gulps(animation, start, end):
    for time, drawn in swing(start, end, 3, 0, 1):
        animation.scale('jaw', (time, 1 - .18 * drawn, 1 - .1 * drawn)).scale('head', (time, 1 - .015 * drawn, 1))


def _drinks(rig):
    drink = rig.animation('Drink', 1.67)
    lowered = Arm(-26, 100, 86)
    arm(drink, 'right', (0, lowered), (.22, SIP), (1.25, SIP), (1.5, lowered), (1.67, PAT))
    drink.look('Hand_right', (0, 'grip'))
    express(drink, (0, 'down', 'open', 'raised'), (.2, 'shut', 'sip', 'raised'), (1.3, 'happy', 'smile', 'calm'))
    _gulps(drink, .25, 1.25)

    water = rig.animation('Drink_Water', 1.5)
    arm(water, 'right', (0, RAISE_WATER), (.25, TIP_WATER), (1, TIP_WATER), (1.2, RAISE_WATER), (1.5, PAT))
    water.turn('tumbler', (0, 0), (.25, WATER_TILT), (1, WATER_TILT - 12), (1.2, 0))
    water.look('Water', (0, 'full'), (.14, 'tipped'), (.6, 'half'), (1.08, 'drained'), (1.48, None))
    water.look('Hand_right', (0, 'grip'), (1.48, 'soft'))
    express(water, (0, 'down', 'open', 'raised'), (.2, 'shut', 'sip', 'raised'), (1.1, 'happy', 'smile', 'calm'))
    _gulps(water, .25, 1)


def _check_up(rig):
    fever = rig.animation('Thermametor', 1.8)
    arm(fever, 'right', (0, TAKE_TEMPERATURE), (1.35, TAKE_TEMPERATURE), (1.8, REST))
    fever.look('Thermometer', (0, 'Thermometer'), (1.7, None)).look('Hand_right', (0, 'grip'), (1.7, 'soft'))
    arm(fever, 'left', (0, REST), (.5, PAT), (1.3, PAT), (1.8, REST))
    express(fever, (0, 'open', 'chew', 'raised'), (.5, 'down', 'chew', 'worried'), (1.4, 'open', 'sad', 'worried'))
    blink(fever, .9, 'down')

    wiped = rig.animation('Tissue_Apply', 1.2)
    express(wiped, (0, 'happy', 'closed', 'raised'))
    tilt(wiped, (0, 0), (.3, 3), (.9, -3), (1.2, 0))
    breathe(wiped)

    deep_breath = rig.animation('Stethoscope1', 1.84)
    express(deep_breath, (0, 'down', 'closed', 'raised'), (.35, 'shut', 'open', 'raised'), (1, 'shut', 'sip', 'calm'))
    breathe(deep_breath, depth=3)
    arms(deep_breath, (0, REST), (.92, Arm(-35, 22, 44)), (1.84, REST))

    listening = rig.animation('Stethoscope2', 1.83)
    express(listening, (0, 'down', 'closed', 'raised'), (.8, 'happy', 'smile', 'calm'), (1.6, 'open', 'smile', 'calm'))
    breathe(listening, depth=2)
    tilt(listening, (0, 0), (.5, -5), (1.2, -5), (1.83, 0))

    for name, eyes in (('Sad', 'open'), ('Sad_EB', 'squeezed')):
        bitter = rig.animation(name, .8)
        express(bitter, (0, 'open', 'open', 'raised'), (.25, eyes, 'yuck', 'worried'), (.65, 'open', 'sad', 'worried'))
        tilt(bitter, (0, 0), (.25, 0), (.36, -4), (.5, 4), (.64, -3), (.8, 0))
        arms(bitter, (0, REST), (.25, REST), (.45, Arm(-25, 36, 70)), (.8, REST))


def _delight(rig):
    """Her belly stays still and clear, because the probe is on it."""
    cheer = rig.animation('Happy', 1.6)
    express(cheer, (0, 'open', 'open', 'raised'), (.4, 'happy', 'laugh', 'raised'))
    arms(cheer, (0, REST), *swing(.4, 1.2, 2, CHEER, Arm(-30, 168, 170, .8)), (1.6, ON_HEART))
    tilt(cheer, (0, 0), (.5, -5), (1.1, 5), (1.6, 0))
    for side in SIDES:
        cheer.look(f'Hand_{side}', (.25, 'spread'), (1.4, 'soft'))

    moved = rig.animation('Happy_eb', 1.8)
    express(moved, (0, 'happy', 'smile', 'calm'), (.8, 'open', 'smile', 'calm'))
    arms(moved, (0, ON_HEART), (1.1, ON_HEART._replace(hand=130)), (1.8, REST))
    tilt(moved, (0, 0), (.6, -5), (1.8, 0))
    blink(moved, 1.3)


def _cradle(rig, name, duration):
    """She rocks the twins, who wriggle and cry by turns."""
    rock = rig.animation(name, duration)
    rock.look('Body', (0, 'slim'))
    arms(rock, *swing(0, duration, 2, CRADLE, CRADLE._replace(fore=59, hand=112)))
    rock.turn('hips', (0, 0), (duration / 4, -1.6), (duration * 3 / 4, 1.6), (duration, 0))
    tilt(rock, (0, 0), (duration / 4, -7), (duration * 3 / 4, 7), (duration, 0))
    for twin, wriggles in (('Girl', 5), ('Boy', 4)):
        rock.turn(twin, *swing(0, duration, wriggles, 0, 3)).look(twin, (0, 'crying'))
    return rock


def _birth(rig):
    express(_cradle(rig, 'Baby_Cry', 2.4), (0, 'down', 'closed', 'calm'), (1.6, 'happy', 'laugh', 'raised'))
    soothe = _cradle(rig, 'Baby_Cry_2', 3.2)
    express(soothe, (0, 'open', 'smile', 'calm'), (.6, 'down', 'closed', 'calm'), (1.4, 'happy', 'smile', 'calm'),
            (2.1, 'down', 'closed', 'calm'), (2.9, 'open', 'smile', 'calm'))
    soothe.look('Girl', (.7, 'asleep'), (1.7, 'crying')).look('Boy', (2.2, 'asleep'), (3.1, 'crying'))


def assets():
    rig = Rig('Mom')
    add_body(rig, {'expecting': body.expecting(), 'slim': body.slim()}, origin=(0, -950))
    add_head(rig, feverish=True)
    add_twins(rig, ('crying', 'asleep'), empty=True)
    add_forearm(rig, 'left')
    _add_props(rig)
    add_forearm(rig, 'right')
    for act in (_idles, _eat, _drinks, _check_up, _delight, _birth):
        act(rig)
    yield rig
