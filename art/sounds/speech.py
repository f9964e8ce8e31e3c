"""The words of the learning corner and the cheers of the dressing room."""
from functools import partial
from string import ascii_uppercase

from art.kit.mastering import SPEECH, clip
from art.kit.speaker import Speaker
from art.words import ALPHABET, COLOURS, SHAPES

CHEERS = ('So cute!', 'Wonderful!', 'Looking good!', 'How lovely!', 'Beautiful!')
LEXICON = {'cyan': (('s ay', 1), ('ae n', 1)), 'yoyo': (('y ow', 1), ('y ow', 0)),
           'umbrella': (('ah m b', 0), ('r eh', 1), ('l ax', 0))}  # Split before the b, it pops.


def letter(name):
    return f'{"Ay" if name == "A" else name}, is the letter.'


def word(name):
    return f'{name.replace("-", "")}, say it with me.'


# File name, texts and the time that each has.
FAMILIES = (('alphabet', [letter(name) for name in ascii_uppercase], 1),
            ('Object', [word(name) for name in ALPHABET], 1.2),
            ('Color', [word(name) for name in COLOURS], 1.2),
            ('Shape', [word(name) for name in SHAPES], 1.2),
            ('Char_dressup', CHEERS, 1.28))


def assets():
    speaker = Speaker((text for _, texts, _ in FAMILIES for text in texts), LEXICON)
    for family, texts, seconds in FAMILIES:
        for number, text in enumerate(texts, 1):
            yield clip(f'{family}_{number}', partial(speaker.say, text), seconds, SPEECH)
