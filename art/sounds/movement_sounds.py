"""Terran boots, legs, tracks and engines. Each lasts about as long as a move of five cells."""
from bake.audio import bandpass, lowpass
from foley import (bubbling, burst, buzz, clank, driven, echoing, mix, noise, pulsed, ragged, rubble, rush, series,
                   shaped, sine, swept, thump, vary)

PASSING = [0, 0.85, 1, 1, 0.9, 0.7, 0.3, 0]


def _diesel(dice, seconds, revs):
    firing = pulsed(noise(dice, seconds, 120, 1300), revs, 5)
    return driven(mix((0, 0, bandpass(buzz(dice, seconds, revs, 0.04), 70, 600)), (0, -1, firing)), 2)


def boots(dice):
    def step():
        return mix((0, 0, burst(dice, 0.08, 90, vary(dice, 600, 0.3))), (0.015, -5, rubble(dice, 9, 0.07, 2000)),
                   (0.05, -21, clank(dice, 0.05, vary(dice, 2400, 0.3))))
    return mix((0, 0, series(dice, 5, 0.17, step)), (0.07, -6, series(dice, 4, 0.185, step, 0.12)))


def boots_in_brush(dice):
    leaves = shaped(ragged(dice, ragged(dice, noise(dice, 1, 1800, 7000), 11, 0.9), 220), PASSING)
    return mix((0, 0, lowpass(boots(dice), 1300)), (0, -5, leaves), (vary(dice, 0.3, 0.6), -4, rubble(dice, 4, 0.3)))


def mech(dice):
    def stride():
        servo = shaped(bandpass(buzz(dice, 0.17, vary(dice, [300, 560, 470])), 400, 2600), [0, 1, 1, 0])
        return mix((0, -7, servo), (0.12, -5, thump(0.22, 62)), (0.12, 0, clank(dice, 0.3, vary(dice, 310))),
                   (0.19, -18, burst(dice, 0.16, 3000, 8000)))
    return echoing(series(dice, 3, vary(dice, 0.31), stride, 0.02), 0.4, -20)


def carrier(dice):
    revs = vary(dice, [52, 78, 96, 72, 90, 70])
    return shaped(mix((0, 0, _diesel(dice, 1.1, revs)), (0, -25, sine(1.1, revs * 17)),
                      (0, -13, ragged(dice, noise(dice, 1.1, 900, 4000), 90))), PASSING)


def tank(dice):
    revs = vary(dice, [27, 39, 44, 42, 33])
    links = series(dice, 19, 0.062, lambda: clank(dice, 0.08, vary(dice, 640, 0.2)), 0.12)
    squeal = ragged(dice, rush(dice, 1.25, vary(dice, [2300, 2700, 2200]), 0.08), 8, 1)
    return shaped(mix((0, 0, _diesel(dice, 1.25, revs)), (0, -4, links), (0, -16, squeal)), PASSING)


def _flyby(dice, seconds, roar, turbine):
    doppler = vary(dice, [1.1, 1.1, 1, 0.75, 0.68])
    return mix((0, 0, ragged(dice, rush(dice, seconds, doppler ** 2 * roar, 2.4), 70, 0.4)),
               (0, -6, noise(dice, seconds, 60, 260)), (0, -21, sine(seconds, doppler * turbine)))


def fighter(dice):
    return shaped(_flyby(dice, 1.1, 2300, 4300), [0, 0.5, 1, 0.6, 0.25, 0])


def attack_plane(dice):
    return shaped(_flyby(dice, 1.2, 1200, 2700), [0, 0.7, 1, 0.8, 0.35, 0])


def bomber(dice):
    drone = sum(buzz(dice, 1.3, vary(dice, [92, 94, 88, 80], 0.03)) for _ in range(4))
    return shaped(mix((0, 0, _flyby(dice, 1.3, 560, 1700)), (0, -3, lowpass(drone, 700))), PASSING)


def _rotor(dice, seconds, beats):
    beats = vary(dice, [beats, beats * 1.06, beats * 0.95], 0.07)
    return mix((0, 0, driven(pulsed(noise(dice, seconds, 70, 1100), beats, 7), 2.5)),
               (0, -17, noise(dice, seconds, 700, 4500)), (0, -29, sine(seconds, beats * 190)))


def gunship(dice):
    return shaped(_rotor(dice, 1.2, 17), PASSING)


def air_transport(dice):
    return shaped(lowpass(_rotor(dice, 1.3, 10) + 0.7 * _rotor(dice, 1.3, 11), 2200), PASSING)


def ship(dice):
    wash = ragged(dice, rush(dice, 1.3, vary(dice, [600, 1700, 900, 1500, 800], 0.2), 2.2), 7, 0.5)
    return shaped(mix((0, -6, lowpass(_diesel(dice, 1.3, vary(dice, [19, 24, 21])), 320)), (0, 0, wash),
                      (0.2, -10, bubbling(dice, 35, 1, 650))), PASSING)


def hovercraft(dice):
    fan = swept(buzz(dice, 1.2, vary(dice, [120, 175, 180, 150])), 700, 3)
    return shaped(mix((0, -3, fan), (0, 0, rush(dice, 1.2, [900, 2600, 1700], 2.5))), PASSING)
