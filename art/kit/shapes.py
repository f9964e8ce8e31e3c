"""Outlines as SVG path data. Throughout the kit y grows downwards and angles are degrees, clockwise."""
import math


def _pair(point):
    return f'{point[0]:.1f} {point[1]:.1f}'


def polar(radius, angle, x=0, y=0):
    """The point at `angle` from straight up."""
    return x + radius * math.sin(math.radians(angle)), y - radius * math.cos(math.radians(angle))


def oval(x, y, rx, ry=None):
    ry = rx if ry is None else ry
    return f'M{x - rx} {y}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0Z'


def ring(x, y, rx, ry, thickness):
    """An oval with a hole in it."""
    ix, iy = rx - thickness, ry - thickness
    return oval(x, y, rx, ry) + f'M{x - ix} {y}a{ix} {iy} 0 1 1 {2 * ix} 0a{ix} {iy} 0 1 1 {-2 * ix} 0Z'


def box(x, y, w, h, r=0):
    """A rectangle from its top left corner, with corners of radius `r`."""
    r = min(r, w / 2, h / 2)
    arc = f'a{r} {r} 0 0 1 '
    return (f'M{x + r} {y}h{w - 2 * r}{arc}{r} {r}v{h - 2 * r}{arc}{-r} {r}'
            f'h{2 * r - w}{arc}{-r} {-r}v{2 * r - h}{arc}{r} {-r}Z')


def slab(w, h, r=0, x=0, y=0):
    """A rounded rectangle about its centre."""
    return box(x - w / 2, y - h / 2, w, h, r)


def polygon(points, r=0):
    """Straight sides, with each corner rounded off over `r` units."""
    points = list(points)

    def towards(corner, other):
        share = min(.5, r / math.dist(corner, other))
        return _pair([c + (o - c) * share for c, o in zip(corner, other)])

    corners = zip(points[-1:] + points[:-1], points, points[1:] + points[:1])
    return 'M' + 'L'.join(f'{towards(p, a)}Q{_pair(p)} {towards(p, b)}' for a, p, b in corners) + 'Z'


def regular(sides, radius, r=0, turn=0):
    """A regular polygon with a corner at `turn`."""
    return polygon((polar(radius, turn + 360 * k / sides) for k in range(sides)), r)


def star(radius, points=5, inner=.55, x=0, y=0):
    """A plump star with soft tips."""
    tips = (polar(radius * (inner if k % 2 else 1.08), 180 * k / points, x, y) for k in range(2 * points))
    return polygon(tips, radius * .16)


def heart(r, x=0, y=0):
    def p(px, py):
        return _pair((x + px * r, y + py * r))

    return (f'M{p(0, -.45)}C{p(.25, -1.1)} {p(1.05, -.95)} {p(1, -.2)}C{p(.96, .3)} {p(.35, .68)} {p(0, .92)}'
            f'C{p(-.35, .68)} {p(-.96, .3)} {p(-1, -.2)}C{p(-1.05, -.95)} {p(-.25, -1.1)} {p(0, -.45)}Z')


def droplet(r, x=0, y=0):
    """A drop whose round belly, of radius `r`, is centred on (x, y)."""
    return (f'M{x} {y - 1.9 * r}C{x + .3 * r} {y - 1.2 * r} {x + r} {y - .7 * r} {x + r} {y}'
            f'a{r} {r} 0 0 1 {-2 * r} 0C{x - r} {y - .7 * r} {x - .3 * r} {y - 1.2 * r} {x} {y - 1.9 * r}Z')


def petal(length, width):
    """A leaf or petal, pointed at both ends, growing upwards from the origin."""
    w = width * .66
    return f'M0 0C{-w} {-length * .3} {-w} {-length * .7} 0 {-length}C{w} {-length * .7} {w} {-length * .3} 0 0Z'


def scallop(rx, ry, lobes, x=0, y=0, bulge=.56):
    """An oval with a frilled edge: clouds, foam, doilies. A smaller `bulge` (from .5) makes rounder lobes."""
    points = [(x + rx * math.sin(a), y - ry * math.cos(a)) for a in (math.tau * k / lobes for k in range(lobes + 1))]
    arcs = (f'A{math.dist(a, b) * bulge:.1f} {math.dist(a, b) * bulge:.1f} 0 0 1 {_pair(b)}'
            for a, b in zip(points, points[1:]))
    return f'M{_pair(points[0])}{"".join(arcs)}Z'


def smooth(points, closed=True):
    """A flowing curve through the points. Give a point twice to make a corner there."""
    points = list(points)
    padded = points[-1:] + points + points[:2] if closed else points[:1] + points + points[-1:]
    path = f'M{_pair(points[0])}'
    for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:]):
        if b != c:
            leave = b if a == b else [q + (n - p) / 6 for p, q, n in zip(a, b, c)]
            arrive = c if c == d else [q - (n - p) / 6 for p, q, n in zip(b, c, d)]
            path += f'C{_pair(leave)} {_pair(arrive)} {_pair(c)}'
    return path + ('Z' if closed else '')


def symmetric(points):
    """A smooth closed shape from the points of its right half, top to bottom."""
    points = list(points)
    return smooth(points + [(-x, y) for x, y in reversed(points) if x])


def capsule(start, end, start_radius, end_radius=None):
    """A limb or a handle: round at both ends, tapering from one radius to the other."""
    r0, r1 = start_radius, start_radius if end_radius is None else end_radius
    heading = math.degrees(math.atan2(end[0] - start[0], start[1] - end[1]))
    side = math.degrees(math.acos((r0 - r1) / math.dist(start, end)))
    return (f'M{_pair(polar(r0, heading - side, *start))}L{_pair(polar(r1, heading - side, *end))}'
            f'A{r1} {r1} 0 {int(r1 > r0)} 1 {_pair(polar(r1, heading + side, *end))}'
            f'L{_pair(polar(r0, heading + side, *start))}'
            f'A{r0} {r0} 0 {int(r0 > r1)} 1 {_pair(polar(r0, heading - side, *start))}Z')


def wave(left, right, y, length, height):
    """An open wavy line from left to right."""
    return f'M{left} {y}q{length / 4} {-2 * height} {length / 2} 0' + f't{length / 2} 0' * (
        math.ceil(2 * (right - left) / length) - 1)
