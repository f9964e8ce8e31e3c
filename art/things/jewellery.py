"""The mother's jewels: necklaces, earrings and nose rings, numbered 2 to 11. Number 1 is none."""
import itertools
import math

from art.kit.draw import *
from art.things import food, nature, ornaments, room

GOLD, SILVER, RUBY, EMERALD, SAPPHIRE, ICE = '#ffc93c', '#d5deee', '#f5365c', '#2fc78a', '#3f8ff5', '#b8ecff'
_RAINBOW = (RED, ORANGE, SUN, GREEN, BLUE, PURPLE)


def _bead(x, y, r, colour):
    return ball(x, y, r, colour, 1.5)


def _gem(d, colour, setting=GOLD):
    """A cut stone in its setting; `d` lies about the origin."""
    facets = flat('M0 0L-40-40H20Z', WHITE, .35) + flat('M0 0L40 40H-20Z', edge(colour), .25)
    return (stroke(d, edge(setting), 6.4) + stroke(d, setting, 3.8)
            + solid(d, colour, 2, 1.1, facets + at(0, 0, flat(d, tone(colour, .3)), scale=.55)) + twinkle(-3, -3, 4.5))


def _charm(d, colour):
    return solid(d, colour, 2.5, 1.8) + flat(oval(-3, -3, 2.4, 1.8), WHITE, .8)


def _chain(d, metal=GOLD):
    return stroke(d, edge(metal), 4.6) + stroke(d, metal, 2.8, dash=(3, 3.6))


def _crescent(r):
    return f'M{r * .3} {-r}A{r} {r} 0 1 0 {r} {r * .4}A{r * .8} {r * .8} 0 0 1 {r * .3} {-r}Z'


def _miniature(art, scale):
    """One of the large drawings as an enamel charm, which needs a firmer edge at this size."""
    small = at(0, 0, art, scale=scale)
    return silhouette(edge(GOLD), small, grow=1.4) + small


# Necklaces hang from the sides of the neck, at (+-NECK, 0).

NECK = 46


def _drape(drop):
    """Points along a string that hangs down by `drop`."""
    return [((NECK + drop * .16 * math.sin(a)) * -math.cos(a), drop * math.sin(a) ** 1.15)
            for a in (math.pi * k / 200 for k in range(200))]


def _thread(drop):
    return smooth(_drape(drop)[::10] + [(NECK, 0)], closed=False)


def _strung(drop, count):
    """Evenly spaced places on the string."""
    points = _drape(drop)
    lengths = list(itertools.accumulate(map(math.dist, points, points[1:]), initial=0))
    return [min(zip(lengths, points), key=lambda pair: abs(pair[0] - lengths[-1] * k / (count - 1)))[1]
            for k in range(count)]


def _beads(drop, count, r, *colours):
    return group(_bead(x, y, r, colour) for (x, y), colour in zip(_strung(drop, count), itertools.cycle(colours)))


def _pendant(drop, metal, *art):
    return _chain(_thread(drop), metal) + at(0, drop + 18, *art)


def _fringed(drop, metal, charms):
    """A chain with charms along it, each hanging a little outwards."""
    places = _strung(drop, len(charms) + 2)[1:-1]
    return _chain(_thread(drop), metal) + group(at(x, y, at(0, 12, charm), turn=-x * .6)
                                                for (x, y), charm in zip(places, charms))


def _garland():
    places = _strung(70, 9)
    return group((at(x, y, solid(petal(25, 13), GREEN, 2, 1.6), turn=180 - x * 1.5) for x, y in places[1:-1]),
                 (at(x, y, room.flower(14, colour)) for (x, y), colour in zip(places, itertools.cycle((WHITE, ROSE)))))


def _ribbon_choker():
    return (solid('M-42-14Q0 14 42-14L47 0Q0 34-47 0Z', PURPLE, 3, 2) + at(0, 16, ornaments.bow(PURPLE), scale=.42)
            + _bead(0, 11, 7, CREAM))


def _royal_collar():
    stones = (at(x, y, _gem(oval(0, 0, 6), RUBY)) for x, y in _strung(56, 9)[1:-1])
    return group(tube(_thread(56), GOLD, 13, 2), stones, at(0, 92, _gem(droplet(13), RUBY)))


_NECKLACES = (
    lambda: _beads(46, 15, 6, CREAM) + _beads(76, 19, 6.6, CREAM),
    lambda: _pendant(68, GOLD, _gem(heart(21), RUBY)),
    lambda: _beads(74, 13, 9.5, *_RAINBOW),
    lambda: _fringed(60, SILVER, [_gem(droplet(r), SAPPHIRE, SILVER) for r in (6, 8, 11, 8, 6)]),
    _garland,
    lambda: _fringed(66, GOLD, [_charm(star(r), SUN) for r in (10, 13, 19, 13, 10)]),
    _ribbon_choker,
    lambda: _beads(66, 23, 4.2, TEAL, WHITE) + at(0, 82, _miniature(nature.butterfly(BLUE), .36)),
    _royal_collar,
    lambda: _chain(_thread(38), GOLD) + _bead(0, 40, 6, EMERALD) + _pendant(70, GOLD, _gem(regular(6, 20, 2), EMERALD)))


def necklace(n=2):
    return _NECKLACES[n - 2]()


# Earrings hang from the origin.

def _dangling(drop, metal, *art):
    return _chain(f'M0 0V{drop}', metal) + _bead(0, 0, 5, metal) + at(0, drop, *art)


def _feather():
    barbs = stroke('M0 0V-50M0-18l-10-9M0-18l10-9M0-32l-9-8M0-32l9-8', WHITE, 1.6, .8)
    return at(0, 0, solid(petal(58, 30), TEAL, 3, 1.8, glow(0, -54, 22, 26, PURPLE, .9) + barbs), turn=180)


def _chandelier():
    drops = (at(x, y, _gem(droplet(4.5), PURPLE)) for x, y in ((-15, 34), (0, 42), (15, 34)))
    return group(_chain('M-15 18v12M0 18v18M15 18v12'), drops, _charm('M-19 19Q-16-2 0-4Q16-2 19 19Z', GOLD),
                 _bead(0, 9, 5, PURPLE))


_EARRINGS = (
    lambda: _dangling(36, GOLD, _bead(0, -19, 7, CREAM), _bead(0, 0, 12, CREAM)),
    lambda: tube(oval(0, 26, 19, 25), GOLD, 5, 1.8) + _bead(0, 0, 5.5, GOLD) + twinkle(-15, 38, 7),
    lambda: _dangling(34, GOLD, _gem(heart(17), RUBY)),
    lambda: _dangling(44, SILVER, _gem(droplet(13), SAPPHIRE, SILVER)),
    lambda: _dangling(48, GOLD, _charm(star(18), SUN), at(0, -28, _charm(star(9), SUN))),
    lambda: _dangling(32, GOLD, _miniature(food.cherries(), .28)),
    lambda: _dangling(14, SILVER, _feather()),
    lambda: _dangling(32, GOLD, room.flower(21, ROSE)),
    lambda: _dangling(14, GOLD, _chandelier()),
    lambda: group(_bead(0, y, r, colour) for y, r, colour in ((0, 6, RED), (14, 7.5, SUN), (31, 9, GREEN),
                                                              (52, 11.5, BLUE))))


def earring(n=2):
    return _EARRINGS[n - 2]()


# Nose rings sit on the origin.

def _hoop(metal, r=9):
    return tube(f'M0-3A{r} {r} 0 1 1 {-r * .8} {r * .7}', metal, 2.6, 1.2)


_NOSE_RINGS = (
    lambda: _hoop(GOLD),
    lambda: at(1, 0, _gem(regular(4, 8, 1), ICE, SILVER), scale=.9),
    lambda: _charm(heart(9, 1, 1), RUBY),
    lambda: _hoop(SILVER, 10) + _bead(8, 14, 5, SAPPHIRE),
    lambda: _charm(star(10, x=1), SUN),
    lambda: at(1, 0, room.flower(11, ROSE)),
    lambda: _hoop(GOLD, 11) + group(_bead(*polar(12, angle, 2, 8), 3.6, CREAM) for angle in (60, 100, 140, 180, 220)),
    lambda: at(3, 0, solid(_crescent(9), PURPLE, 2, 1.6)),
    lambda: _hoop(GOLD, 7) + at(3, 21, _gem(droplet(6), EMERALD), scale=.8),
    lambda: at(3, 0, _miniature(nature.butterfly(BLUE), .16)))


def nose_ring(n=2):
    return _NOSE_RINGS[n - 2]()
