"""The look of the interface: candy buttons, stitched panels, cards, boards and bubbles. All are centred."""
from art.kit.draw import *
from art.things import nature

DUSK = '#5a3a6a'

# Glyphs are drawn for a button of radius 38: (lines, filled shapes).
_SPEAKER = 'M-17-5h7l9-8v26l-9-8h-7Z'
GLYPHS = {
    'left': ('M5-13-8 0 5 13', ''),
    'right': ('M-5-13 8 0-5 13', ''),
    'up': ('M-13 5 0-8 13 5', ''),
    'down': ('M-13-5 0 8 13-5', ''),
    'back': ('M14 0H-12M-2-12-14 0-2 12', ''),
    'next': ('M-14 0H12M2-12 14 0 2 12', ''),
    'menu': ('M-12-12h24M-12 0h24M-12 12h24', ''),
    'tick': ('M-14 1-4 11 14-10', ''),
    'cross': ('M-11-11 11 11M11-11-11 11', ''),
    'again': ('M9-10A14 14 0 1 0 13 5', 'M16-17 17-3 3-5Z'),
    'play': ('', 'M-8-15 16 0-8 15Z'),
    'home': ('', 'M0-17 18-1H12V14H5V3H-5V14H-12V-1H-18Z'),
    'sound': ('M8-6q4 6 0 12M15-11q7 11 0 22', _SPEAKER),
    'mute': ('M8-5 18 5M18-5 8 5', _SPEAKER),
    'music': ('M-5 9V-11L12-15V6', oval(-10, 10, 5, 4) + oval(7, 7, 5, 4)),
    'no music': ('M-5 9V-11L12-15V6M-17-15 18 16', oval(-10, 10, 5, 4) + oval(7, 7, 5, 4)),
    'camera': ('', 'M-17-8h8l3-5H6l3 5h8V13H-17ZM-8.5 2a8.5 8.5 0 1 0 17 0a8.5 8.5 0 1 0-17 0Z' + oval(0, 2, 2)),
    'map': ('', ''.join(slab(10, 10, 2, x, y) for x in (-9, 9) for y in (-9, 9))),
    'heart': ('', heart(16, 0, 1)),
    'star': ('', star(18, y=1)),
}


def glyph(name='tick', colour=MINT):
    """One of `GLYPHS` in white, outlined to stand on `colour`."""
    lines, shapes = GLYPHS[name]
    width = 4 if shapes else 7
    under = stroke(lines, edge(colour), width + 5) + stroke(shapes, edge(colour), 8)
    return under + stroke(lines, WHITE, width) + stroke(shapes, WHITE, 3) + flat(shapes, WHITE)


def button(colour=MINT, face='tick', radius=38):
    """A round candy button; `face` is a glyph's name or a drawing. With its shadow it is 2.3 x `radius` square."""
    k = radius / 38
    face = at(0, 0, glyph(face, colour), scale=k) if face in GLYPHS else face
    return (glow(0, 3 * k, 43 * k, 41 * k, DUSK, .7) + solid(oval(0, 0, radius), CREAM, 3 * k, min(3.2, 3.4 * k))
            + solid(oval(0, 0, 31.5 * k), colour, 6 * k, 2)
            + at(0, 0, gloss('M-24-10q5-13 17-15', 3.6), scale=k) + face)


def button_picture(name, side, colour, face):
    """A square picture filled by a button and its shadow."""
    return Picture(name, (side, side), at(0, -side / 60, button(colour, face, side / 2.28)))


def stitches(d=slab(120, 80, 20), colour=PINK, width=3):
    return stroke(d, colour, width, dash=(11, 9))


def soft_shadow(d=slab(120, 80, 20), drop=4):
    """What a panel casts on the room: it reaches about 12 beyond the outline."""
    return at(0, drop, blurred(4, flat(d, DUSK, .32)))


def panel(width=400, height=160, colour=PINK, radius=42, inside=''):
    """A pale, stitched cloth panel for things to stand on. Leave 12 around it for its shadow."""
    d = slab(width, height, radius)
    cloth = solid(d, tone(colour, .83), 0, 4, inside + stroke(d, tone(colour, .5), 15), tone(colour, -.2, .01))
    return soft_shadow(d, 1) + cloth + stitches(slab(width - 31, height - 31, max(radius - 15, 6)), colour)


def card(width=110, height=110, colour=BLUE, selected=False, radius=22):
    """A tile for a thumbnail to lie on; a selected one is golden and glints. Leave 6 around it."""
    colour = SUN if selected else colour
    d, well = slab(width, height, radius), slab(width - 14, height - 14, radius - 6)
    light = glow(0, 0, width * .5, height * .5, WHITE, .9)
    tile = (at(0, 4, flat(d, DUSK, .2)) + solid(d, colour, 4, 3)
            + solid(well, tone(colour, .55 if selected else .8), 0, 1.6, light, tone(colour, -.14)))
    glints = at(width / 2 - 12, 11 - height / 2, solid(star(13), WHITE, 0, 2.2, outline=edge(ORANGE)), turn=14)
    return tile + (glints if selected else '')


def badge(text='1', colour=ROSE, radius=24):
    """A rosette with a number on it."""
    return (solid(scallop(radius - 3, radius - 3, 11), colour, 4, 2.5)
            + lettering(text, radius * 1.15, WHITE, edge(colour), 2.4))


def ribbon(width=260, colour=ROSE, height=56):
    """A banner with swallow tails, which reach 44 beyond `width` on each side."""
    x, y = width / 2, height / 2
    tail = polygon([(x - 24, 16 - y), (x + 44, 16 - y), (x + 26, 16), (x + 44, y + 16), (x - 24, y + 16)], 5)
    band = f'M{-x} {-y}Q0 {-y - 14} {x} {-y}V{y}Q0 {y - 14} {-x} {y}Z'
    seams = ''.join(f'M{10 - x} {h}Q0 {h - 14} {x - 10} {h}' for h in (7 - y, y - 8))
    return both(solid(tail, tone(colour, -.08), 4)) + solid(band, colour, 5, inside=stroke(seams, WHITE, 2, .7, (7, 7)))


def smiling_star(radius=40, colour=SUN):
    """The game's mascot."""
    return at(0, 0, nature.smiling_star(colour), scale=radius / 80)


def board(width=480, height=380, colour=LILAC):
    """A dialog's board, crowned with two stars. The crown reaches 50 above it; leave 14 elsewhere."""
    d, page = slab(width, height, 56), slab(width - 52, height - 52, 36)
    crown = at(-36, 0, smiling_star(43, SUN), turn=-14) + at(38, 4, smiling_star(38, PINK), turn=14)
    return (soft_shadow(d) + solid(d, colour, 9, 4) + stroke(slab(width - 26, height - 26, 46), WHITE, 3, .85, (11, 9))
            + solid(page, CREAM, 0, 3, tiled(flat(star(7), colour, .15), 64, 52), edge(colour))
            + at(0, -height / 2, crown))


def thought_bubble(width=190, height=150, tail=(-70, 105), colour=BLUE):
    """A cloud of about this size, with two puffs that trail to the point `tail` (None for no trail)."""
    line = tone(colour, -.16)
    lobes = max(8, round((width + height) / 34))
    body = solid(scallop(width / 2 - 14, height / 2 - 14, lobes, bulge=.6), WHITE, 6, outline=line)
    if tail is None:
        return body
    x, y = tail
    return group((solid(oval(x * k, y * k, r, r * .85), WHITE, 2, 2.6, outline=line) for k, r in ((1, 7), (.82, 12))),
                 body)
