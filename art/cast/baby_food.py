"""A twin sitting up: in the high chair, among the toys and, with its legs stretched out, in bed."""
from art.cast import baby_acting as acting
from art.cast import baby_body as body
from art.cast.baby_rig import SIDES, BabyRig
from art.kit.draw import *
from art.kit.rig import EASE_IN, EASE_OUT, LINEAR
from art.things.playthings import beater, drum, play_ball, rattle, xylophone

PORRIDGE, CRUMB = '#f6d488', '#b9773f'
SMEARS = ((-38, 70, 15), (36, 78, 14), (-8, 95, 11), (66, 54, 12), (-70, 56, 11))
HANDS_IN_BED = (104, 92)


def bib():
    outline = 'M-40 0C-58 30-48 78 0 78C48 78 58 30 40 0Z'
    cherries = (stroke('M-9 50Q-4 38 4 32Q6 42 9 52', edge(GREEN), 2.4)
                + at(4, 33, solid(petal(16, 9), GREEN, 1, 1.6), turn=75)
                + ball(-10, 55, 8, RED, 2) + ball(10, 57, 8, RED, 2))
    return (stroke(outline, edge(SUN), 15, dash=(.1, 11)) + stroke(outline, SUN, 11, dash=(.1, 11))
            + solid(outline, CREAM, 5, 2.4, body.chin_shade()) + cherries)


def crumbs(*spots):
    return group(at(x, y, solid(regular(5, r, 1.5, x * 9), CRUMB, 1, 1.2)) for x, y, r in spots)


def smear(x, y, r):
    splat = [oval(0, 0, r * .8, r * .6), oval(r * .7, r * .25, r * .45), oval(-r * .75, -r * .2, r * .36)]
    return at(x, y, solid(splat, PORRIDGE, 2, 1.4), crumbs((6, 3, 3.2), (r, -r * .8, 2.8), (-r, r * .7, 2.4)),
              turn=x * 2)


def question_mark():
    return tube('M-13-14C-12-34 17-34 15-15C14-5 1-6 1 6', LILAC, 8) + ball(1, 24, 6, LILAC)


def snore():
    return tube('M-9-9H9L-9 9H9', WHITE, 5, 2.2)


def chill():
    shivers = stroke('M132 40l9 9l-9 9l9 9l-9 9M150 48l7 7l-7 7l7 7', '#6fb8ee', 4)
    return both(shivers) + glow(0, -26, 80, 20, '#6fb8ee', .4)


def clap_sparks():
    return group(at(0, 0, tube('M0-34V-46', SUN, 4, 1.8), turn=turn) for turn in (-58, 58, 140, 180, 220))


def gripped(art):
    """Drawn over the arm, but for where the fingers close around it."""
    return pierced(oval(0, 0, 14), art)


def demand_food(act):
    """A loop: drums on the tray with both fists."""
    up, down, half = (112, 4), (94, 84), act.length / 2
    act.mood((0, 'hungry'))
    act.fists()
    act.hand('Right', (0, *up), (half, *down), (act.length, *up))
    act.hand('Left', (0, *down), (half, *up), (act.length, *down))
    act.scale('mouth', (half, 1.1, .8))
    act.tilt('head', (half / 2, 3), (half * 1.5, -3))
    act.kick(1, 9)


def eat(act):
    act.mood((0, 'eager'), (.6, 'content'), (1.8, 'calm'), (2.2, 'happy'))
    act.mouth((.6, 'chew'), (1.8, 'lick'))
    act.scale('mouth', (.25, 1.25, 1.25), (.6, 1, .8), (.7, 1, 1))
    act.move('mouth', (.6, 0, 0), *act.beats(4, (2, 4), (-2, -2), start=.72, end=1.75))
    act.scale('skull', (.6, 1, 1), *act.beats(4, (1.025, .985), (1, 1), start=.72, end=1.75))
    act.tilt('head', (.6, 0), (1.1, 5), (1.7, -4))
    act.hand(act.lead, (.3, *acting.HANDS_WIDE), *act.beats(2, (30, 74), (46, 84), start=.9, end=1.9))
    act.hand(act.other, (.3, *acting.HANDS_WIDE), (1.2, 120, 40))
    act.kick(3, 8)


def _show_toy(act, toy):
    act.keys.look('Toy', (0, toy))
    act.fists()


def play_drum(act):
    up, down = (118, 26, -50), (88, 84, -110)
    _show_toy(act, 'drum')
    for side, poses in (('Right', (down, up)), ('Left', (up, down))):
        act.keys.look(f'Held_{side}', (0, 'beater'))
        act.hand(side, *act.beats(4, *poses, start=.14, end=1.53))
    act.scale('toy', *act.beats(8, (1.04, .95), (1, 1), start=.14, end=1.63))
    act.mood((0, 'busy'), (.8, 'laughing'))
    act.tilt('head', *act.beats(2, 5, -5))
    act.kick(2, 7)


def shake_rattle(act):
    act.keys.look('Held_Right', (0, 'rattle'))
    act.fists(sides=['Right'])
    act.hand('Right', *act.beats(6, (128, 4, 6), (136, 34, 44), start=.15))
    act.hand('Left', *act.beats(2, acting.HANDS_WIDE, acting.HANDS_UP, start=.4))
    act.mood((0, 'surprised'), (.5, 'delighted'), (1.1, 'laughing'), (1.85, 'happy'))
    act.glance(*act.hold((7, 0), .2, 1))
    act.tilt('head', *act.beats(3, -7, -2))
    act.bounce(4, 4)
    act.kick(3, 9)


def play_xylophone(act):
    """Played three times in a row, so it ends as it starts, mallets raised."""
    up = 124, 32, -52
    _show_toy(act, 'xylophone')
    act.keys.look('Held_Right', (0, 'beater')).look('Held_Left', (0, 'beater'))
    act.hand('Left', (0, *up), (.15, 86, 84, -146), (.3, 108, 72, -84), (.42, 66, 88, -134), (.65, *up), (1, *up))
    act.hand('Right', (0, *up), (.42, *up), (.6, 66, 88, -134), (.72, 108, 72, -84), (.84, 86, 84, -146), (1, *up))
    act.mood((0, 'busy'), (.55, 'giggling'))
    act.glance((0, 0, 5), (.25, -5, 6), (.75, 5, 4), (1, 0, 5))
    act.tilt('head', (.25, -4), (.75, 4))


def play_with_ball(act):
    """Three throws, higher each time, and a hug."""
    held = 60, 84
    act.keys.look('Toy', (0, 'ball'))
    act.mood((0, 'busy'))
    flight, hands, gaze, spin = [(0, 0, -44)], [(0, *held)], [], []
    for k, height in enumerate((250, 310, 370)):
        throw = .55 + 1.3 * k
        flight += [(throw - .15, 0, -32), (throw, 0, -44, EASE_OUT), (throw + .45, 0, -height - 44, EASE_IN),
                   (throw + .9, 0, -44, EASE_OUT), (throw + 1, 0, -34)]
        hands += [(throw - .15, 62, 94), (throw, *held), (throw + .28, *acting.HANDS_UP),
                  (throw + .62, *acting.HANDS_WIDE), (throw + .9, *held)]
        gaze += [(throw - .1, 0, 5), (throw + .45, 0, -8), (throw + .95, 0, 5)]
        spin += [(throw, 0, LINEAR), (throw + .45, 150 * (-1) ** k, LINEAR), (throw + .9, 0)]
        act.mood((throw + .1, 'thinking'), (throw + .9, 'giggling'))
        act.mouth((throw + .1, 'laugh'))
    act.move('toy', *flight, (4.4, 0, -50), (act.length, 0, -44))
    act.turn('toy', *spin)
    act.hands(*hands, *act.hold((46, 80), 4.45), (act.length, *held))
    act.glance(*gaze)
    act.mood((4.4, 'laughing'))
    act.tilt('waist', (4.2, 0), *act.beats(2, 6, -6, start=4.45))
    act.kick(7, 9)


def think(act):
    act.mood((.1, 'thinking'), (2, 'delighted'), (2.4, 'happy'))
    act.blink(1.1)
    act.hand('Right', *act.beats(3, (26, 16), (28, 24), start=.4, end=1.9))
    act.hand('Left', *act.hold((24, 80), .4, 1.9))
    act.fists(.2, 2.1, ['Right'])
    act.tilt('head', *act.hold(-8, .4, 1.9))
    act.glance(*act.hold((6, -4), .4, 1.9))
    act.keys.look('Sign', (.3, 'question'), (2.1, None))
    act.scale('sign', (.3, 0, 0), (.5, 1.3, 1.3), (.65, 1.1, 1.1), (1.9, 1.1, 1.1), (2.1, 0, 0))
    act.turn('sign', *act.beats(2, 20, 4, start=.5))


def clap(act):
    keys = act.beats(4, (72, 62), (19, 44), start=.2, end=1.42)
    act.hands(*keys)
    for time, *_ in keys[1::2]:
        act.keys.look('Sparks', (time - .03, 'Sparks'), (time + .08, None))
    act.mood((0, 'delighted'), (.6, 'laughing'), (1.55, 'happy'))
    act.tilt('head', (.5, 5), (1.1, -5))
    act.bounce(4, 4)
    act.kick(2, 8)


def refuse(act):
    """Puts a hand to the head and shakes it: not that one."""
    act.mood((0, 'unsure'), (.55, 'scrunched'), (1.2, 'unsure'), (1.72, 'happy'))
    act.hand('Right', *act.beats(2, (100, -48), (106, -38), start=.35, end=1.45))
    act.hand('Left', *act.hold((134, 44), .35, 1.45))
    act.glance(*act.beats(3, (-10, 2), (10, 2), start=.3, end=1.5))
    act.tilt('head', *act.hold(7, .35, 1.45))


def _throughout(act, pose):
    return act.hold(pose, 0, act.length)


def lie(act):
    for side in SIDES:
        act.turn(f'leg_{side}', *_throughout(act, 48))
        act.turn(f'foot_{side}', *_throughout(act, -44))
    act.keys.look('Shadow', (0, None))


def lie_awake(act):
    act.mood((0, 'calm'))
    act.breathe()
    act.hands(*_throughout(act, HANDS_IN_BED), (act.length / 2, 110, 88))
    act.tilt('head', (.7, 3), (1.8, -2))


def shiver(act):
    act.mood((0, 'cold'))
    act.keys.look('Chill', (0, 'Chill'))
    act.fists()
    act.hand('Right', *_throughout(act, (18, 44)), (.25, 26, 52), (.5, 18, 44), (.75, 26, 52))
    act.hand('Left', *_throughout(act, (22, 58)), (.25, 18, 46), (.5, 22, 58), (.75, 18, 46))
    act.move('hips', *act.beats(7, (2.5, 0), (-2.5, 0), start=.04, end=.96))
    act.move('head', *_throughout(act, (0, 7)))
    act.scale('mouth', *act.beats(7, (1, .7), (1, 1.05), start=.04, end=.96))


def doze(act):
    """The pose that yawning and sleeping share, so that either can follow the other."""
    act.mood((0, 'asleep'))
    act.fists()
    act.hands(*_throughout(act, HANDS_IN_BED))
    act.tilt('head', *_throughout(act, 6))
    act.breathe(.03)


def yawn(act):
    act.mood((.15, 'drowsy'), (.5, 'yawning'), (1.5, 'drowsy'), (1.9, 'asleep'))
    act.scale('mouth', (.5, .6, .5), (1, 1.15, 1.15), (1.48, .6, .5), (1.55, 1, 1))
    act.hands(*_throughout(act, HANDS_IN_BED), *act.hold(acting.HANDS_UP, .8, 1.3))
    act.tilt('head', *_throughout(act, 6), (1, -3))
    act.glance((1, 0, -6))


def sleep(act):
    act.mouth((.9, 'suck'), (1.9, 'smile'))
    act.keys.look('Sign', (0, 'snore')).fade('Sign', (0, 0), (.5, 1), (1.9, 1), (act.length, 0))
    act.keys.move('sign', (0, -10, 10), (act.length, 14, -50)).scale('sign', (0, .6, .6), (act.length, 1.5, 1.5))


def assets():
    rig = BabyRig('Food_View', neck=215, hands=(122, 75), legs=-56, foot=20)
    rig.slot('Shadow', 'root', shadow(0, -48, 150, 34))
    rig.pair('Leg', 'leg', body.leg())
    rig.add_trunk()
    rig.slot('Diaper', 'hips', body.diaper_on())
    rig.pair('Foot', 'foot', body.sole())
    rig.slot('Eat_dress', 'trunk', bib())
    rig.add_skull()
    rig.add_features()
    for n, spot in enumerate(SMEARS, 1):
        rig.slot(f'Dirt_{n}', 'features', smear(*spot))
    rig.slot('Dirt_6', 'features', crumbs((27, 61, 2), (20, 92, 1.8)))
    rig.slot('Chill', 'skull', chill(), empty=True)
    rig.add_bottle()
    rig.bone('toy', 'trunk', (0, 136))
    rig.slot('Toy', 'toy', {'drum': drum(sticks=False), 'xylophone': at(0, 8, xylophone(mallet=False)),
                            'ball': play_ball()}, empty=True)
    rig.add_hands()
    rig.pair('Held', 'grip', {'beater': gripped(at(0, -34, beater(TEAL))), 'rattle': gripped(at(0, -26, rattle()))},
             empty=True)
    rig.slot('Sparks', 'trunk', at(0, 46, clap_sparks()), empty=True)
    rig.bone('sign', 'trunk', (104, -228))
    rig.slot('Sign', 'sign', {'question': question_mark(), 'snore': snore()}, empty=True)

    idle, in_bed = (2.4, acting.idle, acting.wiggle_toes), (2.4, lie, lie_awake)
    acting.perform(rig, {
        'Idle': idle, 'Idle_EB': (*idle, acting.look_about), 'Idle_EB_G': (*idle, acting.look_about),
        'Hungry_Tap': (.7, demand_food), 'Drink': (2.33, acting.drink), 'Eat': (2.33, eat), 'Eat_G': (2.33, eat),
        'Towel_Apply': (1, acting.being_wiped),
        'Drum_Apply': (1.67, play_drum), 'Rattle_Play': (2, shake_rattle), 'Play_With_Toy_2': (1, play_xylophone),
        'Play_With_Ball': (5.47, play_with_ball),
        'Think': (2.5, think), 'Laughing': (1.33, acting.laugh), 'Clapping': (1.67, clap), 'Head_Touch': (1.83, refuse),
        'Idle_Main': in_bed, 'Idle_Main_EB': (*in_bed, acting.blinking), 'Idle_Main_EB_G': (*in_bed, acting.blinking),
        'Idle_Wave': (1, lie, shiver), 'Idle_Wave_G': (1, lie, shiver),
        'Sleep_before': (2.16, lie, doze, yawn), 'Sleep_before_G': (2.16, lie, doze, yawn),
        'Sleep': (2.6, lie, doze, sleep), 'Sleep_G': (2.6, lie, doze, sleep),
    })
    yield rig
