"""The game's colours: soft for rooms, brighter for things to touch."""
import colorsys

SKIN, HAIR, INK = '#ffd9bd', '#8a4f32', '#4a2a2e'
BLUE, PINK, SUN, MINT, LILAC, CREAM = '#7cc8f2', '#ff9fc2', '#ffd65c', '#8fe0c0', '#c3a6f0', '#fffaf0'
RED, CORAL, ORANGE, GREEN, TEAL = '#f65a64', '#ff8a7a', '#ffa94d', '#7fd06c', '#4fc9c4'
NAVY, PURPLE, ROSE, BROWN, WOOD = '#5b83dc', '#a078e6', '#ff6fa5', '#b97c50', '#f3cf9f'
WHITE, STEEL, SLATE, WATER, BLUSH, SHADE = '#ffffff', '#cbd5e6', '#6d7290', '#cdeeff', '#ff7f8e', '#6a4a6a'
PASTELS = (PINK, SUN, BLUE, MINT, LILAC)


def _channels(colour):
    return [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def _colour(channels):
    return '#%02x%02x%02x' % tuple(round(min(max(c, 0), 1) * 255) for c in channels)


def tone(colour, light, warm=0.0):
    """The colour lighter (light > 0) or darker, its hue turned a little so that shade is never grey."""
    hue, lightness, saturation = colorsys.rgb_to_hls(*_channels(colour))
    if light < 0 and saturation == 0 and lightness > .9:
        hue, saturation = .68, .55  # White has no hue of its own: it is shaded in lavender.
    lightness = lightness + (1 - lightness) * light if light > 0 else lightness * (1 + light)
    saturation *= max(0, 1 + min(light, 0) * 1.1)
    return _colour(colorsys.hls_to_rgb((hue - warm) % 1, lightness, saturation))


def edge(colour):
    """The outline that goes with a fill."""
    return tone(colour, -.36, .02)


def mix(first, second, share=.5):
    """`first` with `share` of `second` stirred in."""
    return _colour(a + (b - a) * share for a, b in zip(_channels(first), _channels(second)))
