"""Turns outlines into drawings. A drawing is a string of SVG; drawings are layered by adding them.

Light falls from the top left: a volume has a lit fill, a crescent of shade low on the right, an outline in a darker
tone of its own colour and, if it shines, a gloss stroke.
"""
import hashlib
from xml.sax.saxutils import escape

from art.kit.palette import SHADE, WATER, WHITE, edge, tone
from art.kit.shapes import oval

_EVERYWHERE = 'x="-4000" y="-4000" width="8000" height="8000"'


def _define(tag, attributes, content):
    """A definition and the reference to it. Its id comes from its content, so equal drawings are equal strings."""
    name = 'd' + hashlib.md5((tag + attributes + content).encode()).hexdigest()[:12]
    return f'<{tag} id="{name}" {attributes}>{content}</{tag}>', f'url(#{name})'


def _paths(d):
    return [d] if isinstance(d, str) else list(d)


# Arranging

def group(*art):
    """Drawings, and sequences of drawings, one over the other."""
    return ''.join(part if isinstance(part, str) else group(*part) for part in art)


def at(x, y, *art, scale=1, turn=0):
    """The drawings moved to (x, y). `scale` is a number or a pair; (-1, 1) mirrors."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({sx} {sy})">{group(*art)}</g>'


def mirrored(*art):
    return at(0, 0, *art, scale=(-1, 1))


def both(*art):
    """The drawings and their mirror image."""
    half = group(*art)
    return half + mirrored(half)


def around(count, *art, start=0):
    """Copies turned evenly about the origin: petals, rays, spokes."""
    spoke = group(*art)
    return group(at(0, 0, spoke, turn=start + 360 * k / count) for k in range(count))


def faded(opacity, *art):
    return f'<g opacity="{opacity}">{group(*art)}</g>'


def _masked(content, art):
    definition, url = _define('mask', f'maskUnits="userSpaceOnUse" {_EVERYWHERE}', content)
    return f'{definition}<g mask="{url}">{group(*art)}</g>'


def clipped(d, *art):
    """What lies inside the outline, or inside any of a list of outlines."""
    first, *others = _paths(d)
    if others:  # Overlapping clip paths cancel out where they wind in opposite ways; a mask does not.
        return _masked(group(flat(path, WHITE) for path in (first, *others)), art)
    definition, url = _define('clipPath', '', f'<path d="{first}"/>')
    return f'{definition}<g clip-path="{url}">{group(*art)}</g>'


def pierced(d, *art):
    """What lies outside the outline, or outside all of a list of outlines."""
    return _masked(f'<rect {_EVERYWHERE} fill="#fff"/>' + group(flat(path, '#000') for path in _paths(d)), art)


# Plain paint

def flat(d, colour, opacity=1):
    return f'<path d="{d}" fill="{colour}" fill-opacity="{opacity}"/>'


def stroke(d, colour, width, opacity=1, dash=None):
    """A line with round ends; `dash` is a pair (stitch, gap)."""
    dashes = f' stroke-dasharray="{dash[0]} {dash[1]}"' if dash else ''
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-opacity="{opacity}" '
            f'stroke-linecap="round" stroke-linejoin="round"{dashes}/>')


def gradient(d, *colours, across=False):
    """A fill that runs through the colours from top to bottom, or across. A colour may be a pair (colour, opacity)."""
    pairs = [colour if isinstance(colour, tuple) else (colour, 1) for colour in colours]
    stops = ''.join(f'<stop offset="{k / (len(pairs) - 1)}" stop-color="{colour}" stop-opacity="{opacity}"/>'
                    for k, (colour, opacity) in enumerate(pairs))
    definition, url = _define('linearGradient', '' if across else 'x2="0" y2="1"', stops)
    return definition + flat(d, url)


def glow(x, y, rx, ry, colour, opacity):
    """Blush, lamplight and soft shade: a radial fade, far cheaper to render than a blur."""
    definition, url = _define('radialGradient', '', f'<stop offset=".3" stop-color="{colour}" stop-opacity="{opacity}"/>'
                                                    f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/>')
    return definition + flat(oval(x, y, rx, ry), url)


def shadow(x, y, rx, ry=None):
    """The contact shadow of something that stands at (x, y)."""
    return glow(x, y, rx, ry or max(7, rx * .2), SHADE, .35)


def gloss(d, width=5):
    return stroke(d, WHITE, width, .75)


def twinkle(x, y, r, colour=WHITE):
    """A four-pointed glint."""
    return at(x, y, flat(f'M0 {-r}Q{r * .14} {-r * .14} {r} 0Q{r * .14} {r * .14} 0 {r}'
                         f'Q{-r * .14} {r * .14} {-r} 0Q{-r * .14} {-r * .14} 0 {-r}Z', colour))


# Volumes

def solid(d, colour, depth=7, line=3.2, inside='', outline=None):
    """One rounded volume. `depth` is the width of its shade; `inside` is painted on it and clipped to it.

    A list of outlines melts into one volume with one line around it.
    """
    paths, outline = _paths(d), outline or edge(colour)
    if len(paths) == 1:
        definition, lit = _define('linearGradient', 'x2=".25" y2="1"',
                                  f'<stop stop-color="{tone(colour, .3)}"/><stop offset=".7" stop-color="{colour}"/>')
        under, over = '', stroke(paths[0], outline, line) if line else ''
    else:
        definition, lit = '', tone(colour, .08)
        under, over = group(stroke(path, outline, 2 * line) for path in paths), ''
    shade = (flat(path, tone(colour, -.09, .012)) for path in paths)
    light = at(-depth * .55, -depth, (flat(path, lit) for path in paths))
    return definition + under + clipped(paths, shade, light, inside) + over


def ball(x, y, r, colour, line=3.2, inside=''):
    """A shiny sphere: beads, berries, knobs."""
    shine = gloss(f'M{x - r * .62} {y - r * .22}Q{x - r * .52} {y - r * .56} {x - r * .18} {y - r * .64}', r * .16)
    return solid(oval(x, y, r), colour, r * .2, line, inside + shine)


def tube(d, colour, width, line=3):
    """An outlined, rounded line: handles, straws, rails, cords."""
    return (stroke(d, edge(colour), width + 2 * line) + stroke(d, tone(colour, -.07, .01), width)
            + at(-width * .07, -width * .1, stroke(d, tone(colour, .14), width * .62)))


def glass(d, colour=WATER, opacity=.4, line=3, inside=''):
    """A volume to see through."""
    return clipped(d, flat(d, colour, opacity), inside, stroke(d, WHITE, 10, .5)) + stroke(d, edge(colour), line)


def bubble(x, y, r):
    rim = glow(x + r * .3, y + r * .45, r * .7, r * .5, '#ffc8ec', .45)
    return (flat(oval(x, y, r), WHITE, .38) + clipped(oval(x, y, r), rim) + stroke(oval(x, y, r), '#8fcbe6', 2)
            + gloss(f'M{x - r * .62} {y - r * .2}q{r * .1} {-r * .36} {r * .44} {-r * .44}', max(2, r * .13)))


# Patterns, usually given as `inside`

def tiled(motif, step, step_y=None, staggered=True):
    """The motif repeated over the whole plane, one copy on the origin; every other row is shifted by half a step."""
    step_y = step_y or step
    shift = step / 2 if staggered else 0
    spots = [(x, y) for x in (0, step) for y in (0, 2 * step_y)] + [(x + shift, step_y) for x in (0, step, -step)]
    definition, url = _define('pattern', f'patternUnits="userSpaceOnUse" width="{step}" height="{2 * step_y}"',
                              group(at(x, y, motif) for x, y in spots))
    return f'{definition}<rect {_EVERYWHERE} fill="{url}"/>'


def dots(colour=WHITE, r=4, step=26, opacity=.75):
    return tiled(flat(oval(0, 0, r), colour, opacity), step, round(step * .85))


def stripes(colour=WHITE, width=12, step=None, turn=0, opacity=.6):
    """Upright stripes, or level ones with `turn=90`."""
    step = step or 2 * width
    count = int(1100 / step)
    return at(0, 0, flat(''.join(f'M{k * step - width / 2} -1500h{width}v3000h{-width}Z' for k in range(-count, count)),
                         colour, opacity), turn=turn)


def checks(colour=WHITE, width=16, opacity=.4):
    """Gingham."""
    return stripes(colour, width, opacity=opacity) + stripes(colour, width, turn=90, opacity=opacity)


# Lettering and effects

def lettering(text, size, colour, outline=None, line=0, font='Quicksand'):
    """Bold text, centred on the origin by the height of its capitals."""
    def layer(paint):
        return (f'<text y="{size * .35}" font-family="{font}" font-weight="bold" font-size="{size}" '
                f'text-anchor="middle" stroke-linejoin="round" {paint}>{escape(text)}</text>')

    under = layer(f'fill="{outline}" stroke="{outline}" stroke-width="{2 * line}"') if outline else ''
    return under + layer(f'fill="{colour}"')


def _filtered(steps, art):
    definition, url = _define('filter', 'x="-50%" y="-50%" width="200%" height="200%" '
                                        'color-interpolation-filters="sRGB"', steps)
    return f'{definition}<g filter="{url}">{group(*art)}</g>'


def blurred(radius, *art):
    return _filtered(f'<feGaussianBlur stdDeviation="{radius}"/>', art)


def silhouette(colour, *art, grow=0):
    """The drawing's shape in one colour, fattened by about `grow` units."""
    fatten = (f'<feGaussianBlur stdDeviation="{grow * .62}"/><feComponentTransfer>'
              f'<feFuncA type="linear" slope="18" intercept="-.5"/></feComponentTransfer>') if grow else '<feOffset/>'
    return _filtered(f'{fatten}<feOffset result="shape"/><feFlood flood-color="{colour}"/>'
                     f'<feComposite in2="shape" operator="in"/>', art)


def lifted(*art, height=5):
    """The drawing over its own soft shadow, as if it lay on a table."""
    thing = group(*art)
    return at(height * .4, height, faded(.3, blurred(height * .6, silhouette(SHADE, thing)))) + thing


def sticker(*art, border=6):
    """The drawing with a white, die-cut border."""
    thing = group(*art)
    return lifted(silhouette(WHITE, thing, grow=border), height=2.5) + thing
