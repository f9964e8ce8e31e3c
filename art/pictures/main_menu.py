"""The main menu: the family's garden. The title hangs in its sky and the mother stands on the left of the lawn."""
from art.kit.draw import *
from art.things import nature, room, widgets

SWITCHES = {'music_on': (PINK, 'music'), 'music_off': (STEEL, 'no music'),
            'sound_on': (BLUE, 'sound'), 'sound_off': (STEEL, 'mute')}


def cottage():
    """About 250 wide; the origin is at its doorstep."""
    shingles = tiled(stroke('M-13 0a13 11 0 0 0 26 0', tone(CORAL, -.12), 2.2), 26, 17)
    window = (solid(slab(44, 46, 9), WATER, 0, 2.6, stroke('M0-24V24M-24 0H24', WHITE, 4))
              + group(at(x, 21, room.flower(9, ROSE)) for x in (-16, 0, 16)) + solid(slab(54, 11, 4, 0, 30), MINT, 2,
                                                                                     2.2))
    return group(solid(box(52, -204, 30, 60, 5), PINK, 4, 2.6), solid(box(-102, -124, 204, 124, 8), '#fff3dc', 8, 2.8),
                 solid(polygon([(-132, -106), (-66, -190), (66, -190), (132, -106)], 16), CORAL, 7, 2.8, shingles),
                 solid(oval(0, -148, 21), CREAM, 0, 2.6, flat(heart(12, 0, -147), ROSE)), both(at(64, -66, window)),
                 solid('M-24 0V-56a24 24 0 0 1 48 0V0Z', BLUE, 5, 2.6), ball(13, -34, 4, SUN, 1.6))


def fence():
    picket = solid(polygon([(-13, 0), (-13, -62), (0, -78), (13, -62), (13, 0)], 5), WHITE, 3, 2.2, outline='#b9b4dc')
    rails = (solid(box(-10, y, 790, 10), WHITE, 2, 2.2, outline='#b9b4dc') for y in (-54, -26))
    return group(rails, (at(x, 0, picket) for x in range(10, WIDTH + 20, 40)))


def bush(colour):
    blossom = (at(x, y, room.flower(11, colour)) for x, y in ((-42, -4), (-8, -24), (16, 6), (46, -14)))
    return group(solid(scallop(74, 38, 10), room.LEAF, 9, 2.6), blossom)


def garden():
    rainbow = (stroke(oval(384, 640, 400 - 24 * k), colour, 25)
               for k, colour in enumerate((PINK, '#ffc58f', SUN, MINT, BLUE, LILAC)))
    clouds = (at(x, y, room.cloud(width))
              for x, y, width in ((40, 330, 210), (730, 310, 190), (90, 70, 150), (660, 150, 130)))
    stars = (twinkle(*glint) for glint in ((40, 180, 13), (200, 34, 9), (570, 40, 12), (740, 220, 9), (420, 450, 10)))
    lawn = 'M0 660Q384 630 768 660V1024H0Z'
    tufts = tiled(stroke('M-7 0l-3-8M0 0V-11M7 0l3-8', '#7fcb7c', 2.4, .7), 130, 62)
    flowers = ((34, 930, PINK), (60, 1010, WHITE), (420, 985, SUN), (510, 1016, PINK), (610, 975, WHITE),
               (690, 1012, LILAC), (738, 940, PINK), (730, 780, SUN), (30, 790, LILAC))
    return group(gradient(box(0, 0, WIDTH, 680), '#8fd2f8', '#cdeeff', '#fff0f4'), faded(.8, rainbow), clouds, stars,
                 flat(oval(120, 660, 340, 140), '#c6edb8'), flat(oval(640, 660, 340, 150), '#b6e7ac'),
                 at(624, 548, cottage(), scale=.86), at(474, 566, room.tree(120)), at(50, 600, room.tree(210)),
                 at(0, 668, fence()), gradient(lawn, '#b4e8a0', '#8ed888'), clipped(lawn, tufts),
                 at(20, 672, bush(PINK)), at(752, 676, bush(WHITE)),
                 (at(x, y, room.meadow_flower(colour)) for x, y, colour in flowers),
                 at(424, 512, nature.butterfly(), scale=.34, turn=-16),
                 at(560, 935, nature.ladybird(), scale=.24, turn=40))


def play_button():
    return solid(scallop(98, 98, 14), SUN, 7) + widgets.button(ROSE, '', 86)


def assets():
    yield backdrop('Main_bg', garden())
    yield Picture('play_button', (224, 224), play_button())
    triangle = solid(polygon([(-28, -48), (52, 0), (-28, 48)], 16), WHITE, 6, 4, outline=edge(ROSE))
    yield Picture('play', (104, 104), triangle)
    for name, (colour, face) in SWITCHES.items():
        yield widgets.button_picture(name, 116, colour, face)
    yield widgets.button_picture('more_button', 92, LILAC, widgets.smiling_star(27))
