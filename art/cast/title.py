"""The game's name in candy letters, between its two little stars."""
from art.kit.draw import *
from art.kit.rig import EASE_IN, EASE_OUT, LINEAR, Rig

# Each letter is piped like icing, standing on the origin: its width, its strokes, and where the light catches it.
LETTERS = {
    'T': (78, 'M-29-86H29M0-86V0', 'M-31-91h20'),
    'w': (100, 'M-37-54L-21 0L0-38L21 0L37-54', 'M-41-56l5 18'),
    'o': (84, oval(0, -27, 27, 29), 'M-30-34q3-18 19-24'),
    'L': (68, 'M-20-86V0H23', 'M-24-86v26'),
    'i': (34, 'M0-50V0M0-87v-1', 'M-4-50v16M-4-92h1'),
    't': (60, 'M-4-80V-18Q-4 3 16-1M-18-52H16', 'M-8-81v12'),
    'l': (38, 'M-3-88V-14Q-3 0 7 0', 'M-7-88v26'),
    'e': (82, 'M-25-27H27C28-68-28-68-28-27C-28 4 6 8 22-1', 'M-29-41q6-16 20-20'),
    'S': (80, 'M24-80C-4-98-36-80-22-56C-12-42 16-46 24-28C34 2-6 10-26-8', 'M-28-72q3-14 17-18'),
    'a': (84, oval(-2, -27, 25, 28) + 'M25-55V0', 'M-30-34q3-18 18-23'),
    'r': (60, 'M-15-55V0M-15-26Q-10-58 18-54', 'M-19-56v14'),
    's': (66, 'M17-53C-4-66-30-50-14-34C-6-27 8-29 15-21C28-2-4 8-19-3', 'M-21-48q2-10 12-13'),
}

# Text, baseline, size and colours.
LINES = (('Two Little', -222, .88, (ROSE, ORANGE, SUN, GREEN, TEAL, BLUE, PURPLE, ROSE, CORAL)),
         ('Stars', -102, 1.06, (SUN, ROSE, BLUE, GREEN, PURPLE)))
SPACE, STAR_X, STAR_Y, MIDDLE = 26, 250, -118, -196
GLINTS = ((-300, -226), (-92, -304), (226, -296), (304, -200), (150, -66))


def candy_letter(letter, colour):
    _, d, shine = LETTERS[letter]
    return group(at(0, 4, stroke(d, edge(colour), 33)), stroke(d, edge(colour), 33),
                 stroke(d, tone(colour, -.1, .015), 27), at(-1, -2.5, stroke(d, colour, 21)),
                 at(-2, -4, stroke(d, tone(colour, .22), 11)), stroke(shine, WHITE, 5, .9))


def icing(letter):
    return at(0, 2, stroke(LETTERS[letter][1], WHITE, 52))


def cloud():
    sprinkles = tiled(flat(star(6), WHITE, .7), 58, 40)
    return lifted(solid(scallop(288, 108, 19, bulge=.62), '#d9c6fb', 12, 4, sprinkles, outline=WHITE), height=6)


def little_star(girl, laughing=False):
    if laughing:
        eyes = both(stroke('M9-2q8-12 16 0', INK, 3.6))
    else:
        eyes = group(at(x, -4, flat(oval(0, 0, 6.5, 8.5), INK), flat(oval(-2, -3, 2.6), WHITE)) for x in (-17, 17))
    mouth = solid(f'M-10 9Q0 12 10 9C10 {30 if laughing else 24}-10 {30 if laughing else 24}-10 9Z', '#c4435c', 0, 2,
                  flat(oval(0, 23, 7, 6), '#ff8fa0'))
    if girl:
        bow = both(solid('M0 0C8-18 26-15 24 0C26 15 8 17 0 0Z', ROSE, 3, 2.4)) + ball(0, 0, 6, PINK, 2.2)
        extra = at(22, -38, bow, turn=28) + both(stroke('M22-7l6-4', INK, 2.4))
    else:
        extra = at(0, 40, both(solid('M0 0L20-11Q25 0 20 11Z', BLUE, 3, 2.4)), ball(0, 0, 6, NAVY, 2.2))
    shape = star(66, inner=.6)
    return group(stroke(shape, WHITE, 18), solid(shape, SUN, 7, inside=both(glow(29, 11, 14, 10, BLUSH, .8))),
                 gloss('M-12-34l8-17M-48-17l14-3'), eyes, mouth, extra)


def _layout():
    """(letter, colour, place, turn, size) for each letter, on gently arched lines."""
    for text, baseline, size, colours in LINES:
        widths = [size * (SPACE if letter == ' ' else LETTERS[letter][0]) for letter in text]
        colours = iter(colours)
        for k, letter in enumerate(text):
            x = sum(widths[:k]) + (widths[k] - sum(widths)) / 2
            if letter != ' ':
                yield letter, next(colours), (x, baseline + x * x / 3600 - MIDDLE), x / 36, size


def _pop(animation, bone, time):
    animation.scale(bone, (0, 0, 0), (time, 0, 0, EASE_OUT), (time + .2, 1.2, 1.3), (time + .34, 1.05, .88),
                    (time + .48, 1, 1))


def _hop(animation, bone, time, height):
    animation.move(bone, (time, 0, 0, EASE_OUT), (time + .22, 0, -height, EASE_IN), (time + .44, 0, 0))
    squash = height / 160
    animation.scale(bone, (time, 1, 1), (time + .15, 1 - squash, 1 + squash), (time + .4, 1, 1),
                    (time + .5, 1 + squash, 1 - squash), (time + .7, 1, 1))


def _spin(animation, bone, start, end, direction):
    thirds = [(start + (end - start) * k / 3, 120 * k * direction, LINEAR) for k in range(4)]
    animation.turn(bone, *thirds)


def _animate(rig, letters, glints):
    entry, idle, tap = rig.animation('Entry', 3.4), rig.animation('Idle', 3), rig.animation('Tap', 2.6)
    _pop(entry, 'cloud', .05)
    for k, letter in enumerate(letters):
        _pop(entry, letter, .35 + .08 * k)
        _hop(entry, letter, 2 + .05 * k, 14)
        _hop(idle, letter, .1 + .13 * k, 8)
        _hop(tap, letter, .05 * k, 24)
        _hop(tap, letter, 1.2 + .05 * k, 14)
    for twin, side in (('Girl', -1), ('Boy', 1)):
        entry.move(twin, (0, 260 * side, -260), (1.1, 260 * side, -260, EASE_OUT), (1.8, 0, 0))
        _spin(entry, twin, 1.1, 1.8, -side)
        _hop(entry, twin, 1.85, 24)
        entry.look(twin, (1.8, 'laughing'), (2.9, 'smiling'))
        idle.turn(twin, (0, 0), (.75, 8 * side), (2.25, -6 * side), (3, 0))
        idle.move(twin, (0, 0, 0), (1.5, 0, -8), (3, 0, 0))
        idle.look(twin, (1.5 + .6 * side, 'laughing'), (1.9 + .6 * side, 'smiling'))
        _spin(tap, twin, .05, .75, side)
        for time in (.1, .9, 1.7):
            _hop(tap, twin, time, 30)
        tap.look(twin, (0, 'laughing'), (2.4, 'smiling'))
    for k, glint in enumerate(glints):
        _pop(entry, glint, 1.8 + .15 * k)
        for animation in (idle, tap):
            animation.scale(glint, (.3 * k, 1, 1), (.3 * k + .35, .2, .2), (.3 * k + .7, 1.4, 1.4), (.3 * k + 1, 1, 1))


def assets():
    rig = Rig('Main_Screen_Title')
    rig.bone('cloud', at=(0, MIDDLE))
    rig.slot('Cloud', 'cloud', cloud())
    rig.bone('name', at=(0, MIDDLE))
    letters = {f'letter {k}': placed for k, placed in enumerate(_layout())}
    for bone, (letter, _, place, turn, size) in letters.items():
        rig.bone(bone, 'name', place, turn)
        rig.slot(f'{bone} icing', bone, at(0, 0, icing(letter), scale=size))
    for bone, (letter, colour, _, _, size) in letters.items():
        rig.slot(bone, bone, at(0, 0, candy_letter(letter, colour), scale=size))
    for twin, side in (('Girl', -1), ('Boy', 1)):
        rig.bone(twin, at=(STAR_X * side, STAR_Y), turn=10 * side)
        rig.slot(twin, twin, {'smiling': little_star(side < 0), 'laughing': little_star(side < 0, laughing=True)})
    glints = {f'glint {k}': place for k, place in enumerate(GLINTS)}
    for glint, place in glints.items():
        rig.bone(glint, at=place)
        rig.slot(glint, glint, glow(0, 0, 18, 18, SUN, .7) + twinkle(0, 0, 16))
    _animate(rig, letters, glints)
    yield rig
