"""Packing the toys: the playroom, the open suitcase in two halves, the strip of wanted toys, and fifteen toys."""
from art.kit.draw import *
from art.things import animals, playthings, room, toys, vehicles, widgets

FLOOR_TOP = 434  # Where the wall meets the floor, in the backdrop's coordinates: y 590 in the game.
CASE, LINING, STRAP = TEAL, '#fff0c2', BROWN
SUITCASE_CENTRE, SUITCASE_SIZE = (640, 274), (252, 252)
STRIP_SIZE = (768, 126)
THUMB_SIZE = (119, 96)  # The game lines the thumbnails up by their width.

# Each toy with the room that it has where it lies: the size of its picture and, where it differs, the size of the
# drawing and how far that sits to the right of the picture's middle. The tenth lies against the left edge of the
# window, and those by the right edge keep a little from it. The robot's picture is no wider than the robot, so that
# it leaves alone the doll that lies over its left side: a touch on her must not lift the robot. Likewise the teddy's
# picture stops short of the middle of the ball that lies over its feet.
TOYS = ((toys.teddy, (120, 144)), (toys.bunny, (100, 136)), (vehicles.train, (128, 120)),
        (toys.robot, (92, 120), (102, 116), -7), (playthings.play_ball, (92, 92)), (vehicles.car, (108, 60)),
        (toys.rocking_horse, (128, 118)), (toys.kite, (104, 120), (96, 116), -4), (playthings.drum, (110, 108)),
        (animals.giraffe, (128, 150), (90, 146), 29), (toys.letter_blocks, (96, 90)),
        (toys.spinning_top, (100, 94), (92, 90), -4), (playthings.xylophone, (128, 74)), (toys.rag_doll, (98, 124)),
        (vehicles.aeroplane, (118, 78)))


# The playroom

def wall_decor():
    """A curtained window, a shelf of books and a framed boat; a garland that keeps clear of the settings button."""
    shelf = at(642, 262, room.shelf(190), at(-50, 0, room.books(4)), at(46, 0, room.plant(90, PINK)))
    return group(room.bunting((120, 14), (WIDTH + 10, 20), 34, size=44),
                 at(404, 200, room.curtained_window(184, 196, '#ffb49a')), shelf,
                 at(650, 118, room.framed_picture('boat', 96, 100, BLUE)),
                 at(148, FLOOR_TOP + 8, room.drawers(196, 186, room.IVORY, (PINK, SUN, MINT)),
                    at(-44, -186, room.lamp(120, SUN, LILAC))))


def playroom():
    return group(room.wallpaper('#ffe6c9', 'stripes', FLOOR_TOP), room.wood_floor(FLOOR_TOP), wall_decor(),
                 at(300, 694, room.rug(600, 330, LILAC)))


# The suitcase, in the backdrop's coordinates. It lies open, its mouth over the strip where a dropped toy is taken
# (x 535.5 to 661.5 along y 768 to 798) and around where the packed toys land (x 600 to 670), so it stands left of
# the middle of its picture. The lid leans back behind, hinged at y 768, and low enough that the middle of the whole
# case is the mouth; the toys drop in over the front wall, whose rim runs along y 792.

CASE_X = 615  # The middle of the drawn case.


def lid():
    outer, inner = box(525, 706, 180, 70, 22), box(539, 716, 152, 54, 14)
    pocket = solid('M545 748Q615 738 685 748V770H545Z', tone(LINING, -.06), 3, 2.4,
                   stroke('M545 753Q615 743 685 753', edge(LINING), 2, .7, (6, 6)), edge(LINING))
    handle = tube('M593 708C593 690 637 690 637 708', STRAP, 10)
    tag = at(680, 724, solid('M-11-14H11V10L0 18L-11 10Z', PINK, 3, 2.4, flat(heart(5, 0, 1), WHITE)),
             flat(oval(0, -9, 2.4), edge(PINK)), turn=-16)
    return (handle + solid(outer, CASE, 8, inside=gloss('M542 734q2-16 18-22', 5))
            + solid(inner, LINING, -6, 2.4, dots(ORANGE, 3, 24, .45) + pocket, edge(LINING))
            + stroke('M640 704Q652 706 657 718', CREAM, 2.2) + tag)


def inside_of_base():
    well = polygon([(526, 764), (704, 764), (713, 794), (517, 794)], 6)
    return solid(well, tone(LINING, -.22), 0, 2.4, glow(CASE_X, 770, 92, 18, SHADE, .3), edge(CASE))


def suitcase_back():
    return group(shadow(CASE_X, 860, 112, 16), lid(), inside_of_base())


def suitcase_front():
    wall = 'M516 790H714L709 846Q707 862 690 862H540Q523 862 521 846Z'
    straps = group(solid(box(x - 13, 790, 26, 72), STRAP, 3, 2.4, stroke(f'M{x} 794V858', tone(STRAP, .3), 2, .8,
                                                                          (5, 5)))
                   + solid(slab(34, 24, 6, x, 808), SUN, 3, 2.4, flat(slab(14, 8, 3, x, 808), edge(SUN)))
                   for x in (CASE_X - 52, CASE_X + 52))
    rim = tube('M519 792H711', tone(CASE, .35), 9, 2.4)
    badge = at(CASE_X, 830, widgets.smiling_star(20), turn=-8)
    corners = group(solid(slab(26, 26, 9, x, 850), SUN, 3, 2.2) for x in (534, 696))
    return group(solid(wall, CASE, 9, inside=straps + gloss('M532 806q0 22 8 36', 5)), corners, rim, badge)


# The strip along the bottom, and the thumbnails on it

def strip():
    """A stitched cloth panel whose sides and lower corners lie outside the window, with a small closed suitcase at its
    left."""
    width, top = STRIP_SIZE[0] + 80, -51
    panel = widgets.panel(width, 170, ORANGE, 40)
    closed_case = (tube('M-16-30C-16-46 16-46 16-30', STRAP, 7)
                   + solid(box(-36, -31, 72, 56, 12), CASE, 6, inside=stroke('M-36-6H36', tone(CASE, -.2), 3))
                   + both(solid(box(14, -31, 10, 56), STRAP, 2, 2)) + at(0, 0, widgets.smiling_star(11)))
    return at(0, top + 85, panel) + at(-322, 4, closed_case, turn=-6)


def thumb(toy, n):
    colour = PASTELS[n % len(PASTELS)]
    width, height = THUMB_SIZE
    return (widgets.card(width - 12, height - 12, colour, radius=20)
            + fit(toy, width - 34, height - 30))


# Toys

def toy_pictures(n, toy, size, room_for=None, shift=0):
    width, height = size
    fitted_into = room_for or (width - 4, height - 4)

    def drawing():
        return at(shift, 0, fit(toy, *fitted_into))

    def toy_shadow():
        left, top, wide, tall = bounds(drawing())
        return shadow(left + wide / 2, top + tall - 3, wide * .44, 9)

    yield Picture(f'Packing_Toy_{n}', size, drawing)
    yield Picture(f'Packing_Toy_Shadow{n}', (width, height + 24), toy_shadow)
    yield Picture(f'Packing_Toy_Thumb{n}', THUMB_SIZE, lambda: thumb(toy, n))


def assets():
    yield backdrop('packing_view_bg', playroom())
    yield cutout('Packingh_Suitcase_down_part', SUITCASE_CENTRE, SUITCASE_SIZE, suitcase_back())
    yield cutout('Packingh_Suitcase_up_part', SUITCASE_CENTRE, SUITCASE_SIZE, suitcase_front())
    yield Picture('packing_view_panel', STRIP_SIZE, strip())
    for n, (draw, *room_for_it) in enumerate(TOYS, 1):
        yield from toy_pictures(n, draw(), *room_for_it)
