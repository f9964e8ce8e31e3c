"""The level map: a row of picture cards that floats over a meadow."""
from art.kit.draw import *
from art.things import level_scenes, nature, room, widgets

CARD = 424, 560


def meadow():
    path = 'M356 800C300 850 470 870 420 920Q380 960 250 1030H520Q560 950 530 910C490 850 360 850 400 800Z'
    flowers = ((50, 940, PINK), (130, 990, WHITE), (206, 918, SUN),
               (600, 980, PINK), (660, 916, WHITE), (728, 976, LILAC))
    stars = (at(x, 0, room.hanging_star(drop, 24, colour)) for x, drop, colour in
             ((170, 96, PINK), (275, 150, SUN), (384, 104, LILAC), (492, 150, MINT), (598, 96, SUN), (706, 140, PINK)))
    clouds = (at(x, y, room.cloud(width))
              for x, y, width in ((70, 220, 190), (690, 250, 170), (330, 60, 130), (600, 40, 110)))
    return group(gradient(box(0, 0, WIDTH, 860), '#b9b4f5', '#bfe6fb', '#ffeef4'), clouds, stars,
                 flat(oval(110, 900, 330, 140), '#c6edb8'), flat(oval(680, 900, 330, 130), '#b6e7ac'),
                 at(70, 850, room.tree(110)), at(706, 856, room.tree(124)),
                 clipped(oval(384, 1060, 640, 250), flat(box(0, 800, WIDTH, 230), '#9fde96'),
                         solid(path, '#ffe9c2', 4, 2.4)),
                 (at(x, y, room.meadow_flower(colour)) for x, y, colour in flowers),
                 at(590, 850, nature.butterfly(), scale=.36, turn=18), at(150, 852, nature.bee(), scale=.32))


def card():
    d = slab(400, 520, 54)
    return (widgets.soft_shadow(d, 3) + solid(d, CREAM, 6, 4)
            + widgets.stitches(slab(380, 500, 46), tone(ORANGE, .25), 2.6))


def level_picture(level):
    colour = level_scenes.LEVELS[level - 1][1]
    return level_scenes.framed(level) + at(-158, -222, widgets.badge(str(level), colour, 44))


def assets():
    yield backdrop('level_bg', meadow())
    yield widgets.button_picture('Level_Next', 88, ORANGE, 'next')
    yield widgets.button_picture('home', 88, ROSE, 'home')
    yield Picture('main_thumb_panel', CARD, card())
    for level in range(1, len(level_scenes.LEVELS) + 1):
        yield Picture(f'LevelMain_Thumb_{level}', CARD, lambda level=level: level_picture(level))
