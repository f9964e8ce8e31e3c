"""The birth: the doors that close on it, and the ward where the mother holds her twins."""
from art.kit.draw import *
from art.things import animals, doctor, faces, ornaments, room, toys, widgets

DOOR_SIZE = 317, 880
DOORWAY = box(84, 240, 600, 900, 44)
SIGN = 387, 947


def _door(colour):
    """The left one. The doorway shows it from x = -142 and down to y = 352."""
    pane = solid(oval(6, -220, 88), '#fff3c4', -6, inside=glow(6, -220, 90, 90, WHITE, .9)
                 + at(6, -216, widgets.smiling_star(56)), outline=edge(colour))
    panel = solid(box(-106, 50, 224, 190, 26), tone(colour, .3), -4, 2.6, dots(WHITE, 4, 30), edge(colour))
    return (solid(box(-157, -438, 314, 876, 8), colour, 8) + solid(oval(6, -220, 106), CREAM, 6) + pane + panel
            + solid(heart(44, 6, 146), WHITE, 5, outline=edge(colour)) + solid(box(-157, 280, 314, 100), STEEL, 0)
            + gloss('M-110 304H-30M-12 304H8') + solid(slab(34, 130, 17, 120, -40), CREAM, 4)
            + tube('M120-82V2', SUN, 13))


def _sign(lit):
    """A lamp for each twin, and a heart between them."""
    def lamp(d, colour, face=''):
        halo = glow(0, 0, 62, 62, '#ffe6fb', 1) if lit else ''
        return halo + solid(d, colour if lit else '#e6e0f2', 4, inside=face)

    look = faces.face(0, 0, 15, *((faces.grin,) if lit else (faces.smile, faces.shut_eye)), scale=.66)
    return (at(-98, 2, lamp(star(38), SUN, look)) + at(98, 2, lamp(star(38), SUN, look))
            + at(0, 2, lamp(heart(34), ROSE, gloss('M-22-12q3-10 12-10', 4))))


def _corridor():
    x, y = spot(*SIGN)
    wall = group(room.wallpaper('#fdeccf', 'stars'), room.wainscot(720, HEIGHT + 20), stroke(DOORWAY, edge(CREAM), 58),
                 stroke(DOORWAY, CREAM, 52), stroke(DOORWAY, edge(CREAM), 6))
    housing = solid(slab(330, 112, 56), LILAC, 7) + solid(slab(304, 90, 45), '#8f7bd0', -4, 2)
    plaque = solid(oval(0, 0, 44), WHITE, 5, outline=edge(MINT)) + doctor.cross(50)
    return group(pierced(DOORWAY, wall), room.bunting((-10, 140), (WIDTH + 10, 140), 22, size=42),
                 at(x, y, housing, _sign(lit=False)), at(110, 72, plaque), at(660, 72, room.clock(44)))


def _ward():
    headboard = 'M-300 900V470C-300 380-170 380-120 340Q0 270 120 340C170 380 300 380 300 470V900Z'
    inlay = stroke('M-274 900V474C-274 404-160 402-108 362Q0 300 108 362C160 402 274 404 274 474V900',
                   WHITE, 3, .9, (10, 9))
    pillow = 'M-246 420Q0 386 246 420Q226 540 252 680H-252Q-226 540-246 420Z'
    bed = group(solid(headboard, WOOD, 9, inside=inlay), solid(box(-310, 600, 620, 400, 40), WHITE, 6),
                solid(pillow, '#fff6d8', 10, inside=tiled(flat(star(8), SUN, .7), 52)))
    balloons = ((64, 250, BLUE, -8), (150, 196, SUN, 6), (704, 230, PINK, 8), (622, 170, MINT, -6))
    return group(room.wallpaper('#e9defa', 'clouds'), room.wainscot(560, 860), room.wood_floor(860),
                 room.bunting((0, 70), (WIDTH, 20), 60), glow(384, 300, 330, 330, room.LAMPLIGHT, .8),
                 (at(x, y, room.balloon(colour, 260), turn=turn) for x, y, colour, turn in balloons), at(384, 0, bed))


def _bedclothes():
    """Drawn over the mother, from her waist down."""
    quilt = 'M-300 690Q0 640 300 690C340 760 366 880 376 1040H-376C-366 880-340 760-300 690Z'
    sheet = 'M-302 682Q0 630 302 682Q322 712 330 756Q0 706-330 756Q-322 712-302 682Z'
    seam = stroke('M-308 736Q0 688 308 736', PINK, 3, dash=(10, 8))
    footboard = 'M-350 1040V960C-200 960-140 916 0 916S200 960 350 960V1040Z'
    post = solid(box(332, 930, 40, 120, 8), WOOD, 5) + ball(352, 916, 26, SUN)
    presents = group(at(-226, 820, standing(toys.teddy(), 170)), at(232, 842, standing(ornaments.gift(), 124)),
                     at(116, 862, standing(animals.duck(), 88)))
    patchwork = checks(WHITE, 44, .22) + tiled(flat(heart(8), WHITE, .85), 88, 88, staggered=False)
    stars = group(at(34 * side, 974, widgets.smiling_star(32, colour), turn=10 * side)
                  for side, colour in ((-1, PINK), (1, BLUE)))
    return at(384, 0, solid(quilt, MINT, 10, inside=patchwork), solid(sheet, WHITE, 6, inside=seam), presents,
              solid(footboard, WOOD, 0), both(post), stars)


def assets():
    yield Picture('born_Door_Left', DOOR_SIZE, _door(PINK))
    yield Picture('born_Door_Right', DOOR_SIZE, mirrored(_door(BLUE)))
    yield backdrop('born_door_wall', _corridor())
    yield Picture('born_lights_on', (340, 140), _sign(lit=True))
    yield backdrop('born_bg_1', _ward())
    yield backdrop('born_bg_2', _bedclothes())
