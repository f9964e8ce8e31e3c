"""Bedtime: the twins' bedroom at night, their bed and blankets, the lamp, the music box and the toys for the bed.

The room, the bed and its front board are one drawing in a backdrop's coordinates, cut into the layers that the game
stacks, so that they line up by themselves. Places are given as points of the game (y up) and turned with `spot`.
"""
from art.kit.draw import *
from art.things import animals, nature, room, toys, widgets

WALL, QUILT, BLANKET = '#cdd3f7', '#e3dbff', '#ffe7a3'
BED_WOOD = '#f6d7b0'

# Points of the game, where the scene puts things.
LAMP, MUSIC_BOX, BED_TOY = (214.5, 861.5), (592, 951), (388, 649)
BED, BED_FRONT = (384, 532), (384, 491)
TWINS_X = (220, 550)

# The bed, in a backdrop's coordinates.
LEDGE, MATTRESS_TOP, FOOT_TOP, FLOOR_TOP = 238, 300, 722, 880
BED_LEFT, BED_RIGHT = 22, 746

LAMP_SIZE, BOX_SIZE, BLANKET_SIZE = (132, 150), (184, 134), (320, 300)
TOY_SIZE, THUMB_SIZE, NOTE_SIZE = (124, 128), (152, 168), (64, 84)

BED_TOYS = (toys.teddy, toys.bunny, animals.elephant, animals.lamb, nature.moon)


# The room

def night_window(width=168, height=196):
    """An arched window on the night sky, with its curtains tied back."""
    return room.window(width, height, night=True, arched=True) + room.curtains(width, height, LILAC)


def shelf_with(width, *things):
    """A wall shelf and what stands on it, each given as (x, drawing)."""
    return group(room.shelf(width, room.IVORY), (at(x, 0, thing) for x, thing in things))


def bedroom():
    lamp_x, lamp_y = spot(*LAMP)
    box_x, box_y = spot(*MUSIC_BOX)
    right_shelf = at(box_x + 40, box_y + BOX_SIZE[1] / 2 - 10,
                     shelf_with(290, (96, room.books(2, (PINK, MINT)))))
    return group(room.wallpaper(WALL, 'stars', FLOOR_TOP), room.wood_floor(FLOOR_TOP),
                 glow(lamp_x, lamp_y - 10, 300, 260, room.LAMPLIGHT, .55),
                 at(394, 150, night_window()), right_shelf,
                 at(62, 600, room.framed_picture('moon', 80, 92, BLUE)),
                 at(706, 560, room.framed_picture('stars', 80, 92, PINK)),
                 at(384, FLOOR_TOP + 86, room.rug(560, 110, LILAC)))


# The bed

def headboard():
    """Flat on either side, where the lamp stands, and arched in the middle over a sleeping moon."""
    def outline(inset):
        left, right, ledge, arch = BED_LEFT + inset, BED_RIGHT - inset, LEDGE + inset, LEDGE - 54 + inset
        return (f'M{left} {MATTRESS_TOP + 40}V{ledge + 14}Q{left} {ledge} {left + 14} {ledge}H286'
                f'C320 {ledge} 326 {arch} 384 {arch}S448 {ledge} 482 {ledge}H{right - 14}Q{right} {ledge} {right} '
                f'{ledge + 14}V{MATTRESS_TOP + 40}Z')

    ledges = group(solid(box(x, LEDGE - 2, w, 14, 6), tone(BED_WOOD, -.06), 3, 2.8) for x, w in ((14, 280), (474, 280)))
    return (solid(outline(0), BED_WOOD, 9, 3.6)
            + solid(outline(22), tone(BED_WOOD, .35), -5, 2.4, outline=edge(BED_WOOD)) + ledges
            + at(384, LEDGE - 6, nature.moon(), scale=.36))


def pillow(colour):
    d = 'M-148-92Q0-116 148-92Q168 6 148 96Q0 118-148 96Q-168 6-148-92Z'
    return solid(d, colour, 12, 3.4, stroke('M-126-72Q0-94 126-72', WHITE, 5, .7))


def quilt():
    stars = tiled(flat(star(11), WHITE, .8) + flat(oval(40, 0, 3), WHITE, .7), 80, 66)
    d = box(BED_LEFT - 8, MATTRESS_TOP, BED_RIGHT - BED_LEFT + 16, FOOT_TOP + 80 - MATTRESS_TOP, 50)
    return solid(d, QUILT, 14, 3.6, stars + widgets.stitches(box(BED_LEFT + 16, MATTRESS_TOP + 24, BED_RIGHT - BED_LEFT - 32,
                                                                    FOOT_TOP + 40 - MATTRESS_TOP, 34), WHITE, 3))


def bed():
    pillows = (at(x, spot(0, 650)[1], pillow(colour)) for x, colour in zip(TWINS_X, ('#ffe1ee', '#dcefff')))
    on_ledges = (at(48, LEDGE, room.books(3, (MINT, SUN, PINK))),
                 at(650, LEDGE, standing(room.cactus(70), 56, 78), scale=1), at(548, LEDGE, room.jar(56, PINK, MINT)))
    return group(glow(384, FLOOR_TOP + 10, 440, 50, SHADE, .35), headboard(), on_ledges, quilt(), pillows)


def footboard():
    """The front of the bed, which the blankets tuck in behind."""
    legs = at(384, 0, both(solid(box(-352, FOOT_TOP + 150, 40, 58, 10), tone(BED_WOOD, -.12), 4, 3.2)))
    board = (f'M{BED_LEFT - 14} {FOOT_TOP + 180}V{FOOT_TOP + 30}Q{BED_LEFT - 14} {FOOT_TOP} {BED_LEFT + 30} {FOOT_TOP}'
             f'Q384 {FOOT_TOP - 40} {BED_RIGHT - 30} {FOOT_TOP}Q{BED_RIGHT + 14} {FOOT_TOP} {BED_RIGHT + 14} '
             f'{FOOT_TOP + 30}V{FOOT_TOP + 180}Z')
    panel = box(BED_LEFT + 26, FOOT_TOP + 36, BED_RIGHT - BED_LEFT - 52, 114, 24)
    posts = at(384, 0, both(solid(box(-382, FOOT_TOP - 6, 34, 196, 12), tone(BED_WOOD, -.04), 5, 3.2),
                            ball(-365, FOOT_TOP - 18, 17, BED_WOOD)))
    hearts = group(at(x, FOOT_TOP + 93, solid(heart(15), colour, 3, 2.4))
                   for x, colour in ((150, PINK), (618, BLUE)))
    return group(legs, solid(board, BED_WOOD, 10, 3.6),
                 solid(panel, tone(BED_WOOD, .35), -5, 2.4, outline=edge(BED_WOOD)), hearts,
                 at(384, FOOT_TOP + 90, solid(star(34), SUN, 5, 3)), posts)


# Night

def dark_screen():
    """The lamp is off: the room in the blue of the night, lighter in the moonbeam from the window."""
    beam = 'M330 40H460L640 1024H130Z'
    return (flat(box(0, 0, WIDTH, HEIGHT), '#161a4a', .62)
            + clipped(beam, gradient(box(0, 0, WIDTH, HEIGHT), ('#b9c4ff', .16), ('#b9c4ff', 0))))


# Things to touch

def lamp():
    """A toadstool night light, standing on the middle of its foot."""
    spots = group(flat(oval(x, y, r, r * .85), WHITE) for x, y, r in ((-28, -96, 9), (2, -116, 10), (30, -94, 10)))
    cap = 'M-58-82C-58-146 58-146 58-82Q58-72 46-72H-46Q-58-72-58-82Z'
    stem = solid('M-22-74Q-26-30-34-6Q-34 0-26 0H26Q34 0 34-6Q26-30 22-74Z', room.IVORY, 5, 2.8)
    window = solid(slab(20, 24, 10, 0, -36), room.LAMPLIGHT, 2, 2.4, outline=edge(ORANGE))
    return shadow(0, 0, 46) + stem + window + solid(cap, CORAL, 7, 3, spots + gloss('M-44-96q8-26 36-34', 4))


def lamp_light():
    return glow(0, 0, 165, 155, room.LAMPLIGHT, .34)


def music_box(open_lid):
    """A painted wooden box with a winding key; opened, a little star turns on its mirror."""
    body = box(-70, -16, 140, 70, 14)
    trim = (stroke('M-70 2H70', SUN, 6) + flat(heart(13, 0, 30), WHITE, .9)
            + group(flat(star(6, x=x, y=30), WHITE, .8) for x in (-40, 40)))
    feet = group(ball(x, 56, 7, SUN, 2.2) for x in (-52, 52))
    key = tube('M70 20H86', STEEL, 6, 2) + solid('M86 8Q98 8 98 20T86 32Z', SUN, 3, 2.4)
    if open_lid:
        lid = solid('M-70-16L-62-86Q-60-94-50-94H50Q60-94 62-86L70-16Z', LILAC, 5, 3,
                    solid('M-52-26L-46-80H46L52-26Z', WATER, -3, 2.4, outline=edge(LILAC)))
        dancer = stroke('M0-16V-40', SUN, 4) + at(0, -54, solid(star(20), SUN, 4, 2.6))
        inside = flat(box(-62, -24, 124, 12, 5), tone(PINK, .4))
        sparkles = twinkle(-30, -64, 8) + twinkle(32, -40, 6)
        return lid + inside + dancer + sparkles + feet + solid(body, PINK, 6, 3.2, trim) + key
    lid = solid(box(-76, -34, 152, 24, 10), LILAC, 4, 3, stroke('M-60-22H60', WHITE, 3, .6))
    return feet + solid(body, PINK, 6, 3.2, trim) + lid + key


def bed_toy(art):
    """A toy lying on the pillows between the twins."""
    return fit(art(), TOY_SIZE[0] - 6, TOY_SIZE[1] - 6)


NOTES = (
    lambda c: solid(oval(-8, 22, 13, 10), c, 3, 2.6) + tube('M4 20V-30Q16-22 22-10', c, 5, 2),
    lambda c: solid(oval(-16, 24, 11, 9), c, 3, 2.6) + solid(oval(16, 18, 11, 9), c, 3, 2.6)
    + tube('M-6 22V-24L26-32V16', c, 5, 2),
    lambda c: solid(oval(-6, 22, 13, 10), c, 3, 2.6) + tube('M6 20V-30', c, 5, 2),
    lambda c: solid(heart(16, -6, 22), c, 3, 2.6) + tube('M8 18V-30Q20-24 24-12M8-14Q20-8 24 4', c, 5, 2),
    lambda c: solid(oval(-8, 22, 13, 10), c, 3, 2.6) + tube('M4 20V-30Q18-26 22-14M4-16Q18-12 22 0', c, 5, 2),
    lambda c: solid(star(16, x=-4, y=18), c, 3, 2.6) + tube('M10 14V-30Q22-22 24-10', c, 5, 2),
)
NOTE_COLOURS = (PINK, BLUE, SUN, MINT, LILAC, CORAL)


def assets():
    layers = (('Sleep_bg', (WIDTH / 2, HEIGHT / 2), (WIDTH, HEIGHT), bedroom),
              ('Sleep_bed', BED, (WIDTH, 720), bed),
              ('Sleep_bedfront', BED_FRONT, (WIDTH, 2 * (BED_FRONT[1] - 40)), footboard),
              ('Sleep_dark_screen', (WIDTH / 2, HEIGHT / 2), (WIDTH, HEIGHT), dark_screen))
    for name, centre, size, art in layers:
        yield cutout(name, centre, size, art())
    yield Picture('Sleep_lamp', LAMP_SIZE, at(0, LAMP_SIZE[1] / 2 - 4, lamp()))
    yield Picture('Sleep_lamp_light', (340, 320), at(0, -24, lamp_light()))
    yield Picture('Sleep_musical_box_close', BOX_SIZE, at(-10, 12, music_box(False), scale=.8))
    yield Picture('Sleep_musical_box_open', BOX_SIZE, at(-10, 12, music_box(True), scale=.8))
    yield Picture('Sleep_blanket', BLANKET_SIZE, blanket())
    for k, (toy, colour) in enumerate(zip(BED_TOYS, NOTE_COLOURS), 1):
        yield Picture(f'Sleep_Toy_{k}', TOY_SIZE, lambda toy=toy: bed_toy(toy))
        yield thumbnail(f'Sleep_Toy_Thumb{k}', THUMB_SIZE, toy(), margin=6, stands=True)
    for k, (note, colour) in enumerate(zip(NOTES, NOTE_COLOURS), 1):
        yield Picture(f'Sleep_Music_Node_{k}', NOTE_SIZE, at(0, 0, note(colour)))


def blanket():
    """A quilt with a turned-down sheet along its top; its foot tucks in behind the bed's front."""
    w, h = BLANKET_SIZE[0] - 16, BLANKET_SIZE[1] - 12
    body = f'M{-w / 2 + 8} {-h / 2 + 30}Q0 {-h / 2 + 20} {w / 2 - 8} {-h / 2 + 30}L{w / 2} {h / 2}H{-w / 2}Z'
    cuff = f'M{-w / 2 + 4} {-h / 2 + 8}Q0 {-h / 2 - 4} {w / 2 - 4} {-h / 2 + 8}L{w / 2 - 2} {-h / 2 + 56}' \
           f'Q0 {-h / 2 + 44} {-w / 2 + 2} {-h / 2 + 56}Z'
    patches = tiled(flat(star(10), WHITE, .85) + flat(heart(6, 34, 0), PINK, .8), 68, 56)
    return (solid(body, BLANKET, 10, 3.4, patches + stroke(f'M{-w / 2 + 30} {-h / 2 + 80}V{h / 2}M{w / 2 - 30} '
                                                           f'{-h / 2 + 80}V{h / 2}', tone(BLANKET, -.15), 3,
                                                           dash=(10, 8)))
            + solid(cuff, WHITE, 6, 3, dots(tone(BLUE, .3), 4, 22, .9), outline='#a7b4e6'))
