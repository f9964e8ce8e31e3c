"""The tools that the spa, the bath, the check-ups and the feeding scene have in common."""
from art.kit.draw import *
from art.things import toiletries


def assets():
    dish = at(0, 8, toiletries.soap_dish())
    yield Picture('Soap_Thumb1', (170, 140), dish + at(0, -17, toiletries.soap()))
    yield Picture('soap_thumb_2', (170, 140), dish)
    yield Picture('SoapUse', (120, 96), toiletries.soap())
    yield Picture('Baby_towel_thumb', (176, 130), toiletries.folded_towels())
    yield Picture('Baby_towel_use', (156, 160), toiletries.towel())
    yield Picture('Mom_Tissue_Use', (104, 104), toiletries.tissue())
    yield Picture('water_drop', (22, 30), toiletries.water_drop())
    for n in range(1, toiletries.PILLS + 1):
        yield Picture(f'Mom_Medicone_use{n}', (60, 60), toiletries.pill(n))
