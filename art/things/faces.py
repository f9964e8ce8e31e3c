"""The one friendly face that toys, animals, fruit and ornaments share."""
from art.kit.draw import *


def eye(x=0, y=0, r=6):
    """A bead of an eye with two glints."""
    return (flat(oval(x, y, r, r * 1.2), INK) + flat(oval(x - r * .3, y - r * .45, r * .4), WHITE)
            + flat(oval(x + r * .38, y + r * .5, r * .19), WHITE, .9))


def shut_eye(x=0, y=0, r=6):
    return stroke(f'M{x - r * 1.2} {y}q{r * 1.2} {r * 1.5} {r * 2.4} 0', INK, 2.8)


def cheek(x=0, y=0, r=12):
    return glow(x, y, r, r * .75, BLUSH, .75)


def smile(x=0, y=0, r=7):
    return stroke(f'M{x - r} {y}q{r} {r * 1.1} {2 * r} 0', INK, 2.6)


def grin(x=0, y=0, r=7):
    """An open, laughing mouth."""
    lips = f'M{x - r} {y}q{r} {r * .3} {2 * r} 0c0 {r * 1.7} {-2 * r} {r * 1.7} {-2 * r} 0Z'
    tongue = flat(oval(x, y + r * 1.25, r * .75, r * .6), '#ff8fa0')
    return flat(lips, '#b23a52') + clipped(lips, tongue) + stroke(lips, '#8c3044', 1.8)


def snout(x=0, y=0, colour=INK, r=6):
    """A furry animal's nose, with its two-curled smile beneath."""
    nose = f'M{-r} {-r * .4}Q0 {-r} {r} {-r * .4}Q{r * .8} {r * .6} 0 {r * .8}Q{-r * .8} {r * .6} {-r} {-r * .4}Z'
    return at(x, y, both(stroke(f'M0 0v{r + 1}q4 7 10 1', INK, 2.2)), flat(nose, colour), stroke(nose, colour, 2),
              flat(oval(-r * .3, -r * .25, r * .35, r * .2), WHITE, .7))


def face(x=0, y=0, spread=20, mouth=smile, eyes=eye, scale=1):
    """Eyes `spread` either side of (x, y), blush and a mouth. `mouth=None` leaves room for a beak or a snout."""
    return at(x, y, both(cheek(spread + 10, 12)), eyes(-spread, 0), eyes(spread, 0), mouth(0, 9) if mouth else '',
              scale=scale)
