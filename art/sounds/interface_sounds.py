"""Buttons, supplies and the opening logo."""
import numpy as np

from bake.audio import lowpass, samples
from bug_sounds import cry
from foley import (bubbling, burst, buzz, clank, driven, echoing, mix, noise, ragged, ring, rubble, rush, series,
                   shaped, sine, struck, swept, thump, tick, vary)
from weapon_sounds import blast


def _chime(seconds, hertz):
    return ring(seconds, hertz, [1, 2.005, 3.01, 4.2])


def click(dice):
    return mix((0, -5, burst(dice, 0.012, 1500, 6000)), (0, 0, ring(0.06, 880, [1, 2.01, 3.4])),
               (0, -6, thump(0.04, 210)), (0.032, -9, ring(0.07, 1320, [1, 2.01])))


def refusal(dice):
    def knock(hertz):
        reed = shaped(lowpass(buzz(dice, 0.13, hertz) + buzz(dice, 0.13, hertz * 1.06), 1100), [1, 0.9, 0.6, 0])
        return mix((0, 0, reed), (0, -6, tick(dice, 700)))
    return echoing(mix((0, 0, knock(233)), (0.13, 0, knock(175))), 0.25, -20)


def radar(dice):
    sweep = shaped(rush(dice, 0.3, [700, 2600], 0.4), [0, 1, 0])
    return echoing(mix((0, -14, sweep), (0.08, 0, _chime(0.7, 1175)), (0.4, -11, _chime(0.6, 1160))), 1.1, -9)


def restock(dice):
    belt = series(dice, 6, 0.04, lambda: clank(dice, 0.05, 2100))
    slide = shaped(rush(dice, 0.1, [1400, 3000], 0.8), [0, 1, 0.5])
    return driven(mix((0, -3, clank(dice, 0.12, 420)), (0.08, -7, belt), (0.36, -10, slide),
                      (0.46, 0, clank(dice, 0.14, 760)), (0.46, -5, thump(0.09, 130))), 2)


def refuel(dice):
    flow = shaped(ragged(dice, rush(dice, 0.65, [500, 1200], 0.8), 22), [0, 1, 1, 1, 0])
    return mix((0, -3, clank(dice, 0.1, 560)), (0.06, -5, flow), (0.1, 0, bubbling(dice, 22, 0.55, 330)),
               (0.7, -5, clank(dice, 0.08, 900)), (0.71, -12, burst(dice, 0.25, 3000, 8000)))


def dry_fire(dice):
    def trigger():
        return mix((0, -7, tick(dice, 2800)), (0.03, 0, clank(dice, 0.07, 1150)), (0.03, -9, thump(0.04, 200)))
    return echoing(driven(series(dice, 2, 0.19, trigger), 3), 0.25, -16)


def lay_mine(dice):
    return mix((0, -3, rubble(dice, 25, 0.2, 1100)), (0.14, -2, thump(0.12, 100)), (0.14, -4, clank(dice, 0.12, 380)),
               (0.32, -7, series(dice, 4, 0.04, lambda: tick(dice, 2600))),
               (0.55, -11, series(dice, 2, 0.1, lambda: _chime(0.12, 1760))))


def smoke(dice):
    def canister():
        return mix((0, 0, thump(0.09, 170)), (0, -2, struck(rush(dice, 0.12, [700, 450], 0.4))))
    hiss = shaped(ragged(dice, rush(dice, 1.3, [4200, 3000, 1700], 2), 14, 0.3), [0, 1, 0.8, 0.5, 0.2, 0])
    return echoing(mix((0, 0, series(dice, 3, 0.09, canister)), (0.15, -5, hiss)), 0.6, -17)


def logo(dice):
    """Swells with the emblem, strikes with the title, and is gone when the screen is dark."""
    swell, tail = 3.7, 5.4

    def choir_of_saws(seconds, keys):
        # Uneven detuning and starts, or the voices would beat in step and the swell would pump.
        voices = [buzz(dice, seconds + 0.1, vary(dice, 440 * 2 ** ((key - 69) / 12), 0.006), 0.002) for key in keys * 5]
        return sum(voice[dice.integers(samples(0.1)):][:samples(seconds)] for voice in voices)

    # A short breath before the blow makes it land harder.
    rising = np.append(np.linspace(0.2, 1, 40) ** 2.5, 0)
    drone = shaped(swept(choir_of_saws(swell, [33, 45, 52, 57, 58]), [130, 300, 1500], 2.2), rising)
    wind = shaped(rush(dice, swell, [250, 700, 5000], 1.2), rising ** 2)
    legs = shaped(series(dice, 52, 0.05, lambda: tick(dice, 1900), 0.3), [0, 0.3, 0.6, 1, 0])
    chord = swept(choir_of_saws(tail, [38, 45, 50, 57, 62, 65]), [1500, 650, 420, 260, 150], 2.6)
    # The first notes of the menu's theme.
    call = mix(*[(start, 0, _chime(2.2, hertz)) for start, hertz in
                 [(0, 587.3), (0.75, 440), (1, 587.3), (1.25, 659.3), (1.5, 698.5)]])
    rumble = shaped(noise(dice, swell, 40, 140), [0, 1, 1])
    dry = mix((0, -4, drone), (0, -11, wind), (0.9, -20, legs), (0, -20, rumble),
              (2.5, -19, cry(dice, 1, [300, 520, 700], [700, 1900], 30)), (swell, -1, blast(dice, 1.7)),
              (swell, -7, clank(dice, 2.2, 147)), (swell, -3, shaped(chord, [1, 0.65, 0.45, 0.3, 0.14, 0.05, 0])),
              (swell, -14, struck(sine(3.5, [55, 36.7, 36.7, 36.7]))), (swell + 0.9, -15, call))
    return shaped(echoing(dry, 2.8, -9)[:len(dry)], [1] * 8 + [0])
