"""The shape board: a wooden tray with a hollow for each of nine chunky, smiling shapes, in a sunny playroom."""
from art.kit.draw import *
from art.things import room, toys, widgets
from art.things.faces import face, grin
from art.words import SHAPES

PIECE, THUMB, BOARD = (150, 150), (128, 128), (600, 560)
BOARD_CENTRE = (384, 632)

# Where the scene sets each big shape, in the order of the words.
PLACES = ((199, 810), (379.5, 810), (558.5, 812), (200.5, 638.5), (380, 640), (560.5, 638.5), (202, 465),
          (379.5, 464), (558, 468.5))


def _triangle():
    """Pointing up, and centred by its height, so that it sits in its place like the others."""
    return polygon(((0, -70), (72, 58), (-72, 58)), 12)


# Each outline is about 130 across, centred on the origin.
OUTLINES = {
    'square': slab(122, 122, 14),
    'octagon': regular(8, 68, 8, 22.5),
    'pentagon': regular(5, 70, 9),
    'heart': heart(64, y=6),
    'round': oval(0, 0, 64),
    'rhombus': polygon(((0, -74), (56, 0), (0, 74), (-56, 0)), 9),
    'triangle': _triangle(),
    'star': star(68, inner=.5),
    'hexagon': regular(6, 68, 8, 0),
}
COLOURS = {'square': RED, 'octagon': ORANGE, 'pentagon': SUN, 'heart': ROSE, 'round': GREEN, 'rhombus': TEAL,
           'triangle': NAVY, 'star': PURPLE, 'hexagon': CORAL}
# Where the face sits, so that it stays well inside the narrow shapes.
FACE_AT = {'pentagon': 8, 'heart': -2, 'triangle': 16, 'star': 6}


def piece(name):
    """A chunky painted block, lit from the top left, with a shine along its upper edge."""
    d, colour = OUTLINES[name], COLOURS[name]
    shine = at(-12, -14, clipped(d, stroke(d, WHITE, 7, .45)), scale=.82)
    return lifted(solid(d, colour, 11, 3.6, shine), face(0, FACE_AT.get(name, 0), 17, grin, scale=1.05), height=4)


def hollow(name):
    """The shape cut into the tray: a dark rim in the top left where the wood throws its shade, and a pale floor."""
    d = OUTLINES[name]
    floor = tone(WOOD, -.1)
    return group(flat(d, tone(WOOD, -.38)), clipped(d, at(6, 8, flat(d, floor)), glow(8, 10, 40, 40, WHITE, .25)),
                 stroke(d, tone(COLOURS[name], .2), 3.5, .95, (10, 7)))


def tray():
    """The places sit where the scene puts the big shapes, so that each shape fills its own hollow."""
    width, height = BOARD
    d, felt = slab(width, height, 52), slab(width - 56, height - 56, 34)
    cx, cy = BOARD_CENTRE
    hollows = (at(x - cx, cy - y, hollow(name), scale=1.04) for name, (x, y) in zip(SHAPES, PLACES))
    pegs = (at(x, y, ball(0, 0, 7, SUN, 2)) for x in (-width / 2 + 26, width / 2 - 26)
            for y in (-height / 2 + 26, height / 2 - 26))
    return group(widgets.soft_shadow(d, 7), solid(d, WOOD, 10, 4, stripes(tone(WOOD, .18), 3, 22, 90, .5)),
                 solid(felt, '#fff3dc', -5, 3, dots(tone(WOOD, -.05), 3, 34, .6), edge(WOOD)), pegs, hollows)


def tablecloth(top, bottom):
    """A gingham cloth over the play table, with a scalloped hem."""
    hem = ''.join(f'a{WIDTH / 24} 16 0 0 1 {-WIDTH / 12} 0' for _ in range(12))
    d = f'M{WIDTH} {top}V{bottom}{hem}H0V{top}Z'
    return (at(0, 6, flat(d, SHADE, .2)) + solid(d, '#ffd3e2', 0, 3, checks(WHITE, 22, .45), tone(PINK, -.2))
            + stroke(f'M0 {top + 2}H{WIDTH}', WHITE, 4, .8))


def playroom():
    """Bunting above the board and a play table below it, where the next shape waits."""
    stars = ((36, 240, SUN), (732, 300, PINK), (36, 170, BLUE), (732, 150, MINT))  # x, length of cord, colour
    return group(room.wallpaper('#fde8d7', 'stars'), room.wood_floor(940),
                 room.bunting((0, -6), (WIDTH, -6), 30, size=44),
                 (at(x, 0, room.hanging_star(drop, 20, colour)) for x, drop, colour in stars),
                 tablecloth(690, 965), at(78, 900, standing(toys.stacking_rings(), 104)))


def assets():
    yield backdrop('shape_bg', playroom())
    yield Picture('Shape_board', BOARD, tray)
    for number, name in enumerate(SHAPES, 1):
        yield Picture(f'Learn_Shape_{number}', PIECE, lambda name=name: piece(name))
        yield thumbnail(f'Learn_ShapeThumb_{number}', THUMB, piece(name), margin=2)
