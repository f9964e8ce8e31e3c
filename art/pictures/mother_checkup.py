"""The mother's check-up: the surgery, the tools, and the meters and the monitor that slide in for them."""
from art.cast.baby_head import portrait
from art.kit.draw import *
from art.things import doctor, drinks, faces, room

GEL, SCREEN = '#7fe3f0', '#3f4a8c'


# The surgery

def _eye_chart():
    """With shapes in place of letters."""
    shapes = (lambda r: flat(heart(r), ROSE), lambda r: flat(star(r * 1.1), ORANGE),
              lambda r: flat(oval(0, 0, r * .85), BLUE), lambda r: flat(regular(3, r * 1.1, 2), GREEN))
    rows = ((-52, 24, 1), (0, 15, 2), (38, 10, 3), (66, 7, 4))
    marks = group(at((k - (count - 1) / 2) * r * 3, y, shapes[(k + count - 1) % 4](r))
                  for y, r, count in rows for k in range(count))
    rod = solid(slab(132, 12, 6), WOOD, 2, 2.4)
    return (stroke('M-40-92 0-122 40-92', room.CORD, 2.6) + ball(0, -122, 5, SUN, 2)
            + solid(slab(116, 180, 4), WHITE, 4, 2.4, marks) + at(0, -90, rod) + at(0, 90, rod))


def _surgery():
    supplies = group(room.shelf(150), at(-42, 0, room.jar(62, BLUE, CORAL)), at(12, 0, room.jar(48, PINK, MINT)),
                     at(54, 0, room.cactus(64)))
    return group(room.wallpaper('#d3eef5', 'hearts'), room.tiles('#b4e3d6', 560, HEIGHT, 64), room.rail(548),
                 at(92, 300, room.curtained_window(150, 220, SUN)), at(668, 190, _eye_chart()), at(672, 420, supplies),
                 at(200, 84, room.clock(40)), at(694, 790, room.plant(210)),
                 at(62, 880, room.cupboard(170, 170, BLUE)), at(76, 670, doctor.bag(), scale=.8))


def _trolley():
    """768 x 270, drawn from the middle of its back edge."""
    mat = solid(polygon(((-346, 24), (346, 24), (372, 190), (-372, 190)), 26), WHITE, 0, 2.4,
                checks(BLUE, 26, .1), tone(BLUE, -.1))
    seam = stroke(polygon(((-336, 35), (336, 35), (358, 179), (-358, 179)), 20), BLUE, 2.6, dash=(9, 8))
    drawer = solid(box(-104, 234, 208, 50, 10), tone(MINT, .4), 0, 2.4, outline=edge(MINT)) + ball(0, 254, 9, SUN, 2.4)
    return (solid(box(-400, 210, 800, 80), MINT, 0) + group(at(x, 0, drawer) for x in (-240, 0, 240))
            + solid(box(-410, 192, 820, 32, 12), tone(BLUE, .1), 5)
            + solid(polygon(((-370, 4), (370, 4), (406, 206), (-406, 206)), 24), tone(BLUE, .55), 0, outline=edge(BLUE))
            + mat + seam)


# The tools

def _thermometer_in_beaker():
    beaker = solid('M-42 8H42L36 84Q35 94 22 94H-22Q-35 94-36 84Z', SUN, 6, inside=faces.face(0, 50, 15, scale=.9))
    return (solid(oval(0, 8, 42, 9), tone(SUN, -.15), 0) + at(6, -16, drinks.thermometer(), turn=-80, scale=.92)
            + pierced(oval(0, 6, 42, 10), beaker) + stroke('M-42 8A42 9 0 0 0 42 8', edge(SUN), 3.2))


def _band():
    """The cuff itself, about 92 square, for an upright arm."""
    wrap = 'M-42-40Q0-30 42-40Q49 0 42 38Q0 50-42 38Q-49 0-42-40Z'
    seams = stroke('M-36-28Q0-19 36-28M-36 30Q0 40 36 30', WHITE, 2.2, .9, (6, 5))
    return solid(wrap, NAVY, 7, inside=seams + solid(heart(15, 0, 5), PINK, 2, 2))


def _gauge(needle):
    ticks = group(at(0, 0, stroke('M0-19v5', SLATE, 2), turn=turn) for turn in range(-120, 121, 40))
    return (solid(oval(0, 0, 30), SUN, 4) + solid(oval(0, 0, 23), WHITE, -2, 2, ticks, edge(SUN))
            + at(0, 0, stroke('M0 3V-15', RED, 3), turn=needle) + flat(oval(0, 0, 3.6), SLATE))


def _bulb(squeezed=False):
    """Hanging from its valve, which is 52 above the origin."""
    waist = 22 if squeezed else 36
    rubber = symmetric(((0, -42), (14, -38), (waist - 4, -14), (waist, 10), (27, 36), (0, 48)))
    look = faces.face(0, 4, 12, *((faces.grin, faces.shut_eye) if squeezed else ()), scale=.8)
    valve = solid(box(-9, -56, 18, 20, 4), STEEL, 3, 2.4)
    return valve + solid(rubber, CORAL, 6, inside=look + gloss('M-19-12q3-12 9-17', 4))


def _cuff_on_arm(squeezed):
    """The band lies on her slanting arm, and the bulb where the hint hand points. Held, the band is the part that
    the game puts on the arm, 60 left of the finger and 60 above it."""
    swell = (1, .93) if squeezed else .88
    return group(tube('M-36-50C-6-78 10-80 34-72M40-66Q76-56 74-4', SLATE, 6, 2.4),
                 at(-60, -60, _band(), turn=-30, scale=swell), at(36, -72, _gauge(60 if squeezed else -70)),
                 at(74, 46, _bulb(squeezed)))


def _cuff_put_away():
    return group(tube('M-30-30C-30-70 40-84 62-36', SLATE, 6, 2.4), at(-38, 10, _band()), at(8, -54, _gauge(-70)),
                 at(58, 12, _bulb(), scale=.92))


def _gel_bottle():
    """Upright and 190 tall, with its nozzle on the origin."""
    body = 'M-18 48C-22 60-38 62-38 84V172Q-38 190-20 190H20Q38 190 38 172V84C38 62 22 60 18 48Z'
    drop = solid(droplet(17, 0, 141), GEL, 3, 2, faces.face(0, 138, 14, scale=.5))
    label = flat(box(-40, 96, 80, 70), WHITE, .92) + drop
    return (solid('M-4 0H4L11 34H-11Z', WHITE, 3, 2.6)
            + solid(body, TEAL, 7, inside=label + gloss('M-27 86q1-12 10-18', 4))
            + solid(box(-22, 30, 44, 22, 7), PINK, 4, inside=stroke('M-10 36v10M0 36v10M10 36v10', edge(PINK), 1.8)))


def _probe():
    """Upright and 176 tall, with the middle of its head on the origin."""
    body = symmetric(((0, 8), (44, 12), (44, 12), (40, 42), (22, 72), (21, 120), (19, 154), (0, 168)))
    grip = flat(box(-30, 132, 60, 50), LILAC) + stroke('M-30 132H30M-9 104H9M-9 114H9', edge(LILAC), 2.4)
    return (solid('M-44 18C-46-16 46-16 44 18Z', PURPLE, 4, inside=gloss('M-28 2q10-5 20-5', 3))
            + solid(body, WHITE, 6, inside=grip + faces.face(0, 36, 15, scale=.8), outline=edge(LILAC))
            + solid(heart(9, 0, 80), ROSE, 2, 1.8))


def _dock():
    """The probe stands in it."""
    return solid('M-30-26H30Q44-26 54 14Q55 22 46 22H-46Q-55 22-54 14Q-44-26-30-26Z', PURPLE, 5,
                 inside=ball(0, 0, 7, MINT, 2))


def _gel(spread):
    """A dollop that grows as it is spread, from .6 to 1."""
    puddle = smooth((x * spread, y * spread) for x, y in (
        (-70, -6), (-52, -38), (-16, -42), (14, -54), (52, -36), (72, -2), (54, 30), (24, 50), (-14, 42), (-52, 38)))
    swirl = at(0, 0, stroke('M-40 6C-36-30 40-34 40 0S-18 30-16 4Q-10-12 12-4', WHITE, 6, .55), scale=spread)
    return (faded(.88, solid(puddle, GEL, 7, 2.6, swirl)) + twinkle(-40 * spread, -24 * spread, 11)
            + bubble(46 * spread, 20 * spread, 7) + bubble(-30 * spread, 26 * spread, 5))


def _held(name, size, anchor, art):
    """A tool in the hand. The drawing's origin is under the finger, which the game puts at `anchor`."""
    return Picture(name, size, at((anchor[0] - .5) * size[0], (.5 - anchor[1]) * size[1], art))


def _tools():
    thumbs = (('Mom_Thermometer_thumb', (150, 210), _thermometer_in_beaker()),
              ('Mom_ice_bag_thumb', (168, 138), doctor.ice_bag()),
              ('Mom_Tissue_Paper_thumb', (170, 186), doctor.tissue_box()),
              ('Mom_Stethoscope_Thumb', (168, 184), doctor.stethoscope()),
              ('Mom_Medicine_Box', (172, 180), doctor.medicine_box()),
              ('Mom_Water_glass_thumb', (140, 176), drinks.water_glass()),
              ('Mom_blood_pressure_thumb', (172, 146), _cuff_put_away()),
              ('Mom_Gel_Thumb', (140, 196), _gel_bottle()),
              ('Mom_Ultrasound_thumb', (160, 170), _probe() + at(0, 166, _dock())))
    for name, size, art in thumbs:
        yield thumbnail(name, size, art, stands=True)

    yield _held('Mom_Thermometer_use', (260, 170), (.8, .8), at(-77, 29, drinks.thermometer(), turn=-21))
    yield Picture('Mom_ice_bag_use', (164, 128), doctor.ice_bag())
    yield _held('Mom_Stethoscope_Use', (300, 880), (.8, .85), at(0, -94, doctor.listening_stethoscope()))
    yield Picture('Mom_Water_Glass_Use', (96, 134), drinks.water_glass())
    yield Picture('Mom_blood_pressure_use1', (290, 290), _cuff_on_arm(squeezed=False))
    yield Picture('Mom_blood_pressure_use2', (290, 290), _cuff_on_arm(squeezed=True))
    yield _held('Mom_Gel_Use', (260, 260), (.8, .8), at(-140, 100, _gel_bottle(), turn=-125.5))
    yield _held('Mom_Ultrasound-Machineuse', (320, 180), (.9, .2), at(-140, -45, _probe(), turn=-72))
    for n, spread in enumerate((.6, .8, 1), 1):
        yield Picture(f'Mom_gel{n}', (156, 120), _gel(spread))


# The meters. Each is 330 tall, so the game's heights count from y = 165.

def _fever_meter():
    """The reading is written in white on the bulb, and the marker climbs from y = 60 to -70."""
    column = box(-17, -100, 34, 190, 17)
    ticks = both(stroke(''.join(f'M25 {y}h{7 if y % 40 else 12}' for y in range(-80, 50, 20)), edge(PINK), 2.4))
    return (solid([box(-45, -160, 90, 260, 45), oval(0, 104, 58)], CREAM, 6, outline=edge(PINK))
            + gradient(column, RED, ORANGE, SUN, MINT, BLUE) + stroke(column, edge(PINK), 2.6) + gloss('M-8-84V40', 4)
            + ticks + solid(oval(0, 106, 50), ROSE, 6, inside=gloss('M-34 84q8-16 24-20', 4))
            + faces.face(0, -130, 15, scale=.9))


def _fever_marker():
    return tube('M-34 0H34', WHITE, 6, 2.4) + both(solid(polygon(((28, 0), (52, -13), (52, 13)), 4), PURPLE, 3, 2.4))


def _pressure_meter():
    """The reading is written in black in the window at the bottom."""
    ticks = both(stroke(''.join(f'M29 {y}h9' for y in range(-88, 100, 22)), WHITE, 2.6))
    return (solid(box(-48, -140, 96, 303, 24), BLUE, 6, inside=ticks)
            + solid(slab(44, 216, 18), WHITE, -4, 2.6, outline=edge(BLUE))
            + solid(slab(62, 28, 9, 0, 143), '#e6fbf1', -2, 2.4, outline=edge(BLUE))
            + solid(heart(29, 0, -134), ROSE, 4, inside=faces.face(0, -138, 17, scale=.62)))


def _pressure_bar():
    bar = slab(36, 208, 14)
    return gradient(bar, ROSE, CORAL, SUN) + clipped(bar, stripes(WHITE, 3, 21, 90, .5)) + gloss('M-9-90V90', 4)


# The monitor, 550 x 300. Only what lies right of x = -75 comes into view.

_GLASS = slab(216, 190, 26, 64, -18)


def _monitor():
    case = pierced(_GLASS, solid(slab(252, 262, 38, 64, 0), LILAC, 8, inside=gloss('M-48-102q4-16 22-19', 4)))
    knobs = group(ball(x, 102, 10, colour, 2.4) for x, colour in ((-16, PINK), (14, SUN), (44, MINT)))
    pulse = stroke('M76 103h20l7-13l10 24l8-17l4 6h26', WHITE, 3.4)
    sheen = clipped(_GLASS, flat('M-50-20 50-120H84L-50 14Z', WHITE, .08))
    return tube('M-270 30H-60', STEEL, 26) + case + sheen + stroke(_GLASS, edge(LILAC), 3.2) + knobs + pulse


def _screen():
    """In the monitor's coordinates."""
    sky = group(twinkle(x, y, r, SUN) for x, y, r in ((-26, -92, 7), (152, -94, 8), (156, 58, 6), (-28, 58, 6)))
    nest = oval(64, -14, 102, 84)
    return (flat(slab(226, 200, 26, 64, -18), SCREEN) + glow(64, -14, 124, 108, '#b9a8ff', .85)
            + stroke(nest, WHITE, 2.4, .5, (2, 8)) + sky + flat(heart(8, 64, -98), PINK))


def _unborn(girl):
    """Curled up asleep and facing right, about 92 x 126."""
    vest = PINK if girl else BLUE
    body = solid(oval(-6, 26, 28, 32), vest, 4, 2, dots(WHITE, 2, 13))
    leg = solid([capsule((-4, 46), (22, 34), 11, 9), capsule((22, 34), (22, 52), 8, 6), oval(28, 54, 10, 5.5)],
                SKIN, 3, 1.6)
    arm = solid([capsule((-14, 16), (2, 24), 7, 6), capsule((2, 24), (16, 12), 6, 6.5)], SKIN, 2, 1.6)
    return body + leg + at(0, -22, portrait(girl, 'asleep'), scale=.32, turn=10) + arm


def assets():
    yield backdrop('Mom_checkup_Bg', _surgery())
    yield Picture('Mom_checkupTable', (WIDTH, 270), at(0, -135, _trolley()))
    yield from _tools()
    yield Picture('Mom_meter', (130, 330), _fever_meter())
    yield Picture('Mom_Meter_Line', (112, 34), _fever_marker())
    yield Picture('Bp_Side_meter1', (114, 330), _pressure_meter())
    yield Picture('Bp_Side_meter2', (36, 208), _pressure_bar())
    yield Picture('Ultrasound_Machine_use1', (550, 300), _monitor())
    yield Picture('Ultrasound_Machine_use2', (480, 300), at(55, 0, _screen()))
    yield Picture('Machinebaby1', (96, 140), at(0, -6, _unborn(girl=True)))
    yield Picture('Machinebaby2', (96, 140), at(0, -6, mirrored(_unborn(girl=False))))
