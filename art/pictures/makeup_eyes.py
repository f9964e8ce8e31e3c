"""What the make-up scene does for the mother's eyes. Drawings have their origin between the eyes."""
from art.cast import mother_face as face
from art.kit.draw import *

EYES_SIZE = (260, 100)

# Her own colour first.
IRISES = (face.IRIS, '#3f9bf0', '#9a5a2c', '#a468f0', '#6cc93c', '#ff6fae', '#8f9db3', '#f5a623', '#2f4fc4', '#e8504f',
          '#35d6e6')


def assets():
    # The spa shows these two as well, and places the whites a little differently: hence their margin.
    yield Picture('Makeup_Char_Eye_Back', EYES_SIZE, face.eye_whites(margin=10))
    for number, colour in enumerate(IRISES, 1):
        yield Picture(f'Makeup_Eye_Ball_{number}', EYES_SIZE, face.irises(colour))
