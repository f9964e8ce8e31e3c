"""What stands on a dressing table. Each thing has its origin in the middle of its foot."""
from art.kit.draw import *
from art.things.jewellery import GOLD


def lipstick(colour=RED):
    return group(solid('M-17-92V-132Q-16-142-6-148L10-158Q17-160 17-150V-92Z', colour, 5,
                       inside=gloss('M-9-104v-26', 4)),
                 solid(box(-22, -98, 44, 42, 4), GOLD, 5, inside=gloss('M-13-90v22', 4)),
                 solid(box(-28, -62, 56, 62, 8), PURPLE, 6, inside=flat(heart(12, 0, -30), WHITE, .9)))


def mascara():
    """The open tube, with its wand beside it."""
    bristles = ''.join(f'M{-w} {y}H{w}' for y, w in zip(range(-158, -108, 7), (4, 7, 9, 11, 11, 11, 10, 8)))
    wand = group(stroke('M0-160V-50', SLATE, 5), stroke(bristles, INK, 3.6), solid(box(-12, -58, 24, 58, 9), GOLD, 4))
    bottle = solid(box(-9, -112, 18, 20, 3), GOLD, 3) + solid(box(-16, -98, 32, 98, 12), ROSE, 5,
                                                              inside=dots(r=2.6, step=15) + gloss('M-8-84v30', 3.5))
    return at(-20, 0, bottle) + at(18, 0, wand, turn=4)


def liner_pen():
    return group(solid('M-6-122Q-7-142 0-160Q7-142 6-122Z', INK, 2, 2), solid(box(-9, -124, 18, 26, 4), STEEL, 3),
                 solid(box(-13, -102, 26, 102, 10), NAVY, 4, inside=stripes(WHITE, 4, 18, 60) + gloss('M-6-90v30', 3)))


def brow_pencil():
    point = solid('M-13-120L0-160L13-120Z', WOOD, 3, 2.6, flat(box(-12, -162, 24, 21), HAIR))
    return group(point, solid(box(-13, -122, 26, 108, 3), BROWN, 4, inside=stroke('M-4-120V-16M5-120V-16', HAIR, 1.6)),
                 solid(box(-14, -24, 28, 24, 7), GOLD, 3))


def powder_brush():
    tuft = solid('M-11-88C-44-124-34-158 0-158C34-158 44-124 11-88Z', '#ffe9dc', 5, inside=glow(
        0, -158, 46, 34, ROSE, .8) + stroke('M-6-94l-12-36M0-94v-42M6-94l12-36', '#d9a890', 2))
    return group(tuft, solid(capsule((0, -70), (0, -7), 11, 7), TEAL, 4), solid(box(-13, -94, 26, 28, 4), GOLD, 3))


def _mirror_glass(d):
    return solid(d, WATER, -4, 2.4, stroke('M-50-84L0-160M-26-76L26-156', WHITE, 9, .7))


def shadow_palette():
    colours = (ROSE, SUN, GREEN, BLUE, PURPLE, ORANGE)
    pans = (solid(oval((k % 3 - 1) * (44 + k // 3 * 5), -59 + k // 3 * 29, 19, 12), colour, 3, 2.2)
            for k, colour in enumerate(colours))
    return group(solid(box(-70, -160, 140, 84, 14), LILAC), _mirror_glass(box(-58, -149, 116, 62, 8)),
                 solid(box(-84, -26, 168, 26, 10), PURPLE, 4),
                 solid(polygon([(-70, -78), (70, -78), (86, -11), (-86, -11)], 12), tone(LILAC, .5), 3), pans)


def blush_compact():
    return group(solid(oval(0, -108, 56, 52), PINK), _mirror_glass(oval(0, -108, 44, 40)),
                 solid('M-64-38V-26C-60 8 60 8 64-26V-38Z', ROSE, 4), solid(oval(0, -39, 64, 27), tone(PINK, .4), 3),
                 solid(oval(0, -40, 49, 18), '#ff7f9e', 3, 2.2,
                       at(0, -40, flat(heart(18), WHITE, .5), scale=(1.2, .6))))


def comb():
    teeth = ''.join(f'M0 {y}h-25' for y in range(-140, -62, 12))
    return tube(teeth, SUN, 4, 2) + solid('M-8-148H4Q14-146 14-130V-14Q14 0 2 0T-10-14Q-2-44-8-62Z', SUN, 4)


def perfume(colour=PINK):
    bulb = stroke('M6-72Q26-78 32-62', edge(GOLD), 3) + ball(35, -52, 12, LILAC, 2.4)
    return group(bulb, solid(box(-9, -78, 18, 22, 4), GOLD, 3, 2.4),
                 solid(heart(34, 0, -31), colour, 6, 2.6, gloss('M-24-40q2-10 10-11', 4)),
                 solid(box(-17, -7, 34, 7, 3), GOLD, 2, 2.2))


def nail_polish(colour=RED):
    return (solid(polygon([(-6, -66), (6, -66), (9, -32), (-9, -32)], 4), CREAM, 3, 2.4)
            + solid('M-10-34H10C24-26 24-6 16 0H-16C-24-6-24-26-10-34Z', colour, 4, 2.4, gloss('M-12-12q-1-8 4-13', 3)))


def display_bust():
    """Velvet shoulders for a necklace, which hangs from y = -132."""
    shape = ('M-30-160Q0-168 30-160C28-134 40-126 76-114C90-80 54-40 30-16H-30C-54-40-90-80-76-114'
             'C-40-126-28-134-30-160Z')
    return solid(shape, NAVY, 9) + solid(box(-50, -18, 100, 18, 8), GOLD, 4)


def earring_stand():
    """Its hooks are at (+-52, -128)."""
    return group(tube('M0-10V-140', LILAC, 8), both(tube('M0-128C20-156 40-124 54-130Q68-136 62-146', LILAC, 6)),
                 solid(heart(14, 0, -152), ROSE, 3, 2.6), solid('M-46 0Q-40-22 0-22T46 0Z', LILAC, 5))


def ring_box():
    """Open, with a slot for a ring at y = -44."""
    return group(solid(box(-38, -104, 76, 62, 16), ROSE), solid(box(-29, -95, 58, 48, 10), CREAM, -3, 2),
                 solid(box(-40, -46, 80, 46, 12), ROSE, 6, inside=stroke('M-40-34H40', GOLD, 5)))
