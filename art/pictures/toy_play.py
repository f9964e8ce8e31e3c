"""The playroom where the twins sit behind the toy table, its four toys and the wishes that show them."""
from art.kit.draw import *
from art.things import room, toys
from art.things.playthings import drum, play_ball, rattle, xylophone

FLOOR = 566  # Where the wall meets the floor, in the backdrop; the table hides all below 674.
TOYS = (lambda: drum(), lambda: at(0, 0, rattle(), turn=-16), lambda: xylophone(), play_ball)
THUMB_SIZES = ((146, 130), (104, 146), (196, 126), (116, 116))
WISH_TURNS = (0, -44, 0, 0)  # The rattle lies down in the bubble, so that it is as large as the others.


def toy_shelf():
    """High on the wall, out of the twins' reach: a rocking horse and a bunny keep watch."""
    return room.shelf(190) + at(-44, -2, toys.rocking_horse(), scale=.5) + at(50, -42, toys.bunny(), scale=.5)


def toy_chest(colour=BLUE):
    """A chest for the toys, the lid up against the wall, and a teddy sitting on its rim."""
    lid = solid(box(-78, -214, 156, 96, 14), tone(colour, .25), 5, 2.8, stars_of(WHITE))
    chest = solid(box(-84, -128, 168, 128, 14), colour, 8, inside=stars_of(WHITE) + gloss('M-66-104h40', 4))
    rim = solid(box(-90, -136, 180, 20, 9), SUN, 4, 2.6)
    return shadow(0, 0, 100, 14) + lid + chest + rim + at(6, -176, toys.teddy(), scale=.62)


def stars_of(colour):
    return tiled(flat(star(8), colour, .75), 44, 40)


def playroom():
    wall = group(room.wallpaper('#e4f1fc', 'clouds', FLOOR), room.wainscot(FLOOR - 150, FLOOR, '#fde6ef', 5))
    floor = group(room.wood_floor(FLOOR), at(384, 630, room.rug(760, 150, LILAC)))
    on_wall = (at(384, 128, room.window(236, 140)), at(384, 128, room.curtains(236, 140, PINK)),
               at(100, 190, toy_shelf()), at(698, 112, room.framed_picture('rainbow', 96, 84, CORAL)))
    standing = (at(58, 616, room.bookcase(150, 2)), at(708, 620, toy_chest()))
    hanging = (room.bunting((-10, -2), (WIDTH + 10, -2), 26, size=38),)
    return group(wall, floor, *on_wall, *standing, *hanging)


def assets():
    yield backdrop('Toy_Play_bg', playroom())
    for n, (toy, size, turn) in enumerate(zip(TOYS, THUMB_SIZES, WISH_TURNS), 1):
        yield thumbnail(f'Toy_Play_Thumb_{n}', size, toy(), stands=True)
        yield thumbnail(f'Toy_Play_popup{n}', (118, 98), at(0, 0, toy(), turn=turn))
