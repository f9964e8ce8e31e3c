"""The alphabet game: a felt board of letter tiles, and the popup that asks which picture goes with a letter."""
from art.kit.draw import *
from art.things import animals, food, nature, playthings, room, sea, storybook, toys, widgets
from art.words import ALPHABET

TILE, OBJECT, POPUP, QUESTION = (123, 137), (205, 200), (580, 812), (500, 130)
TILE_COLOURS = (CORAL, SUN, GREEN, BLUE, LILAC, PINK, ORANGE, TEAL)

# The scene's rows of tiles, as (x of the first, count), and the y of the top one.
ROWS, TOP_ROW = ((71.5, 6), (133, 5), (71.5, 6), (133, 5), (195.8, 4)), 839
# The scene's two columns of answers lie this far from the middle of the screen, so the popup is drawn around them.
POPUP_SHIFT = -16.5
# Where the scene puts the asked letter, from the question's left edge.
ASKED_LETTER_X = 365

DRAWINGS = {
    'apple': food.apple, 'ball': playthings.play_ball, 'cat': animals.cat, 'duck': animals.duck,
    'elephant': animals.elephant, 'fish': sea.fish, 'grapes': food.grapes, 'house': storybook.house,
    'ice cream': food.ice_cream, 'jellyfish': sea.jellyfish, 'kite': toys.kite, 'lion': animals.lion,
    'moon': nature.moon, 'nest': nature.nest, 'octopus': sea.octopus, 'pig': animals.pig, 'queen': storybook.queen,
    'rainbow': nature.rainbow, 'sun': nature.sun, 'turtle': sea.turtle, 'umbrella': storybook.umbrella,
    'violin': storybook.violin, 'whale': sea.whale, 'xylophone': playthings.xylophone, 'yo-yo': toys.yo_yo,
    'zebra': animals.zebra,
}


def fat_letter(letter, size, colour):
    """A plump white letter to stand on `colour`."""
    rim = lettering(letter, size, edge(colour), edge(colour), size * .065)
    return at(0, size * .04, rim) + rim + lettering(letter, size, WHITE, WHITE, size * .028)


def tile(letter, colour):
    """A wooden block, seen a little from below."""
    front = slab(112, 114, 24, y=-5)
    return (solid(slab(112, 124, 24), tone(colour, -.14), 0, outline=edge(colour))
            + solid(front, colour, 6, inside=stroke(slab(96, 98, 17, y=-5), WHITE, 2.2, .6, (7, 7)))
            + at(0, -15 if letter == 'Q' else -7, fat_letter(letter, 88, colour)))


def picture_card(word, colour):
    """The thing over its name, so that a child who cannot spell can still look for the letter."""
    return at(0, -2, widgets.card(196, 188, colour, radius=28), at(0, -15, fit(DRAWINGS[word](), 156, 130)),
              at(0, 68, lettering(word.capitalize(), 27, tone(colour, -.52))))


def tile_places():
    for row, (left, count) in enumerate(ROWS):
        for column in range(count):
            yield spot(left + column * (TILE[0] + 1.6), TOP_ROW - row * (TILE[1] - 3))


def felt_board():
    """It has a hollow under each tile, and stickers where the short rows leave room."""
    felt = '#fff6e2'
    hollows = (flat(slab(104, 108, 22, x, y), tone(felt, -.07)) for x, y in tile_places())
    stickers = ((36, 319, nature.butterfly, .3), (731, 319, nature.flower, .3), (36, 587, nature.ladybird, .3),
                (731, 587, nature.bee, .3), (72, 724, nature.smiling_star, .48), (696, 724, nature.bird, .48))
    frame = box(-30, 98, WIDTH + 60, 712, 10)
    return group(widgets.soft_shadow(frame, 8), solid(frame, WOOD, 6),
                 solid(box(-30, 113, WIDTH + 60, 680), felt, -5, 2.4, dots(SUN, 2.5, 30, .4), edge(WOOD)), hollows,
                 (at(x, y, sticker(thing(), border=9), scale=scale, turn=-8 if x < 384 else 8)
                  for x, y, thing, scale in stickers))


def playroom():
    floor_toys = ((92, 915, toys.teddy, 150), (250, 945, toys.stacking_rings, 110), (392, 940, toys.letter_blocks, 124),
                  (530, 950, toys.spinning_top, 100), (670, 915, toys.rocking_horse, 160))
    return group(room.wallpaper('#d3ecfb'), room.wainscot(780, 900), room.wood_floor(900),
                 at(384, 984, room.rug(520, 96, LILAC)), room.bunting((96, -4), (WIDTH, -4), 34, size=46), felt_board(),
                 (at(x, y, standing(toy(), size)) for x, y, toy, size in floor_toys))


def title():
    blocks = (at(x, y, tile(letter, colour), turn=turn)
              for letter, colour, x, y, turn in (('A', CORAL, -132, -34, -10), ('B', SUN, 0, -48, 2),
                                                 ('C', BLUE, 132, -34, 10)))
    return at(0, 18, widgets.board(600, 370), blocks, at(0, 70, lettering('Tap a letter', 50, tone(ROSE, -.15))),
              at(0, 120, lettering('and find its picture!', 36, tone(PURPLE, -.2))))


def popup():
    """The scene hangs the question on the picture's top edge."""
    width, height = POPUP[0] - 60, POPUP[1] - 16
    d = slab(width, height, 54)
    page = solid(slab(width - 46, height - 46, 36), CREAM, 0, 3, tiled(flat(star(8), LILAC, .2), 60, 50), edge(LILAC))
    return at(POPUP_SHIFT, 2, solid(d, LILAC, 8, 4), widgets.stitches(slab(width - 23, height - 23, 45), WHITE), page,
              (at(x, -312, solid(star(r), colour, 3, 2.2), turn=x / 4)
               for x, r, colour in ((-170, 11, PINK), (-85, 9, BLUE), (0, 11, SUN), (85, 9, MINT), (170, 11, PINK))))


def question():
    letter_x, ink = ASKED_LETTER_X - QUESTION[0] / 2, tone(ROSE, -.3)
    return (at(POPUP_SHIFT, 0, widgets.panel(446, 104, PINK, 44))
            + at(-66, 0, lettering('What starts with', 34, ink)) + at(letter_x + 49, 0, lettering('?', 52, ink)))


def verdict(mark, colour):
    """A big tick or cross to flash over an answer."""
    return stroke(mark, WHITE, 46) + tube(mark, colour, 27, 3.5)


def assets():
    yield backdrop('alphabet_bg', playroom())
    yield Picture('ABCD_Text_panel2', (640, 470), title)
    yield Picture('ABCD_Popup', POPUP, popup)
    yield Picture('ABCD_Text_panel1', QUESTION, question)
    yield Picture('Right_Tap', (170, 170), verdict('M-52 4L-16 42L54-42', GREEN))
    yield Picture('wrong', (170, 170), verdict('M-44-44L44 44M44-44L-44 44', RED))
    for index, word in enumerate(ALPHABET):
        colour = TILE_COLOURS[index % len(TILE_COLOURS)]
        yield Picture(f'ABCD_Latter_{index + 1}', TILE, tile(word[0].upper(), colour))
        yield Picture(f'ABCD_Object_{index + 1}', OBJECT, lambda word=word, colour=colour: picture_card(word, colour))
