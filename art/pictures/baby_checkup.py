"""The newborns' check-up: the ward with its two cots, the tools, the temperature meter and the ice pack's clock."""
from art.kit.draw import *
from art.things import animals, doctor, faces, room, toiletries, toys, widgets
from art.things.baby_things import baby_thermometer

SYRUP = '#f2578c'


# The ward

def headboard(colour):
    arch = 'M-166 260V204Q-166 178-136 176C-84 174-64 138 0 138S84 174 136 176Q166 178 166 204V260Z'
    trim = widgets.stitches('M-150 196C-80 194-62 153 0 153S80 194 150 196', colour, 2.6)
    return solid(arch, CREAM, 6, inside=trim, outline=edge(colour)) + solid(heart(13, 0, 177), colour, 3, 2.4)


def pillow(colour):
    case = 'M-142 226Q0 204 142 226Q128 310 144 396Q0 416-144 396Q-128 310-142 226Z'
    frill = stroke(case, edge(colour), 20, dash=(.1, 15)) + stroke(case, WHITE, 15, dash=(.1, 15))
    return frill + solid(case, tone(colour, .62), 9, 2.6, dots(WHITE, 3.4, 24), tone(colour, -.2))


def blanket(colour):
    """Turned down at the foot of the cot."""
    cover = 'M-168 636Q0 650 168 636V700H-168Z'
    hem = 'M-169 622Q0 638 169 622V644' + 'q-13 17-26 1.5' * 6 + 'q-13 15.5-26 0' + 'q-13 14-26-1.5' * 6 + 'Z'
    return solid(cover, colour, 0, 2.8, checks(WHITE, 14)) + solid(hem, WHITE, 4, 2.6, outline=edge(colour))


def footboard(colour, mascot):
    """With a card that shows the baby's own animal."""
    legs = both(tube('M140 720V770', STEEL, 12))
    plank = solid(slab(352, 54, 24, 0, 704), CREAM, 7, outline=edge(colour),
                  inside=both(flat(star(10, x=84, y=703), SUN), flat(heart(8, 126, 704), colour)))
    return legs + plank + at(0, 702, widgets.card(84, 72, colour, radius=18), fit(mascot, 62, 56))


def cot(colour, mascot):
    """Its middle is at x 0; y is that of the backdrop."""
    sheet = tiled(flat(star(7), WHITE, .9), 58, 44)
    mattress = solid(box(-168, 200, 336, 500, 30), mix(LILAC, WHITE, .68), 8, inside=sheet, outline=edge(colour))
    sides = both(tube('M169 216V690', colour, 10), ball(166, 206, 13, SUN, 2.6))
    return group(glow(0, 742, 200, 34, SHADE, .3), headboard(colour), mattress, pillow(colour), blanket(colour), sides,
                 footboard(colour, mascot))


def ward():
    shelf = group(room.shelf(210), at(-62, -31, standing(toys.teddy(), 62, 70)),
                  at(8, -28, standing(doctor.bag(), 74, 64)), at(74, 0, room.vase(72)))
    return group(room.wallpaper(), room.wainscot(330, 600), room.tiled_floor(600),
                 room.bunting((70, 4), (WIDTH, 4), 22, size=36), at(378, 138, shelf),
                 at(700, 108, room.framed_picture('rainbow', 88, 84)),
                 at(198.5, 0, cot(PINK, toys.bunny())), at(558, 0, cot(BLUE, animals.duck())))


# The tools

def tissue_box():
    """About 150 x 146."""
    sheet = 'M-26-14C-34-34-44-46-46-62Q-24-58-8-76Q12-58 42-66C38-46 30-32 26-14Z'
    creases = stroke('M-8-72Q-10-42-4-18M24-52Q16-36 12-18', '#d3cdee', 2.4)
    flowers = both(at(55, 12, room.flower(10, PINK)), at(54, 50, room.flower(8, SUN)))
    return group(solid('M-58-28H58Q64-28 67-23L75-4H-75L-67-23Q-64-28-58-28Z', tone(MINT, .35), 0, outline=edge(MINT)),
                 flat(oval(0, -16, 36, 6), edge(MINT)),
                 solid(sheet, WHITE, 6, 2.8, tiled(flat(heart(3.5), PINK, .6), 26, 22) + creases),
                 solid('M-75-4H75V58Q75 70 63 70H-63Q-75 70-75 58Z', MINT, 7, inside=flowers + faces.face(0, 27, 17)))


def thermometer_in_hand():
    """The game turns it by 90 degrees about (66, -32); then its tip lies 70 left of the finger and 90 above."""
    return at(-24, 38, at(75, 0, baby_thermometer()), turn=-38)


def strawberry():
    berry = 'M0-12C16-18 22-6 16 6C12 14 4 20 0 20S-12 14-16 6C-22-6-16-18 0-12Z'
    leaves = solid('M0-20L4-15L13-15L7-9L0-6L-7-9L-13-15L-4-15Z', GREEN, 1, 1.8)
    return solid(berry, RED, 3, 2.2, tiled(flat(oval(0, 0, 1.1, 1.6), CREAM), 10, 7)) + leaves


def syrup_bottle(capped):
    """About 84 x 152. It pours over the lip at (13, -61)."""
    flask = 'M-12-58H12V-44C12-34 41-36 41-8V58Q41 74 25 74H-25Q-41 74-41 58V-8C-41-36-12-34-12-44Z'
    # Without its cap the bottle is seen tipped, so the syrup has run into its neck.
    syrup = flat(box(-50, -22, 100, 100) if capped else 'M4-70H50V80H-46Z', SYRUP)
    tag = solid(box(-30, 2, 60, 56, 14), CREAM, 3, 2.2, at(0, 29, strawberry()), edge(SYRUP))
    ridges = stroke('M-11-72v12M0-72v12M11-72v12', tone(SUN, -.2), 2.2)
    top = (solid(box(-20, -78, 40, 25, 8), SUN, 4, inside=ridges) if capped
           else solid(box(-16, -63, 32, 10, 5), '#ffe3ee', 2, 2.6, outline=edge(SYRUP)))
    return solid(flask, '#ffe3ee', 5, inside=syrup + tag + gloss('M-32-6q0-16 13-23', 4), outline=edge(SYRUP)) + top


def spoon():
    """About 220 x 70, the middle of its bowl at (-69, -20)."""
    handle = 'M-38-28C-10-28 20-16 70-18C118-20 118 22 72 18C30 14-6-10-38-12Z'
    bowl = 'M-108-22C-108-44-30-46-30-22C-30-4-50 4-69 4S-108-4-108-22Z'
    return group(solid(handle, TEAL, 5, inside=gloss('M-16-21Q12-15 40-12', 3) + solid(star(11, x=84), SUN, 2, 2)),
                 solid(bowl, TEAL, 5), solid(oval(-69, -22, 32, 12), tone(TEAL, .55), -4, 2, outline=tone(TEAL, -.15)))


def spoonful():
    return solid(oval(-69, -23, 31, 12), SYRUP, 4, 2.2, gloss('M-89-25q8-5 20-5', 3))


def syrup_stream(sway):
    """30 x 96, from the bottle's lip at the top left down into the spoon."""
    flow = smooth([(-10, -44), (-3, -36), (-1 + sway, -14), (-2 - sway, 12), (-2, 38)], closed=False)
    return tube(flow, SYRUP, 7, 2) + stroke(flow, WHITE, 2, .6, dash=(9, 14 + 2 * sway))


def thumbs():
    yield Picture('Baby_tissue_paper_thumb', (170, 164), shadow(0, 70, 84, 10) + tissue_box())
    yield thumbnail('Baby_stethoscope_thumb', (164, 176), doctor.stethoscope(), stands=True)
    yield Picture('Thermometer_thumb', (170, 150), lifted(at(0, 0, baby_thermometer(), scale=1.2, turn=-36)))
    yield thumbnail('Baby_icepack_thumb', (166, 138), doctor.ice_bag(), stands=True)
    # The game places the box high; drawn low in its picture, it stands in line with the ice pack.
    yield Picture('Baby_medicine_box', (166, 220), at(0, 29, standing(doctor.medicine_box(), 156, 160)))
    yield Picture('syrup_thumb', (96, 160), syrup_bottle(capped=True))
    yield Picture('syrup_bottle_shadow', (110, 176), shadow(0, 74, 54, 11))
    yield Picture('spoon_shadow', (240, 100), shadow(-66, 8, 46, 11) + shadow(56, 21, 62, 9))


def tools_in_hand():
    # Held at (0.8, 0.9) of the picture, with the chest piece 100 above the finger. That leaves the picture tall and
    # mostly clear: the rest of the stethoscope lies close by, so that it stays on the baby and off the panel.
    yield Picture('Baby_Stethoscope-Use', (240, 1380), at(72, -652, doctor.lying_stethoscope()))
    yield Picture('Thermometer_use', (220, 160), thermometer_in_hand())
    yield Picture('icepack_use', (166, 164), at(0, 0, doctor.ice_bag(), scale=.92))
    yield Picture('Baby_syrup_bottle_use_1', (96, 160), syrup_bottle(capped=False))
    yield Picture('Baby_spoon', (230, 100), spoon())
    yield Picture('Baby_syrup_in_spoon', (230, 100), spoonful())
    yield Picture('Baby_filling1', (30, 96), syrup_stream(1.5))
    yield Picture('Baby_filling2', (30, 96), syrup_stream(-1.5))


# The instruments

def meter():
    """340 x 132. The pointer climbs leftwards from the bulb, over x -5, -60 and -115; the reading is at (110, -5)."""
    scale = slab(206, 30, 15, -42, -5)
    ticks = group(stroke(f'M{x} -20v{14 if x % 55 == 50 else 8}', WHITE, 2.4) for x in range(-126, 40, 11))
    signs = at(-5, 23, at(0, 2, toiletries.water_drop(), scale=.6)) + solid(star(9, x=-60, y=23), SUN, 2, 2)
    case = solid([slab(270, 82, 41, -28, -1), oval(110, -5, 54)], WHITE, 6, outline=edge(CORAL))
    return group(lifted(case, height=3),
                 gradient(scale, RED, ORANGE, SUN, MINT, BLUE, across=True), ticks, stroke(scale, edge(CORAL), 2.4),
                 signs, solid(heart(9, -115, 23), RED, 2, 2),
                 solid(oval(110, -5, 48), RED, 5, 2.4, gloss('M80-30q9-12 24-15', 4)))


def meter_pointer():
    return (tube('M0-30V12', WHITE, 5, 2.4)
            + solid(polygon([(-14, -44), (14, -44), (0, -18)], 5), PURPLE, 3, 2.6))


def alarm_clock():
    """About 130 x 140, its dial on the origin."""
    bell = at(0, 0, ball(0, -74, 5, SUN, 2.4), solid('M-22-52C-22-78 22-78 22-52Z', SUN, 4), turn=36)
    hours = around(12, flat(oval(0, -35, 1.8), SLATE)) + around(4, flat(oval(0, -35, 3.4), ROSE))
    dial = solid(oval(0, 0, 43), WHITE, -4, 2.4, hours + faces.face(0, 6, 15, scale=.85), edge(BLUE))
    return lifted(both(bell, tube('M28 42L39 58', SUN, 8)), solid(oval(0, 0, 55), BLUE), dial, height=4)


def instruments():
    yield Picture('Baby_meter', (340, 132), meter())
    yield Picture('Baby_line', (36, 96), meter_pointer())
    # The game turns the hand about a point 3 right of the clock's centre and 5 above it.
    yield Picture('checkup_clock', (150, 164), at(3, -5, alarm_clock()))
    yield Picture('checkup_clockpart1', (16, 38), solid(capsule((0, 14), (0, -15), 4, 2), RED, 1, 2))
    yield Picture('checkup_clockpart2', (100, 100), at(3, -5, ball(0, 0, 6, SUN, 2), gloss('M-44-20q8-18 26-25', 3)))


def assets():
    yield backdrop('baby_care_hospital_bg', ward())
    yield from thumbs()
    yield from tools_in_hand()
    yield from instruments()
