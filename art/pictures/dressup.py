"""Dress-up: a dressing room with a clothes rail, the category buttons and the thumbnails of every item."""
from art.kit.draw import *
from art.things import hats, outfits, room, wardrobe, widgets

FLOOR_TOP = 700  # In the backdrop, y down.
BABY_X = 379
ITEM_CARD, ITEM_SIZE = (112, 98), (120, 106)
BUTTON_SIZE = (100, 100)


# The room

def hanger(outfit, x, y, turn=0):
    """A coat hanger on the rail at (x, y) with a little outfit on it."""
    hook = tube('M0 0C-10 0-10-14 0-14S10-4 2 6V14', STEEL, 3, 1.8)
    bar = tube('M-34 34L0 14L34 34', WOOD, 5, 2)
    return at(x, y, hook, at(0, 76, fit(outfit, 88, 96)), bar, turn=turn)


def clothes_rail():
    """Between the side panels and above the baby's cap, the whole wardrobe waits on hangers."""
    clothes = ((outfits.BOYS[0], 206, 3), (outfits.GIRLS[0], 288, -2), (outfits.BOYS[2], 372, 2),
               (outfits.GIRLS[3], 456, -3), (outfits.BOYS[4], 540, 1))
    uprights = both(at(BABY_X, 0, solid(box(224, 150, 14, 210, 6), SUN, 3, 2.6)))
    return (uprights + tube('M152 158H606', SUN, 10, 2.8) + both(at(BABY_X, 0, ball(231, 156, 12, CORAL)))
            + group(hanger(art(), x, 160, turn) for art, x, turn in clothes))


def shoe_shelf():
    """Below the right-hand panel: shoes in pairs on a low shelf."""
    board = solid(box(626, 880, 150, 18, 6), WOOD, 3, 2.6)
    pairs = group(at(x, 870, fit(wardrobe.shoes(n), 62, 34)) for x, n in ((660, 1), (722, 3)))
    return board + pairs + solid(box(636, 898, 12, 110, 4), tone(WOOD, -.1), 2, 2.4)


def hatbox():
    """Below the left-hand panel: a striped hatbox with a hat on top."""
    box_art = solid(box(-56, -70, 112, 70, 10), PINK, 6, 2.8, stripes(WHITE, 10, 28, 90, .45))
    lid = solid(slab(124, 20, 8, 0, -72), ROSE, 3, 2.6)
    return at(64, 1000, shadow(0, 0, 70), box_art, lid, at(0, -108, fit(hats.GIRLS[1](), 96, 60)))


def dressing_room():
    wall = room.wallpaper('#f6e3f3', 'hearts', FLOOR_TOP)
    return group(wall, room.wainscot(500, FLOOR_TOP, room.IVORY), room.wood_floor(FLOOR_TOP),
                 room.bunting((150, -6), (620, -6), 30, size=40), clothes_rail(),
                 at(BABY_X, 880, room.rug(420, 120, LILAC)), hatbox(), shoe_shelf())


# Buttons and thumbnails

def category_icons():
    """Dress, cap, goggles, shoes and sticker; tilted, the goggles and the shoe fill their button better."""
    return (outfits.BOYS[0](), hats.BOYS[1](), at(0, 0, wardrobe.goggles(1), turn=-24),
            at(0, 0, wardrobe.shoe(1), turn=-12), wardrobe.dress_sticker(1))


def item(name, art, colour):
    return Picture(name, ITEM_SIZE, lambda: at(0, -1, widgets.card(*ITEM_CARD, colour), fit(art, 92, 80)))


def items():
    for n in range(1, 6):
        yield item(f'boy_dress_thumb_0{n}', wardrobe.outfit(False, n), BLUE)
        yield item(f'girl_dress_thumb_{n}', wardrobe.outfit(True, n), PINK)
        yield item(f'boy_cap_thumb_0{n}', wardrobe.cap(False, n), BLUE)
        yield item(f'girl_cap_thumb_0{n}', wardrobe.cap(True, n), PINK)
        yield item(f'goggle_thumb_0{n}', wardrobe.goggles(n), MINT)
        yield item(f'shoes_thumb_0{n}', wardrobe.shoes(n), SUN)
        yield item(f'sticker_thumb_0{n}', wardrobe.dress_sticker(n), LILAC)


def assets():
    yield backdrop('baby_dressup_bg', dressing_room())
    yield Picture('Dress_btn1', BUTTON_SIZE, at(0, -1, widgets.card(94, 92, LILAC)))
    yield Picture('Dress_btn2', BUTTON_SIZE, at(0, -1, widgets.card(94, 92, selected=True)))
    for k, icon in enumerate(category_icons(), 1):
        yield thumbnail(f'Dressup_Main_thumb_{k}', (70, 70), icon)
        yield thumbnail(f'Dressup_Main_thumb_Press{k}', (80, 80), icon)
    yield from items()
