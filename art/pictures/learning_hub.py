"""The learning hub: a playroom, the pictures of its four games, and a ball to bounce."""
from art.kit.draw import *
from art.pictures.cradles import paint_brush
from art.things import nature, playthings, room, toys

FLOOR_TOP = 470  # In the backdrop, y down.
BABY_X = 387


# The room

def playroom():
    wall = room.wallpaper('#dff1fb', 'clouds', FLOOR_TOP)
    shelf = at(612, 176, room.shelf(210), at(-58, 0, room.books(4)), at(50, 0, toys.stacking_rings(), scale=.5))
    return group(wall, room.wainscot(330, FLOOR_TOP, room.IVORY), room.carpet(FLOOR_TOP, '#d8ecd0'),
                 room.bunting((110, -6), (660, -6), 34, size=40),
                 at(160, 270, room.curtained_window(190, 220, MINT)), shelf,
                 at(BABY_X, 640, room.rug(400, 120, SUN)))


# The games' pictures

def paint_jar(colour):
    """A glass jar of paint, about 56 x 100, standing on y = 0."""
    d = box(-26, -88, 52, 88, 14)
    paint = flat(box(-30, -66, 60, 70), colour) + flat(oval(0, -66, 30, 6), tone(colour, .35)) + gloss('M-17-62v34', 3.4)
    return solid(d, WATER, 4, 2.6, paint, edge(colour)) + solid(box(-23, -100, 46, 15, 6), tone(colour, -.1), 3, 2.4)


def colour_jars():
    return at(-58, 0, paint_jar(RED)) + at(58, 0, paint_jar(BLUE)) + at(0, 8, paint_jar(SUN), scale=1.12)


def shape_board():
    """A wooden board with a circle, a square, a triangle and a star to sort."""
    board = solid(slab(168, 118, 20), WOOD, 6, 3, tiled(stroke('M-30 0h60', tone(WOOD, -.1), 2, .6), 70, 22))
    holes = (solid(oval(-44, -24, 23), RED, 5, 2.6) + solid(slab(44, 44, 6, 44, -24), BLUE, 5, 2.6)
             + solid(polygon([(-44, 10), (-20, 50), (-68, 50)], 4), SUN, 5, 2.6)
             + solid(star(27, x=44, y=30), GREEN, 5, 2.6))
    return board + holes


def easel():
    """A canvas on an easel, with a painted sun and rainbow."""
    legs = tube('M-40 96L-6-96M40 96L6-96M0-60V100', WOOD, 8, 2.6)
    painting = at(-18, 30, nature.rainbow(), scale=.55) + at(28, -26, nature.sun(), scale=.3)
    canvas = solid(slab(112, 118, 8, 0, -8), WHITE, 4, 2.8, clipped(slab(112, 118, 8, 0, -8), painting), STEEL)
    ledge = solid(slab(96, 12, 4, 0, 56), tone(WOOD, -.1), 3, 2.4)
    return legs + canvas + ledge


def dabbing_brush():
    """The brush that drifts about the canvas: its tip, wet with paint, points down to the right."""
    return at(26, 32, paint_brush(ROSE), turn=-38)


def ball_shadow():
    """Under the ball when the two share their centre."""
    return shadow(0, 52, 46, 9)


def assets():
    yield backdrop('learn_bg', playroom())
    yield thumbnail('mainTool_1', (170, 160), toys.letter_blocks(), stands=True)
    yield thumbnail('mainTool_2', (190, 160), colour_jars(), stands=True)
    yield thumbnail('mainTool_3', (184, 140), shape_board(), stands=True)
    yield thumbnail('mainTool_4', (122, 206), easel())
    yield Picture('mainTool_5', (96, 104), dabbing_brush())
    yield thumbnail('Play_ball', (116, 116), playthings.play_ball())
    yield Picture('Play_ball_shadow', (116, 116), ball_shadow())
