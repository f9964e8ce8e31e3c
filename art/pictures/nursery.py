"""The nursery, and the walls, floors, carpets, lamps, garlands and mobiles that the child chooses for it."""
import itertools

from art.kit.draw import *
from art.pictures.cradles import sticker_picture
from art.things import animals, nature, playthings, room, sea, toys, vehicles, widgets
from art.things.faces import face, shut_eye

FLOOR_TOP, SKIRTING = 570, 24

# Each paper, with the point of it that its swatch is centred on and the swatch's scale.
WALLS = ((('#ffe3b8', 'stripes'), (192, 200), .25), (('#ffc9de', 'hearts'), (192, 304), .42),
         (('#b4e0fb', 'clouds'), (255, 295), .3), (('#b9ecd4', 'flowers'), (176, 280), .44),
         (('#d3c2f6', 'stars'), (192, 336), .38))
THUMB_SIZE = (106, 100)


# The fixed furnishings

def furnishings():
    """Lies over any wall and floor. The toys in front are covered when the panel slides in."""
    playthings_on_floor = ((130, 884, toys.rocking_horse(), 190), (330, 940, toys.letter_blocks(), 104),
                           (480, 872, playthings.play_ball(), 84), (640, 914, toys.teddy(), 150))
    return group(room.rail(-4, CREAM, 20), at(466, 244, room.curtained_window(140, 156, '#ffab9a')),
                 at(176, 204, room.framed_picture('rainbow', 84, 84, PINK)), at(650, 162, room.clock(36, BLUE)),
                 (at(x, y, standing(toy, size)) for x, y, toy, size in playthings_on_floor))


# Floors, in a backdrop's coordinates

def _over_floor(colour, *art):
    """A plain floor of this colour, covered with the drawings."""
    d = box(0, FLOOR_TOP + 2, WIDTH, HEIGHT)
    shade = gradient(box(0, FLOOR_TOP, WIDTH, 60), (SHADE, .14), (SHADE, 0))
    return room.rail(FLOOR_TOP - SKIRTING, CREAM, SKIRTING) + clipped(d, flat(d, colour), *art, shade)


def play_mat():
    """Foam squares, each with a shape pressed into it."""
    def square(column, row):
        colour = tone(PASTELS[(column + 2 * row) % 5], .45)
        shape = (star(24), heart(22), oval(0, 0, 20))[(column + row) % 3]
        return at(48 + 96 * column, FLOOR_TOP + 30 + 60 * row,
                  solid(slab(96, 60, 8), colour, 4, 2, outline=tone(colour, -.14)),
                  at(0, 0, flat(shape, WHITE, .7), scale=(1, .62)))

    return _over_floor(CREAM, itertools.starmap(square, itertools.product(range(8), range(8))))


def meadow():
    tuft = stroke('M-7 0-10-9M0 0V-12M7 0 10-9', '#8fd08a', 2.6)
    daisy = at(64, 0, around(6, flat(oval(0, -8, 4, 6), WHITE)), flat(oval(0, 0, 4.5), SUN), scale=(1, .7))
    return _over_floor('#c4ecb0', tiled(tuft + daisy, 128, 46))


def floors():
    return (room.wood_floor(FLOOR_TOP), room.tiled_floor(FLOOR_TOP), room.carpet(FLOOR_TOP, '#dccbf8'), play_mat(),
            meadow())


# Carpets, about 600 x 170

def cloud_rug():
    cheeks = at(0, 2, face(spread=24, eyes=shut_eye), scale=(2.3, 1.7))
    return (solid(scallop(280, 64, 15, bulge=.72), '#f4fbff', 7, outline='#8fb8e0')
            + widgets.stitches(oval(0, 0, 246, 52), BLUE) + cheeks)


def rainbow_rug():
    bands = (solid(oval(0, 0, 296 - 44 * k, 80 - 12 * k), tone(colour, .2), 2, 2.2)
             + widgets.stitches(oval(0, 0, 274 - 44 * k, 74 - 12 * k), WHITE, 2)
             for k, colour in enumerate((CORAL, ORANGE, SUN, MINT, BLUE, LILAC)))
    return group(bands)


def starry_rug():
    d = polygon([(-250, -68), (250, -68), (286, 70), (-286, 70)], 10)
    fringe = both(tube(''.join(f'M{250 + 3.6 * k} {-62 + 14 * k}h20' for k in range(10)), CREAM, 4, 1.6))
    seam = widgets.stitches(polygon([(-238, -56), (238, -56), (266, 57), (-266, 57)], 8), WHITE)
    stars = at(0, 0, tiled(flat(star(19), '#ffe98f') + flat(oval(44, 0, 4), WHITE), 88, 58), scale=(1, .6))
    return fringe + solid(d, '#86a6ee', 5, inside=clipped(slab(456, 104), stars) + seam)


def flower_rug():
    petals = around(12, solid(oval(0, -124, 40, 66), '#ffe07a', 6, 3.6, stroke('M0-110v-50', ORANGE, 3, .6)))
    heart_of_it = solid(oval(0, 0, 92), '#ffb877', 8, 3.6) + face(0, -8, 17, scale=2.1)
    return at(0, 0, petals, heart_of_it, scale=(1.5, .42))


def carpets():
    return room.rug(590, 160, PINK), cloud_rug(), rainbow_rug(), starry_rug(), flower_rug()


# Standard lamps: a head about 120 across on the origin, for a stem that reaches `length` below it

def _stem(length, colour):
    return group(shadow(0, length, 50), tube(f'M0 0V{length - 8}', room.IVORY, 8, 2.4),
                 at(0, length, solid('M-38 0Q-32-20 0-20T38 0Z', colour, 4, 2.6)), ball(0, 66, 9, colour, 2.4))


def _fringed_shade():
    beads = group(stroke(f'M{x} 32v14', room.CORD, 2) + ball(x, 48, 4.5, SUN, 1.6) for x in range(-48, 49, 24))
    shade = 'M-26-48H26Q32 0 60 30' + 'q-12 13-24 0' * 5 + 'Q-32 0-26-48Z'
    return beads + solid(shade, PINK, 7, 2.8, dots(WHITE, 4, 22)) + solid(slab(60, 11, 5, 0, -48), CREAM, 2, 2.4)


def _toadstool():
    spots = group(flat(oval(x, y, r, r * .85), WHITE)
                  for x, y, r in ((-34, -8, 11), (0, -32, 12), (32, -6, 13), (-3, 4, 6)))
    return (solid(slab(52, 56, 22, 0, 34), room.LAMPLIGHT, 4, 2.6) + face(0, 38, 17, scale=.6)
            + solid('M-60 12C-60-70 60-70 60 12Q60 24 44 24H-44Q-60 24-60 12Z', CORAL, 7, 2.8, spots))


def _tulip():
    leaves = both(at(0, 76, solid(petal(58, 26), room.LEAF, 3, 2.4), turn=56))
    cup = solid('M0 44C-52 44-56-6-46-44Q-10-30 0 0Q10-30 46-44C56-6 52 44 0 44Z', LILAC, 7, 2.8,
                gloss('M-38-16q-2 24 10 38', 4))
    return leaves + at(0, 20, solid(petal(76, 60), tone(LILAC, .4), 4, 2.8, outline=edge(LILAC))) + cup


def lamps(length=300):
    heads = ((_fringed_shade(), PINK), (at(0, 0, nature.smiling_star(), scale=.74), BLUE), (_toadstool(), GREEN),
             (at(6, 0, nature.moon(), scale=.76), NAVY), (_tulip(), MINT))
    return [_stem(length, colour) + head for head, colour in heads]


# What hangs from the ceiling, across `width`

def _on_strings(things, width, scale):
    drops = itertools.cycle((50, 88, 58, 92))
    return group(at(48 + 96 * k, 0, stroke(f'M0 0V{drop}', room.CORD, 2.2), at(0, drop, thing, scale=scale))
                 for k, drop, thing in zip(range(width // 96), drops, itertools.cycle(things)))


def _lantern(colour):
    ribs = stroke(oval(0, 0, 12, 30) + oval(0, 0, 25, 30), tone(colour, -.16), 2)
    return (stroke('M0 30v16M-4 36l-2 12M4 36l2 12', ROSE, 2.4) + solid(slab(26, 68, 4), room.IVORY, 2, 2.2)
            + solid(oval(0, 0, 35, 29), colour, 6, 2.6, ribs + glow(0, 0, 26, 22, WHITE, .7)))


def _flower_garland(width):
    def swag(x):
        places = [(x + 192 * t, 14 + 250 * t * (1 - t)) for t in (0, .16, .33, .5, .67, .84)]
        leaves = (at(u, v, solid(petal(32, 15), room.LEAF, 2, 2), turn=turn) for u, v in places for turn in (70, 230))
        return group(stroke(f'M{x} 14q96 125 192 0', edge(room.LEAF), 3), leaves,
                     (at(u, v, room.flower(19, colour)) for (u, v), colour in zip(places, (*PASTELS, CORAL))))

    return group(map(swag, range(0, width + 1, 192)))


def garlands(width=WIDTH):
    sky = (nature.smiling_star(), nature.cloud(), nature.moon(), nature.smiling_star(PINK))
    halves = [((x, 12), (x + min(width, 384), 12)) for x in range(0, width, 384)]
    return (group(room.bunting(*ends, 44, size=48) for ends in halves),
            _on_strings(sky, width, .44),
            _on_strings([_lantern(colour) for colour in PASTELS], width, .95),
            group(room.fairy_lights(*ends, sag, PASTELS[k:] + PASTELS[:k]) for ends in halves
                  for k, sag in ((0, 28), (2, 84))),
            _flower_garland(width))


# Mobiles, about 140 x 150 below their hook

def mobile(colour, charms):
    canopy = solid('M-52 42C-46 6 46 6 52 42' + 'q-13 12-26 0' * 4 + 'Z', colour, 5, 2.6,
                   stroke('M0 14Q-22 22-26 44M0 14V44M0 14Q22 22 26 44', WHITE, 3, .8))
    hung = (stroke(f'M{x} 40V{y}', room.CORD, 2.2) + at(x, y, fit(charm, 52))
            for (x, y), charm in zip(((-43, 82), (43, 82), (0, 116)), charms))
    return group(stroke('M0 0V16', room.CORD, 3), hung, canopy, ball(0, 11, 6, SUN, 2))


def mobiles():
    return (mobile(NAVY, (nature.smiling_star(), nature.cloud(), nature.moon())),
            mobile(TEAL, (sea.fish(), sea.octopus(), sea.whale())),
            mobile(PINK, (nature.bee(), nature.ladybird(), nature.butterfly())),
            mobile(ORANGE, (vehicles.aeroplane(), vehicles.sailing_boat(), vehicles.rocket())),
            mobile(LILAC, (toys.bunny(), animals.duck(), toys.teddy())))


def pole():
    """Rises from behind a cradle's right post and holds a mobile's hook at (-41.5, -85)."""
    return tube('M39 110V-62C39-122-36-122-41.5-90', room.IVORY, 7, 2.4) + ball(-41.5, -87, 7, SUN, 2.2)


# The panel

def swatch(art, x, y, scale):
    """The piece of a backdrop around (x, y), as a tile."""
    d = slab(84, 76, 14)
    return clipped(d, at(0, 0, at(-x, -y, art), scale=scale)) + stroke(d, WHITE, 2.6)


def wall_icon():
    """A roll of wallpaper."""
    return (solid('M-30-34H22V34H-30Z', PINK, 3, 2.6, tiled(flat(heart(5), WHITE), 20, 16))
            + solid(slab(20, 76, 8, 26), tone(PINK, .35), 4, 2.6, outline=edge(PINK))
            + solid(oval(26, -35, 10, 5), WHITE, 0, 2.2, outline=edge(PINK)))


def floor_icon():
    planks = stroke('M-12-24-21 24M12-24 21 24M-32-4H-15M16 6H36M-12-10H12M-16 12H17', edge(WOOD), 2.2)
    return (solid(box(-42, 18, 84, 14, 4), BROWN, 2, 2.4)
            + solid(polygon([(-28, -24), (28, -24), (43, 23), (-43, 23)], 4), WOOD, 3, 2.6, planks))


def mobile_icon():
    """A cradle under its mobile, in white: the game tints it with that cradle's colour."""
    line = '#8c8c8c'

    def white(d):
        return solid(d, WHITE, 3, 2.6, outline=line)

    return group(stroke('M30 14V-26C30-46 0-46 0-32M-18-22Q0-38 18-22M-18-22v8M18-22v8M0-32v18', line, 2.6),
                 (white(star(9, x=x, y=y)) for x, y in ((-18, -10), (0, -7), (18, -10))),
                 stroke('M-18 28-24 39M18 28 24 39M-32 36Q0 48 32 36', line, 3.4),
                 white('M-34 8H34Q34 34 12 34H-12Q-34 34-34 8Z'), flat(heart(6, 0, 21), line))


def category_icons():
    """Of the five categories that the game does not tint."""
    flags = (room.bunting((0, 0), (104, 0), 12, (PINK, SUN, BLUE), 28)
             + room.bunting((16, 42), (88, 42), 8, (MINT, LILAC), 28))
    return wall_icon(), floor_icon(), room.rug(170, 110, ROSE), _stem(96, BLUE) + _fringed_shade(), flags


def choice(name, art):
    return Picture(name, THUMB_SIZE, lambda: at(0, -1, widgets.card(100, 92, BLUE), fit(art, 86, 78)))


def assets():
    yield backdrop('Room_dec_Wall_Border', furnishings())
    yield Picture('Room_dec_Jhumer_Pool', (110, 240), pole())
    floor_height = HEIGHT - FLOOR_TOP + SKIRTING
    for j, ((paper, centre, scale), floor) in enumerate(zip(WALLS, floors()), 1):
        wall = room.wallpaper(*paper, FLOOR_TOP)
        yield cutout(f'Room_dec_Wall{j}', (384, HEIGHT - FLOOR_TOP / 2), (WIDTH, FLOOR_TOP), wall)
        yield cutout(f'Room_dec_Floor{j}', (384, floor_height / 2), (WIDTH, floor_height), floor)
        yield choice(f'Room_Dec_Wall_thumb{j}', swatch(wall, *centre, scale))
        yield choice(f'Room_Dec_Floor_thumb{j}', swatch(floor, 384, 720, .42))
    for j, carpet in enumerate(carpets(), 1):
        yield Picture(f'Room_dec_Carpet{j}', (620, 190), at(0, -10, carpet, scale=.93))
        yield choice(f'Room_Dec_Carpet_thumb{j}', at(0, 0, carpet, scale=(1, 2.5)))
    for j, (lamp, short_lamp) in enumerate(zip(lamps(), lamps(100)), 1):
        yield Picture(f'Room_dec_Lamp{j}', (200, 460), at(0, -112, glow(0, 0, 100, 100, room.LAMPLIGHT, .9), lamp))
        yield choice(f'Room_Dec_Lamp_thumb{j}', short_lamp)
    for j, (garland, piece) in enumerate(zip(garlands(), garlands(192)), 1):
        yield Picture(f'Room_dec_Demoration{j}', (WIDTH, 170), at(-WIDTH / 2, -85, garland))
        yield choice(f'Room_Dec_thumb{j}', clipped(box(0, 0, 192, 170), piece))
    for j, art in enumerate(mobiles(), 1):
        yield Picture(f'Room_dec_Jhumer{j}', (146, 148), at(0, -74, art))
        yield choice(f'Room_Jhumer_thumb{j}', art)
    for i, icon in enumerate(category_icons(), 1):
        yield thumbnail(f'Rood_Dec_Icon_{i}', (68, 68), icon)
        yield sticker_picture(f'Rood_Dec_Icon_Select{i}', (82, 82), icon)
    for i, icon in ((6, mirrored(mobile_icon())), (7, mobile_icon())):
        yield thumbnail(f'Rood_Dec_Icon_{i}', (68, 68), icon)
        yield thumbnail(f'Rood_Dec_Icon_Select{i}', (76, 76), icon)
