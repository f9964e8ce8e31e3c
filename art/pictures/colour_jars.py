"""The colour jars: an art corner with a cabinet of three shelves, glass jars, their paint and the paint drop.

The game tints the paint and the drop, so those are drawn in white and greys: a tint keeps their light and shade.
"""
from art.kit.draw import *
from art.things import room

JAR, DROP = (120, 140), (74, 80)

# The scene's jars stand in three columns and rows; each shelf is this far above the feet of its row of jars.
JAR_COLUMNS, JAR_ROWS = (199.8, 384.8, 569.8), (823.99, 628.99, 433.99)
SHELF_ABOVE_FEET = 788.05 - (823.99 - JAR[1] / 2)

# The cabinet's inside, in the game's coordinates, and the far edge of the table in front of it.
INSIDE_LEFT, INSIDE_RIGHT, INSIDE_TOP, TABLE_EDGE = 116, 652, 918, 335

_JAR_BODY = ('M-40-55H40V-49Q40-41 50-35Q56-30 56-19V54Q56 68 41 68H-41Q-56 68-56 54V-19Q-56-30-50-35'
             'Q-40-41-40-49Z')
_DROP = 'M0-38C10-30 33-17 33 5A33 33 0 0 1-33 5C-33-17-10-30 0-38Z'
PAINT = '#e4e4e4'  # Tinted, the shade of the paint; its lit top is white.


# The jar, in three layers: the glass behind the paint, the paint, and the glass in front of it.

def jar_back():
    far_rim = stroke('M-38-54Q0-62 38-54', edge(WATER), 2.4, .8)
    return (shadow(0, 67, 52, 3) + flat(_JAR_BODY, WATER, .32)
            + clipped(_JAR_BODY, glow(14, 60, 60, 24, tone(WATER, -.3), .3)) + far_rim)


def paint(surface):
    """Paint up to `surface`, the height of its lit top."""
    top = oval(0, surface, 54, 7)
    swirl = stroke(f'M-30 {surface + 1}Q-6 {surface + 7} 22 {surface + 1}', '#efefef', 3)
    return clipped(_JAR_BODY, solid(box(-60, surface, 120, 80 - surface), PAINT, 12, 0), flat(top, WHITE),
                   stroke(top, '#c4c4c4', 1.6), swirl)


def jar_front():
    cord = tube('M-41-48Q0-42 41-48', room.CORD, 4, 1.2)
    bow = (solid(heart(9, -9, -45), ROSE, 2, 1.8) + solid(heart(9, 9, -45), ROSE, 2, 1.8)
           + ball(0, -45, 4.5, ROSE, 1.6) + tube('M-2-42l-7 14M2-42l6 14', ROSE, 3, 1))
    rim = glass(slab(92, 15, 7, 0, -61), WATER, .5, 2.6, gloss('M-34-64h22', 2.4))
    shine = gloss('M-45-22V36', 6) + gloss('M-45 46v6', 6) + stroke('M44-13V28', WHITE, 3, .55)
    return glass(_JAR_BODY, WATER, .1, 3, shine) + rim + cord + at(26, 0, bow) + twinkle(34, -26, 7)


# The drop, whose face and gloss survive its tint.

def drop():
    eyes = both(flat(oval(11, 4, 3.8, 5.2), '#4c4c4c') + flat(oval(12, 2.2, 1.5), WHITE))
    smile = stroke('M-8 15Q0 22 8 15', '#4c4c4c', 2.8)
    cheeks = both(flat(oval(20, 13, 5, 2.8), '#b8b8b8', .6))
    return solid(_DROP, '#dedede', 8, 3, eyes + smile + cheeks + gloss('M-21-6Q-20-17-10-26', 5)
                 + flat(oval(-23, 4, 2.4), WHITE))


def drop_shadow():
    """Drawn over the drop that rests on the doily, so the drop is cut out of it."""
    return pierced(_DROP, shadow(2, 38, 30, 6))


# The shelf and the room

def shelf():
    """A plank for a row of jars, with lace along its front; the jars' feet are `SHELF_ABOVE_FEET` above its centre."""
    top, width = SHELF_ABOVE_FEET, INSIDE_RIGHT - INSIDE_LEFT + 16
    lace = f'M{-width / 2} {top + 17}H{width / 2}v5' + 'a11.5 11.5 0 0 1-23 0' * round(width / 23) + 'Z'
    return (glow(0, top + 26, width * .5, 14, SHADE, .2) + solid(lace, WHITE, 0, 1.8, dots(PINK, 2, 14, .6))
            + solid(box(-width / 2, top, width, 19, 6), WOOD, 5, 2.8,
                    stroke(f'M{-width / 2 + 12} {top + 6}H{width / 2 - 12}', tone(WOOD, .45), 2.5)))


def cabinet():
    left, right = INSIDE_LEFT - 24, INSIDE_RIGHT + 24
    top, bottom = HEIGHT - INSIDE_TOP - 20, HEIGHT - TABLE_EDGE + 6
    body = box(left, top, right - left, bottom - top, 14)
    inside = box(INSIDE_LEFT, HEIGHT - INSIDE_TOP, INSIDE_RIGHT - INSIDE_LEFT, bottom - HEIGHT + INSIDE_TOP, 6)
    back = flat(inside, '#fff7ea') + clipped(inside, stripes('#fbe6cf', 10, 40, opacity=.7),
                                             gradient(box(0, HEIGHT - INSIDE_TOP, WIDTH, 60), (SHADE, .16), (SHADE, 0)))
    cornice = solid(box(left - 14, top - 26, right - left + 28, 32, 12), tone(PINK, .2), 5, 3)
    studs = group(solid(star(9, x=x, y=top - 10), SUN, 2, 2) for x in (200, 384.8, 569))
    return (glow(384, bottom - 10, 340, 30, SHADE, .25) + solid(body, tone(PINK, .5), 8, 3.2, outline=edge(PINK))
            + back + stroke(inside, edge(PINK), 3) + cornice + studs)


def paint_tube(colour):
    """Lying down, its cap to the right."""
    body = 'M-34-11H22L30-7V7L22 11H-34Q-38 0-34-11Z'
    return (solid(body, '#f4f6fb', 4, 2.4, flat(box(-20, -11, 30, 22), colour) + gloss('M-28-5H16', 2.4),
                  outline=edge(STEEL))
            + solid(box(30, -8, 14, 16, 3), colour, 3, 2.2) + flat(oval(-40, 1, 6, 4), colour))


def brush(colour, length=104):
    """Bristles up, its handle down to the origin."""
    return (solid(capsule((0, 0), (0, -length + 30), 5, 7), colour, 3, 2.4)
            + solid(slab(16, 16, 3, 0, -length + 26), STEEL, 2, 2.2)
            + solid(droplet(9, 0, -length + 7), WOOD, 2, 2.2, flat(box(-12, -length - 20, 24, 16), colour)))


def brush_cup():
    """Stands on the origin."""
    cup = 'M-26-70H26L22-4Q21 0 16 0H-16Q-21 0-22-4Z'
    brushes = (at(-12, -40, brush(ORANGE), turn=-14) + at(2, -40, brush(BLUE, 120), turn=3)
               + at(14, -40, brush(PINK, 96), turn=16))
    return (shadow(0, 0, 34) + brushes
            + solid(cup, MINT, 6, 3, stripes(WHITE, 6, 18, 90, .6)) + solid(oval(0, -70, 27, 6), tone(MINT, .3), 2, 2.4))


def palette():
    shape = 'M-62-6C-64-38-10-48 30-40C70-32 76 2 52 22C38 34 44 12 24 16C0 22 10 42-22 42C-52 42-60 22-62-6Z'
    dabs = group(solid(oval(x, y, 10, 8), colour, 2, 1.8)
                 for x, y, colour in ((-40, -10, RED), (-14, -28, SUN), (18, -26, GREEN), (44, -12, BLUE),
                                      (-34, 18, PINK)))
    return lifted(pierced(oval(30, 6, 9, 7), solid(shape, WOOD, 6, 3)), dabs, height=4)


def wall_pictures():
    rainbow = at(46, 300, room.framed_picture('rainbow', 66, 84, PINK))
    star = at(722, 40, room.hanging_star(130, 20, SUN))
    sun = at(46, 520, room.framed_picture('sun', 62, 76, SUN))
    return rainbow + sun + star


def art_corner():
    table_top = box(-10, HEIGHT - TABLE_EDGE, WIDTH + 20, TABLE_EDGE + 10)
    grain = stroke('M40 760h140M420 742h120M300 860h180M560 990h150M20 930h90M640 800h110', tone(WOOD, -.08), 2.4, .7)
    table = (gradient(table_top, tone(WOOD, .2), tone(WOOD, .5)) + grain + stroke(table_top, edge(WOOD), 3)
             + gradient(box(-10, HEIGHT - TABLE_EDGE, WIDTH + 20, 18), (SHADE, .22), (SHADE, 0)))
    props = (at(*spot(724, 300), brush_cup()) + at(*spot(58, 218), paint_tube(RED), turn=-18)
             + at(*spot(64, 146), paint_tube(BLUE), turn=12) + at(*spot(606, 64), palette(), turn=-6))
    return group(room.wallpaper('#e5f3fb', 'dots'), wall_pictures(), table, cabinet(), props,
                 room.bunting((100, -6), (WIDTH + 4, -6), 26, size=34))


def assets():
    yield backdrop('color_bg', art_corner())
    yield Picture('Cplor_self', (INSIDE_RIGHT - INSIDE_LEFT + 24, 160), shelf())
    yield Picture('Color_jar_back', JAR, jar_back())
    yield Picture('Color_jar_front', JAR, jar_front())
    yield Picture('Jar_color_half', JAR, paint(34))
    yield Picture('Jar_color_full', JAR, paint(-24))
    yield Picture('Color_Drop', DROP, drop())
    yield Picture('Color_Drop_Shadow', (100, 100), drop_shadow())
