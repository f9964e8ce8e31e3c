"""Feeding the twins: their dining corner, the high chairs, the laid table and the popup where cereal is made."""
from art.kit.draw import *
from art.things import baby_things, breakfast, doctor, food, room
from art.things.widgets import panel, stitches, thought_bubble

CHAIR_SIZE, BOTTLE_SIZE, BOWL_SIZE, BIG_BOWL_SIZE = (340, 700), (76, 176), (124, 116), (360, 280)
BOWL, BIG_BOWL = 58, 168  # Half their widths.
POUR_TILT = -108


def dining_corner():
    fruit = at(-40, -25, food.apple(), scale=.33) + at(6, -28, food.pear(), scale=.35) + at(50, 0, room.jar(56, ORANGE))
    return group(room.wallpaper('#e2f5e4', 'hearts'), room.wainscot(440, 690, '#fff3d6'), room.wood_floor(690),
                 at(632, 168, room.curtained_window(140, 150, SUN)),
                 at(132, 212, room.shelf(190), fruit),
                 room.bunting((90, -4), (WIDTH + 10, -6), 18, size=40))


def high_chair(colour):
    """The baby's seat is at the origin; the legs end behind the table."""
    back = 'M-128 10C-140-90-152-170-128-230C-100-300 100-300 128-230C152-170 140-90 128 10Z'
    seam = at(0, -10, stitches(back, colour), scale=.92)
    padding = solid(back, tone(colour, .45), 10, 2.6, dots(WHITE, 5, 34)) + seam
    ears = both(solid(oval(112, -262, 38), colour, 6, inside=flat(oval(112, -262, 22), tone(colour, .6))))
    legs = (tube('M-112 104H112', WOOD, 16) + both(tube('M70 30L92 200', tone(WOOD, -.08), 16),
                                                    tube('M98 20L142 300', WOOD, 22)))
    return (legs + ears + solid(back, colour, 9) + at(0, -12, padding, scale=.88)
            + solid(box(-138, -14, 276, 66, 30), colour, 9, inside=stitches('M-116 36H116', WHITE)))


def tray():
    """In front of the baby, just below the hands."""
    top = 'M-140-76Q0-62 140-76Q164-74 162-54Q158-34 124-32H-124Q-158-34-162-54Q-164-74-140-76Z'
    beads = group(ball(x, -27, 9, colour, 2.2) for x, colour in zip(range(-44, 45, 22), PASTELS))
    return (both(tube('M134-40L124 4', CREAM, 13)) + at(0, 13, solid(top, tone(SUN, -.04), 3))
            + solid(top, tone(SUN, .35), 4, inside=stroke('M-134-64Q0-52 134-64Q152-54 124-43H-124Q-152-54-134-64Z',
                                                          tone(SUN, -.08), 2.4), outline=edge(SUN)) + beads)


def laid_table(height, front, colour):
    """A window wide, drawn down from its far edge at y 0 to its near one at `front`, where the cloth hangs over."""
    left, hem = -WIDTH / 2 - 16, front + 76
    top = box(left, 0, WIDTH + 32, front)
    skirt = f'M{-left} {front}H{left}V{hem}' + 'a28 24 0 0 0 50 0' * 16 + 'Z'
    hearts = group(flat(heart(9, left + 25 + 50 * k, hem - 8), WHITE, .9) for k in range(16))
    return (solid(box(left, front, WIDTH + 32, height), WOOD, inside=stripes(tone(WOOD, -.12), 3, 96))
            + at(0, 9, flat(skirt, SHADE, .16)) + solid(skirt, colour, 4, inside=checks(WHITE, 25, .22) + hearts)
            + solid(top, tone(colour, .62), 0, inside=at(0, 0, checks(WHITE, 25, .42), scale=(1, .6)),
                    outline=edge(colour)) + stitches(f'M{left} {front + 14}H{-left}', WHITE))


def twins_table():
    """Its far edge is at y 290 of the game; the milk things and the cereal things each have a mat."""
    mats = group(at(x - WIDTH / 2, 72, solid(scallop(rx, 42, 22), tone(colour, .6), 3, 2.4, outline=tone(colour, -.15)),
                    stitches(oval(0, 0, rx - 9, 34), colour, 2))
                 for x, rx, colour in ((280, 88, BLUE), (484, 102, SUN)))
    return at(0, -142, laid_table(300, 138, PINK), mats)


def spoon_pictures(name, length, rx, ry, colour):
    """The game draws the shadow over the spoon, so the spoon's own shape is cut out of it."""
    outline = breakfast.spoon_outline(length, rx, ry)
    art = breakfast.spoon(length, rx, ry, colour)
    yield Picture(name, (length, 42), art)
    yield Picture(f'{name}_Shadow', (length + 20, 62),
                  pierced(outline, at(2, 6, faded(.3, blurred(2.5, silhouette(SHADE, art))))))


def milk_pictures():
    """The bottle's front is milky itself, because nothing lies behind it while it is carried."""
    def placed(*art):
        return at(0, -14, *art)

    neck = solid(box(-20, -30, 40, 12, 4), WATER, 2, 2.6)
    yield Picture('Food_Mil_4', BOTTLE_SIZE, placed(shadow(0, 67, 37, 9), flat(baby_things.BOTTLE_BODY, CREAM)))
    yield Picture('Food_Mil_2', BOTTLE_SIZE, placed(neck, faded(.92, baby_things.open_bottle())))
    yield Picture('Food_Mil_3', BOTTLE_SIZE, placed(baby_things.bottle_cap()))
    yield Picture('Baby_food1', (96, 140), shadow(2, 56, 46, 12) + breakfast.powder_tin())
    yield Picture('Spoon_pawoder', (44, 32), breakfast.powder_heap())
    yield from spoon_pictures('Food_Spoon', 110, 24, 14, ORANGE)


def cereal_pictures():
    yield thumbnail('Corn_Main_thumb_2', (104, 148), breakfast.cereal_box(), stands=True)
    yield Picture('Corn_Bowl_thumb', BOWL_SIZE, shadow(0, 49, 48, 9) + breakfast.bowl_back(BOWL))
    yield Picture('Corn_Bowl_FrontThumb', BOWL_SIZE, breakfast.bowl_front(BOWL))
    yield Picture('Corn_Milk_Thumb', (100, 48), breakfast.cereal())
    yield from spoon_pictures('Corn_Spoon', 150, 30, 17, LILAC)


def wish_pictures():
    yield Picture('Baby_food_Popup', (200, 236), at(0, -27, thought_bubble(192, 168, (-76, 118))))
    for n, art in enumerate((at(0, 0, baby_things.milk_bottle(), turn=18), breakfast.full_bowl(), food.cookie()), 1):
        yield thumbnail(f'Food_Hint{n}', (120, 104 if n == 3 else 122), art)


def pantry():
    return group(room.wallpaper('#fff0cf', 'stripes'), room.tiles('#c4e6f2', 560, HEIGHT, 64), room.rail(548),
                 room.bunting((90, -4), (WIDTH + 10, -6), 16, size=42))


def mixing_board():
    """A framed niche, with a ledge and a doily for the bowl."""
    wall = gradient(slab(600, 570), tone(LILAC, .4), tone(LILAC, .65)) + tiled(flat(star(9), WHITE, .5), 70, 60)
    ledge = solid(box(-330, 186, 660, 120), tone(WOOD, .3), 0, inside=stroke(
        'M-280 222h70M200 236h80M-250 252h50', tone(WOOD, -.08), 2.4))
    doily = solid(scallop(156, 22, 26, 0, 232), WHITE, 2, 2.2) + stitches(oval(0, 232, 144, 17), PINK, 2)
    corner = at(-226, 218, room.vase(130)) + at(226, 198, food.strawberry(), scale=.36, turn=14)
    return panel(600, 570, LILAC, inside=wall + ledge + doily + corner)


def milk_stream(phase):
    """56 x 180, from the bottle's mouth at the top right down to its splash."""
    sway = (-2, 2, 0)[phase]
    stream = (f'M27-90C6-90-6-70{-7 + sway}-20S{-6 - sway} 50-9 78H7C{5 - sway} 50 {7 + sway} 10 {8 + sway}-20'
              'S14-66 27-72Z')
    drops = group(solid(oval(x, y - 7 * ((phase + k) % 3), 3.6), breakfast.MILK, 1, 1.4, outline='#c9dcec')
                  for k, (x, y) in enumerate(((-21, 68), (20, 64))))
    return (solid([stream, scallop(17 + 2 * phase, 6, 7, 0, 79)], breakfast.MILK, 3, 1.8, outline='#b5cde2') + drops
            + stroke(f'M0 {-44 + 30 * phase}v26', '#e3ecf5', 2.4))


def big_bowl_pictures():
    """The opening lies above the middle, so that the milk rises as it grows from there."""
    def placed(*art):
        return at(0, -44, *art)

    milk = solid(oval(0, 10, 146, 42), breakfast.MILK, 5, 2, stroke(oval(0, 10, 70, 17), '#ece6d8', 2.4), '#d9c8ae')
    yield Picture('Food_Pop_Bowl', BIG_BOWL_SIZE, placed(shadow(0, 150, 130, 20), breakfast.bowl_back(BIG_BOWL)))
    yield Picture('Food_Pop_Bowl_milk', BIG_BOWL_SIZE, placed(milk))
    yield Picture('Food_Pop_Bowl_Flakes', BIG_BOWL_SIZE, placed(at(0, 2, breakfast.flakes(124, 31, 19, 44))))
    yield Picture('Food_Pop_Bowl_front', BIG_BOWL_SIZE, placed(breakfast.bowl_front(BIG_BOWL)))


def ingredient_pictures():
    """A carried one is held 0.3 of the way up its picture: clear space above it puts that point at its middle."""
    ingredients = (('Food_Pop_Bottle_use2', breakfast.milk_jar(), 104),
                   ('Food_Pop_CornBox', breakfast.cereal_box(), 102),
                   ('Food_POp_Sugar_use1', breakfast.sugar_jug(), 84))
    for n, (carried, art, foot) in enumerate(ingredients, 1):
        # Set low in a tall picture, so that the tallest one stands clear of the board's frame above it.
        yield Picture(f'Food_Pop_Thumb_{n}', (170, 276), at(0, 18, shadow(0, foot, 72, 14) + art))
        yield Picture(carried, (170, 360), at(0, 72, art))
    yield Picture('Food_Pop_Bottle_use', (250, 190), at(0, 6, breakfast.milk_jar(POUR_TILT), turn=POUR_TILT))
    for phase in range(3):
        yield Picture(f'Food_Pop_Bottle_flow{phase + 1}', (56, 180), milk_stream(phase))


def assets():
    yield backdrop('Baby_Food_bg', dining_corner())
    yield Picture('Food_Chai_1', CHAIR_SIZE, high_chair(PINK))
    yield Picture('Food_Chai_2', CHAIR_SIZE, high_chair(BLUE))
    yield Picture('Food_Chai_front', (340, 170), tray())
    yield Picture('Food_Panel', (WIDTH, 296), twins_table())
    yield thumbnail('Baby_food_Tissue_Paper', (144, 136), doctor.tissue_box(BLUE), stands=True)
    yield Picture('Food_Cokkie_Thumb', (148, 130), shadow(0, 46, 72, 17) + breakfast.cookie_plate())
    yield thumbnail('Food_Cokkie', (86, 86), food.cookie())
    yield from milk_pictures()
    yield from cereal_pictures()
    yield from wish_pictures()

    yield backdrop('Food_Pop_bg', pantry())
    yield Picture('Food_Pop', (628, 598), mixing_board())
    yield Picture('Food_Pop_Table', (WIDTH, 270), at(0, -130, laid_table(270, 140, MINT)))
    yield from big_bowl_pictures()
    yield from ingredient_pictures()
