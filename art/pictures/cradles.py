"""The cradles, the workshop where they are built and the studio where they are decorated."""
from art.kit.draw import *
from art.things import animals, cradle, nature, ornaments, room, toys, vehicles, widgets
from art.things.cradle import FABRICS, FOOT_Y, PAINTS, POST_X

CRADLE_SIZE = (444, 372)
WORKSHOP_SCALE = 211 / POST_X  # Puts the posts on their snap spots.
STICKERS = (nature.smiling_star, nature.moon, nature.rainbow, nature.butterfly, nature.flower, toys.teddy, animals.duck,
            ornaments.bow, vehicles.sailing_boat, animals.elephant)


# The cradle's three layers

def body(paint):
    return cradle.stretcher(paint)


def seat(fabric):
    return cradle.skirt(fabric) + cradle.bedding(fabric)


def front(paint):
    """All of the frame that outlines the cradle: it stands alone in the room until the cradle is built."""
    return cradle.headboard(paint) + cradle.side(paint) + cradle.posts(paint)


def floor_shadow():
    return glow(0, FOOT_Y - 4, 236, 26, SHADE, .22) + both(shadow(POST_X, FOOT_Y - 2, 44, 11))


# The workshop

def hammer():
    """Hanging head up, about 70 x 130."""
    head = 'M-34-14H8Q30-14 38 12Q24 0 12 4V14H-34Z'
    return (tube('M-6 0V104', WOOD, 13) + solid(slab(22, 50, 10, -6, 88), CORAL, 4, 2.6)
            + solid(head, STEEL, 4, 2.8, gloss('M-18-7H8', 3)) + solid(slab(14, 36, 5, -34), STEEL, 3, 2.8))


def screwdriver():
    blade = solid('M-4 40H4V92L7 100 4 114H-4L-7 100-4 92Z', STEEL, 2, 2.4)
    return blade + solid(capsule((0, 0), (0, 40), 15, 12), SUN, 5, 2.8, stroke('M-5 4V36M5 4V36', ORANGE, 2.6))


def spanner():
    jaw = 'M-8-18V2H8V-18C32-10 28 20 9 26V102a9 11 0 0 1-18 0V26C-28 20-32-10-8-18Z'
    return solid(jaw, BLUE, 4, 2.8, gloss('M-3 36V80', 3)) + solid(oval(0, 100, 3.5), CREAM, 0, 1.8)


def saw():
    teeth = 'M-22 26H22L8 122H-14' + 'l-7-7 6-5' * 8 + 'Z'
    return (solid(teeth, STEEL, 3, 2.4, gloss('M8 46L2 96', 3))
            + solid(slab(54, 50, 16, 0, 8), MINT, 5, 2.8) + solid(slab(28, 14, 7, 0, 2), CREAM, -2, 2.2))


def tool_board():
    pegs = tiled(flat(oval(0, 0, 2.6), '#d9b48a'), 26, staggered=False)
    tools = (at(x, -46, lifted(tool(), height=3))
             for x, tool in ((-120, hammer), (-40, screwdriver), (32, spanner), (116, saw)))
    return group(flat(slab(380, 176, 20, 4, 7), SHADE, .14), solid(slab(380, 176, 20), WOOD, 5),
                 solid(slab(358, 154, 12), room.IVORY, -3, 2.2, pegs), tools)


def workshop():
    return group(room.wallpaper('#d5ecfb', 'stripes'), room.wood_floor(640), at(384, 176, tool_board()),
                 at(92, 236, room.clock(46)), at(676, 226, room.framed_picture('stars', 100, 110, MINT)),
                 at(70, 664, room.plant(160, CORAL)), at(706, 612, standing(toys.teddy(), 100, 116)),
                 at(384, 512, floor_shadow(), scale=WORKSHOP_SCALE),
                 at(378, 792, widgets.panel(680, 166, TEAL, 40, flat(slab(680, 166), tone(TEAL, .5)))))


def outline():
    """Where the parts go: a ghost of the cradle."""
    ghost = cradle.cradle()
    return at(0, 0, faded(.9, silhouette(WHITE, ghost, grow=7)), silhouette('#a9b6e6', ghost), faded(.2, ghost),
              scale=WORKSHOP_SCALE)


def parts():
    """Each part: its drawing within the cradle, its snap spot and the size of its picture."""
    return ((at(-POST_X, 0, cradle.post()), (173, 512), (70, 400)),
            (at(POST_X, 0, cradle.post()), (595, 512), (70, 400)),
            (cradle.undercarriage(), (385, 441), (420, 190)),
            (cradle.basket(), (385, 551), (430, 310)))


def part_thumbnails():
    """Each part on the tray, with the width of its picture. A post is drawn stouter, to be worth picking up."""
    stout_post = at(0, 0, cradle.post(), scale=(1.45, 1))
    return (stout_post, 84), (stout_post, 84), (cradle.stretcher() + cradle.skirt(), 176), (cradle.basket(), 204)


# The studio

def paint_pot(colour=PINK):
    """About 80 square, brimming over."""
    drips = 'M-36-26H36V-14q-5 8-10 0q-3 26-10 22q-5-2-5-18q-8 10-16-2q-4 14-10 12q-4-2-5-12q-9 6-16-2Z'
    tin = 'M-36-26V28C-36 44 36 44 36 28V-26Z'
    label = flat('M-40 2Q0 16 40 2V22Q0 38-40 22Z', colour) + flat(heart(7, 0, 20), WHITE)
    return (solid(tin, '#eef2fa', 6, 2.8, label + solid(drips, colour, 2, 2), edge(STEEL))
            + solid(oval(0, -26, 38, 13), STEEL, 0, 2.6) + solid(oval(0, -26, 32, 9), colour, -3, 2)
            + gloss('M-20-27q8-4 16-4', 2.6))


def paint_brush(colour=PINK):
    """Bristles down, their tip on the origin."""
    bristles = solid('M-11-30H11Q16-8 12 0H-12Q-16-8-11-30Z', room.IVORY, 2, 2.2, flat(box(-20, -14, 40, 20), colour))
    return (solid(capsule((0, -74), (0, -40), 7, 5), CORAL, 3, 2.4) + bristles
            + solid(slab(26, 13, 3, 0, -35), STEEL, 2, 2.2))


def paint_choice(colour=PINK):
    return at(-12, 0, paint_pot(colour)) + at(34, 36, paint_brush(colour), turn=16, scale=.92)


def quilt(fabric=FABRICS[2]):
    """A frilled cushion of the cloth."""
    colour, pattern = fabric
    d = 'M-48-30Q0-38 48-30Q54 0 48 30Q0 38-48 30Q-54 0-48-30Z'
    frill = group(oval(x, y, 9) for x in range(-48, 49, 16) for y in (-32, 32))
    frill += group(oval(x, y, 9) for x in (-51, 51) for y in (-16, 0, 16))
    return stroke(frill, edge(WHITE), 4.6) + flat(frill, WHITE) + solid(d, colour, 6, 2.6, pattern)


def none_sign():
    return tube('M-21 21L21-21', CORAL, 8, 2.2) + tube(oval(0, 0, 30), CORAL, 8, 2.2)


def studio():
    """With the panels that the game's list and category buttons lie on."""
    pots = (at(x, -31, paint_pot(paint), scale=.78) for x, paint in zip((-102, -34, 34, 102), (BLUE, SUN, PINK, MINT)))
    return group(room.wallpaper('#fde3ee', 'dots'), glow(444, 480, 300, 250, WHITE, .8), room.wood_floor(610),
                 room.bunting((110, -2), (768, -2), 50), at(444, 246, room.shelf(300), pots),
                 at(444, 675, room.rug(524, 104, LILAC)), at(444, 512, floor_shadow()), at(714, 632, room.vase(126)),
                 at(90, 436, widgets.panel(166, 606, BLUE, 32)), at(445, 809, widgets.panel(592, 142, PINK, 40)),
                 at(86, 924, standing(toys.letter_blocks(), 116, 120)),
                 at(640, 952, standing(vehicles.train(), 130, 100)))


def _words(text, size, colour):
    lines = text.split('\n')
    return group(at(0, (k - (len(lines) - 1) / 2) * size * .95, lettering(line, size, WHITE, edge(colour), 3.2))
                 for k, line in enumerate(lines))


def text_stickers():
    """Words on ten different labels, each about 140 x 75."""
    def label(d, colour, text, size, *trimmings, y=0):
        return solid(d, colour, 5, 2.8) + group(*trimmings) + at(0, y, _words(text, size, colour))

    speech = 'M-44-30H44a24 24 0 0 1 0 52H-20L-44 38-38 22H-44a24 24 0 0 1 0-52Z'
    tag = polygon([(-72, 0), (-48, -28), (68, -28), (68, 28), (-48, 28)], 8)
    wrapper = both(solid(polygon([(44, 0), (76, -22), (70, 0), (76, 22)], 4), SUN, 3, 2.6))
    little_crown = at(0, -27, ornaments.crown(), scale=.26)
    return (
        at(0, 0, widgets.ribbon(130, BLUE, 58), scale=(.72, .9)) + at(0, -4, _words('Baby', 33, BLUE)),
        at(0, 0, solid(heart(42), ROSE, 5, 2.8), scale=(1.4, 1)) + at(0, -5, _words('Love', 34, ROSE)),
        label(speech, GREEN, 'Hello!', 36, y=-4),
        label(scallop(62, 31, 11), LILAC, 'Sweet\ndreams', 24),
        label(slab(134, 62, 31), NAVY, 'Little\nstar', 26, both(solid(star(12, x=48, y=2), SUN, 2, 1.8))),
        label(slab(134, 46, 14, 0, 12), TEAL, 'Prince', 33, little_crown, y=12),
        label(oval(0, 10, 72, 27), PINK, 'Princess', 29, at(0, -24, ornaments.bow(), scale=.28), y=12),
        wrapper + label(oval(0, 0, 52, 31), CORAL, 'Cute', 34),
        label(tag, ORANGE, 'Hugs', 36, solid(oval(-56, 0, 4), CREAM, 0, 1.8)),
        label(slab(124, 58, 20, 8), PURPLE, 'Zzz', 38, at(-50, 0, nature.moon(), scale=.42)),
    )


def category_icons():
    """Paint, cloth, pictures, words, and starting again."""
    pictures = (at(26, 22, solid(heart(52), ROSE, 6, 5), turn=14)
                + at(-22, -14, nature.smiling_star(), scale=.8, turn=-10))
    letters = group(at(x, y, lettering(letter, 46, colour, edge(colour), 3), turn=turn) for letter, colour, x, y, turn
                    in (('A', CORAL, -26, 6, -10), ('B', SUN, 2, -8, 0), ('C', BLUE, 28, 8, 10)))
    return paint_choice(), at(0, 0, quilt(), turn=-10), pictures, letters, widgets.button(ORANGE, 'again')


def list_item(name, art):
    return Picture(name, (132, 100), lambda: at(0, -1, widgets.card(124, 92, LILAC), fit(art, 98, 70)))


def sticker_picture(name, size, art):
    return Picture(name, size, lambda: sticker(fit(art, size[0] - 15, size[1] - 15), border=4))


def assets():
    for k, (paint, fabric) in enumerate(zip(PAINTS, FABRICS), 1):
        yield Picture(f'Main_Cradle_{k}', CRADLE_SIZE, body(paint))
        yield Picture(f'Main_Cradle_Sit_{k}', CRADLE_SIZE, seat(fabric))
        yield Picture(f'Main_Cradle_front_{k}', CRADLE_SIZE, front(paint))
    yield Picture('Shadow', (480, 400), floor_shadow())

    yield backdrop('Cardle_ShadowPopup', workshop())
    yield Picture('Cardle_Shadow', (510, 420), outline())
    for k, (art, snap_spot, size) in enumerate(parts(), 1):
        yield cutout(f'Cradle_Part_Use{k}', snap_spot, size, at(384, 512, art, scale=WORKSHOP_SCALE))
    for k, (art, width) in enumerate(part_thumbnails(), 1):
        yield Picture(f'Cradle_Part_Thumb_{k}', (width, 170), at(0, 12, lifted(fit(art, width - 14, 122), height=3)))

    yield backdrop('Car_Popup2', studio())
    yield widgets.button_picture('done_button', 94, GREEN, 'tick')
    for k, icon in enumerate(category_icons(), 1):
        yield thumbnail(f'Cradel_Main_Icon_{k}', (70, 70), icon)
        yield sticker_picture(f'Cradel_Main_Icon_sel_{k}', (86, 86), icon)
    yield list_item('Cradel_non', none_sign())
    for k in range(1, 6):
        yield list_item(f'Cradle_Color_thumb_{k}', paint_choice(PAINTS[k]))
        yield list_item(f'Cradle_Mid_Thumb_{k}', quilt(FABRICS[k]))
    for k, (picture, words) in enumerate(zip(STICKERS, text_stickers()), 1):
        yield sticker_picture(f'Cradle_Stiker_{k}', (112, 103), picture())
        yield sticker_picture(f'Cradle_Stiker_Txt{k}', (140, 80), words)
