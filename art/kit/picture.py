"""Renders drawings, measures them, and makes picture files of them."""
import functools
import io
import subprocess
from dataclasses import dataclass
from typing import Callable, Union

from PIL import Image

from art.kit.paint import at, group, shadow
from art.kit.png import recode

WIDTH, HEIGHT = 768, 1024


def render_png(art, left, top, width, height, scale=1):
    """The PNG bytes of one rectangle of a drawing."""
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(width * scale)}" height="{round(height * scale)}" '
           f'viewBox="{left} {top} {width} {height}">{art}</svg>')
    done = subprocess.run(['rsvg-convert', '--unlimited'], input=svg.encode(), capture_output=True)
    if done.returncode:
        raise ValueError(done.stderr.decode().strip())
    return done.stdout


def render(art, left, top, width, height, scale=1):
    return Image.open(io.BytesIO(render_png(art, left, top, width, height, scale))).convert('RGBA')


@functools.cache
def trimmed(art):
    """A drawing rendered with nothing clear around it: (image, left, top)."""
    reach, step = 2048, 8
    rough = render(art, -reach, -reach, 2 * reach, 2 * reach, 1 / step).getchannel('A').getbbox()
    if not rough:
        raise ValueError('the drawing is empty')
    left, top, right, bottom = (side * step - reach + pad for side, pad in zip(rough, (-16, -16, 16, 16)))
    image = render(art, left, top, right - left, bottom - top)
    ink = image.getchannel('A').getbbox()
    return image.crop(ink), left + ink[0], top + ink[1]


def bounds(art):
    """Where a drawing has ink: (left, top, width, height)."""
    image, left, top = trimmed(art)
    return left, top, image.width, image.height


def fit(art, width, height=None):
    """The drawing centred on the origin, as large as fits."""
    left, top, w, h = bounds(art)
    return at(0, 0, at(-left - w / 2, -top - h / 2, art), scale=min(width / w, (height or width) / h))


def standing(art, width, height=None):
    """Like `fit`, with a contact shadow beneath, and resting on the bottom of the space."""
    height = height or width
    left, top, w, h = bounds(art)
    scale = min(width / w, (height - 7) / h)
    floor = height / 2 - 7
    return shadow(0, floor - 2, w * scale * .48, 9) + at(0, floor, at(-left - w / 2, -top - h, art), scale=scale)


def spot(x, y):
    """A point of the game (y up) in the coordinates of a backdrop (y down)."""
    return x, HEIGHT - y


@dataclass
class Picture:
    """A PNG file of `size` with the drawing's origin at its centre. `art` may be a function, called when written."""
    name: str
    size: tuple
    art: Union[str, Callable[[], str]]

    @property
    def files(self):
        return [f'{self.name}.png']

    def png(self):
        width, height = self.size
        return render_png(self.art() if callable(self.art) else self.art, -width / 2, -height / 2, width, height)

    def write(self, folder):
        (folder / self.files[0]).write_bytes(recode(self.png()))


def cutout(name, centre, size, *art):
    """The piece of a full-screen drawing that the game shows centred on `centre`, a point of the game (y up).

    Layers cut from one drawing line up in the game by themselves.
    """
    x, y = spot(*centre)
    return Picture(name, size, at(-x, -y, *art))


def backdrop(name, *art):
    """A full-screen picture, drawn from the top left corner."""
    return cutout(name, (WIDTH / 2, HEIGHT / 2), (WIDTH, HEIGHT), *art)


def thumbnail(name, size, *art, margin=3, stands=False):
    """A drawing of any size and place, fitted into a picture; one that `stands` gets a contact shadow."""
    place = standing if stands else fit
    return Picture(name, size, lambda: place(group(*art), size[0] - 2 * margin, size[1] - 2 * margin))
