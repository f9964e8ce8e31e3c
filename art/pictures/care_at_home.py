"""Care at home: the bedroom, the big bed, and what the twins are looked after with."""
from art.cast.baby_care import lotion_drop
from art.kit.draw import *
from art.things import animals, playthings, room, sea
from art.things.baby_things import diaper, milk_bottle, pacifier
from art.things.faces import face, grin, shut_eye

BEECH, SHEET = '#ffe3b8', '#e3d8ff'
GIRL_X, BOY_X = -185.5, 174  # From the middle of the bed.


# The room and the bed

def bedroom():
    mobile = ((118, 112, 17, PINK), (176, 92, 13, SUN), (600, 92, 13, LILAC), (660, 112, 17, SUN), (728, 70, 15, BLUE))
    return group(room.wallpaper('#d3f0ea', 'stars'), room.wainscot(330, 640), room.wood_floor(640),
                 (at(x, 0, room.hanging_star(drop, radius, colour)) for x, drop, radius, colour in mobile),
                 room.bunting((70, -8), (780, -4), 38, size=46))


def bedpost(top, bottom):
    collar = solid(slab(40, 13, 6, 0, top), tone(BEECH, -.08), 3, 2.6, outline=edge(BEECH))
    return at(362, 0, solid(box(-16, top, 32, bottom - top, 9), BEECH, 6, inside=gloss(f'M-7 {top + 18}v34', 4)),
              ball(0, top - 20, 18, SUN, 2.8), collar)


def headboard():
    board = 'M-360 300V186C-230 190-180 100 0 100S230 190 360 186V300Z'
    inlay = 'M-332 300V210C-214 208-168 122 0 122S214 208 332 210V300Z'
    stars = both(solid(star(r, x=x, y=y), SUN, 2, 1.8) for x, y, r in ((62, 148, 11), (176, 190, 9)))
    sky = both(at(106, 186, room.cloud(84))) + stars + at(4, 164, room.moon(30))
    return (solid(board, BEECH, 8, inside=gloss('M-196 150Q-130 114-60 113', 4))
            + solid(inlay, '#bfe4fa', -5, 2.6, sky, edge(BEECH)) + both(bedpost(176, 400)))


def pillow(colour):
    """About 310 x 190, with a frill."""
    def outline(x, y):
        return f'M{-x} {-y}Q0 {-y - 20} {x} {-y}Q{x + 16} 0 {x} {y}Q0 {y + 20} {-x} {y}Q{-x - 16} 0 {-x} {-y}Z'

    frill = group(stroke(outline(138, 76), paint, width, dash=(.1, 21))
                  for paint, width in ((tone(colour, -.12), 29), (WHITE, 24)))
    creases = stroke('M132-70l-20 15M132 70l-20-15', tone(colour, -.05), 2.6)
    ticking = dots(WHITE, 4, 28, .8) + both(creases) + glow(4, 16, 140, 100, edge(colour), .22)
    return (glow(4, 30, 190, 110, SHADE, .22) + frill
            + solid(outline(136, 74), tone(colour, .55), 9, 2.8, ticking, tone(colour, -.16)))


def quilt():
    """Folded back at the foot of the bed."""
    patches = group(at(x, 716, flat(slab(76, 90), tone(PASTELS[k % 5], .45)),
                       stroke(slab(62, 76, 6), WHITE, 2.2, .9, (6, 6)),
                       flat(heart(11, 0, -4) if k % 2 else star(12, y=-4), WHITE, .9))
                    for k, x in enumerate(range(-342, 380, 76)))
    hem = 'M-366 660Q-180 648 0 658T366 656Q378 670 368 682' + 'q-23 17-46 0' * 16 + 'Q-378 672-366 660Z'
    return (glow(0, 660, 440, 26, SHADE, .2) + solid(box(-372, 664, 744, 110, 18), LILAC, 5, inside=patches)
            + solid(hem, WHITE, 4, 2.6, stroke('M-356 669Q-180 658 0 668T356 666', PINK, 2.4, 1, (7, 7))))


def footboard():
    board = 'M-360 752C-200 756-130 730 0 730S200 756 360 752V816H-360Z'
    grain = stroke('M120 776q80-6 190 0M170 796q60 4 130 0', tone(BEECH, -.12), 2.2)
    hearts = solid(heart(19, 0, 774), PINK, 3, 2.4) + both(solid(heart(11, 48, 778), BLUE, 2, 2.2))
    return solid(board, BEECH, 8, inside=both(grain) + hearts) + both(bedpost(738, 842))


def bed():
    """About the middle of the screen, in a backdrop's heights."""
    sheet = tiled(flat(star(8), WHITE, .85), 80, 62) + gradient(box(-380, 210, 760, 40), (SHADE, .16), (SHADE, 0))
    return group(glow(0, 822, 440, 36, SHADE, .4), headboard(),
                 solid(box(-374, 210, 748, 574, 44), SHEET, 12, inside=sheet, outline='#9c84dc'),
                 at(GIRL_X, 320, pillow(PINK)), at(BOY_X, 320, pillow(BLUE)), quilt(), footboard())


# Lotion and powder

def lotion_bottle():
    """About 62 x 152, upright, its nozzle at y -76."""
    body = ('M-15-34C-30-28-31-8-27 10C-24 24-32 44-30 60Q-29 75-14 75'
            'H14Q29 75 30 60C32 44 24 24 27 10C31-8 30-28 15-34Z')
    label = (solid(oval(0, 28, 21, 30), CREAM, 0, 2, outline=edge(PINK)) + solid(droplet(14, 0, 35), WATER, 3, 2)
             + face(0, 33, 12, scale=.48))
    return (solid('M-10-48-4-72Q0-78 4-72L10-48Z', WHITE, 3, 2.6)
            + solid(body, PINK, 6, inside=label + gloss('M-19-4q-2-12 5-18', 4))
            + solid(box(-19, -51, 38, 20, 6), PURPLE, 3, 2.6, stroke('M-10-46v10M0-46v10M10-46v10', LILAC, 2.2)))


def powder_shaker():
    """About 78 x 134, upright, its holes at y -60."""
    body = 'M-22-36C-36-32-38-22-38-8V50Q-38 66-22 66H22Q38 66 38 50V-8C38-22 36-32 22-36Z'
    puff = solid(scallop(23, 17, 8, 0, 20), WHITE, 3, 2) + face(0, 18, 15, eyes=shut_eye, scale=.6)
    label = solid(box(-44, -10, 88, 60), BLUE, 0, 2.2, dots(WHITE, 1.8, 12)) + puff
    holes = both(flat(oval(x, y, 2.4, 1.8), edge(MINT)) for x, y in ((0, -58), (14, -58), (7, -62), (7, -54)))
    return (solid(body, WHITE, 7, inside=label + gloss('M-29-2v20', 4))
            + solid(box(-25, -60, 50, 28, 7), MINT, 4, 2.8, stroke('M-14-45v8M0-43v7M14-45v8', tone(MINT, -.2), 2.2))
            + solid(oval(0, -58, 25, 9), tone(MINT, .5), 0, 2.4, holes, edge(MINT)))


def rubbing_hand():
    """The mother's hand from above, fingers up, the middle of its back on the origin."""
    fingers = (((-21, -14), (-27, -66)), ((-5, -18), (-7, -78)), ((11, -16), (13, -73)), ((24, -8), (32, -54)))
    thumb = (-20, 18), (-50, -12)
    back = smooth([(-30, -20), (0, -28), (31, -16), (31, 16), (20, 44), (20, 58), (-20, 58), (-22, 42), (-32, 14)])
    nails = (at(x, y + 1, solid(oval(0, 0, 4.6, 6), PINK, 1, 1.4), turn=x / 3) for _, (x, y) in fingers)
    knuckles = stroke('M-18-8l2 9M-3-11v10M12-8l-1 9', tone(SKIN, -.12), 2.2)
    parts = [back, capsule(*thumb, 13, 9.5)] + [capsule(*finger, 9.5, 8.2) for finger in fingers]
    gaps = stroke('M-16.5-56-14-28M3-62 3-30M22-46 19-24', edge(SKIN), 2.2)
    return group(solid(parts, SKIN, 5, 2.8, knuckles + gaps), nails,
                 at(-50, -12, solid(oval(0, 0, 5, 6), PINK, 1, 1.4), turn=-45),
                 solid(slab(56, 24, 9, 0, 56), PINK, 4, 2.8, dots(WHITE, 2, 12)))


# Toys

def star_rattle():
    """About 100 x 150, upright."""
    cords = both(stroke('M6-6Q28-2 32 16', edge(LILAC), 2.4))
    beads = ball(-33, 22, 10, BLUE, 2.4) + ball(33, 22, 10, MINT, 2.4)
    return (cords + beads + solid(ring(0, 56, 20, 20, 10), LILAC, 2, 2.8)
            + solid(capsule((0, -8), (0, 36), 7.5), WHITE, 3, 2.8, stripes(ROSE, 6, turn=60, opacity=.9))
            + solid(star(45, inner=.62, y=-32), CORAL, 6, inside=face(0, -33, 13, grin, scale=.85)))


SQUEAKERS = (animals.duck, animals.pig, animals.frog, sea.whale, animals.giraffe, sea.octopus, animals.dinosaur,
             animals.elephant)
RATTLES = (playthings.rattle, star_rattle)


def diaper_pile():
    return at(8, -30, diaper(2), turn=9) + at(0, 0, diaper(1), turn=-4)


def items():
    for n in range(1, 11):
        yield Picture(f'Baby_car_Pacifier_thumb{n}', (93, 112), at(0, 0, pacifier(n), scale=.88))
        yield thumbnail(f'Baby_car_Diper_thumb{n}', (94, 104), diaper(n), margin=2)
    for n, toy in enumerate(SQUEAKERS + RATTLES, 1):
        yield thumbnail(f'Baby_car_Toy_thumb{n}', (93, 108), toy(), stands=True)
        yield thumbnail(f'Baby_car_Toy_{n}', (128, 150), toy(), stands=toy in SQUEAKERS)


def assets():
    yield backdrop('Care_bg', bedroom())
    yield cutout('Care_Bed', (384, 482), (768, 900), at(384, 0, bed()))
    categories = (pacifier(5), diaper_pile(), animals.duck(), lotion_bottle(), powder_shaker(), milk_bottle())
    for n, art in enumerate(categories, 1):
        yield thumbnail(f'Baby_care_Thumb_{n}', (140, 126), art, stands=True)
    yield from items()
    yield Picture('Baby_Lotion_use', (66, 158), lotion_bottle())
    yield Picture('Baby_Powder_Use', (160, 136), at(-6, 4, powder_shaker(), turn=-120))
    yield Picture('Baby_Milk_Use', (80, 172), at(0, 0, milk_bottle(), scale=1.18))
    yield Picture('hand_move', (160, 170), at(14, 10, rubbing_hand(), turn=-25))
    yield Picture('cream_drop', (48, 48), lotion_drop())
