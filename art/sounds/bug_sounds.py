"""The Bugs: wet, chittering and low."""
import numpy as np

from foley import (bubbling, burst, buzz, driven, echoing, mix, noise, pulsed, ragged, rubble, rush, scatter, series,
                   shaped, struck, swept, thump, tick, vary)

BREATH = [0, 1, 0.9, 0.7, 0.35, 0]


def cry(dice, seconds, pitch, mouth, rattle):
    """A throat of that pitch, through a mouth whose resonance moves, with a rattle of so many beats a second."""
    seconds, mouth = vary(dice, seconds, 0.15), vary(dice, mouth, 0.15)
    pitch = np.multiply(pitch, dice.uniform(0.85, 1.15, len(pitch)))
    throat = (buzz(dice, seconds, pitch, 0.07) + 0.6 * buzz(dice, seconds, pitch * 0.51, 0.1)
              + 0.7 * noise(dice, seconds, 200, 7000))
    voice = swept(throat, mouth, 0.7) + 0.55 * swept(throat, mouth * 2.4, 0.5)
    return shaped(driven(pulsed(voice, vary(dice, [rattle * 1.2, rattle * 0.75]), 1.8), 2), BREATH)


def _chitter(dice, count, interval, hertz):
    return series(dice, count, interval, lambda: tick(dice, hertz), 0.2)


def _squelch(dice, seconds, hertz):
    slime = ragged(dice, rush(dice, seconds, hertz * vary(dice, [2, 0.6, 1.2, 0.5]), 0.7), 85, 1)
    return mix((0, 0, struck(slime, 0.006)), (0.02, -5, bubbling(dice, 10, seconds * 0.7, hertz * 0.7)))


def _sizzle(dice, seconds):
    return mix((0, -3, shaped(ragged(dice, noise(dice, seconds, 3200, 8500), 200), [0.4, 1, 0.5, 0.2, 0])),
               (0, 0, rubble(dice, 50, seconds, 4200)))


def _bite(dice, size):
    """Mandibles meet, and what is between them gives."""
    return driven(mix((0, 0, tick(dice, 2300 / size)), (0.012, -1, rubble(dice, 12, 0.07 * size, 2400 / size)),
                      (0, -6, thump(0.08 * size, 150 / size ** 0.8)), (0.02, -6, _squelch(dice, 0.2, 1200 / size))), 2)


def _swipe(dice, seconds, hertz):
    return shaped(rush(dice, seconds, vary(dice, [hertz * 0.4, hertz, hertz * 1.6]), 0.8), [0, 0.3, 1, 0])


def _wings(dice, seconds, hertz):
    pair = buzz(dice, seconds, hertz, 0.03) + buzz(dice, seconds, np.multiply(hertz, 1.03), 0.03)
    return shaped(ragged(dice, swept(pair, [900, 1700, 1000], 2.4), 28, 0.4), BREATH)


def _spit(dice, size):
    return mix((0, -3, thump(0.12 * size, 150 / size)), (0, 0, _squelch(dice, 0.3 * size, 1300 / size)),
               (0.02, -5, struck(rush(dice, 0.35 * size, [1200, 3200, 1800]), 0.02)))


def skitter_call(dice):
    return mix((0, -2, _chitter(dice, dice.integers(5, 10), 0.035, 2400)),
               (0.1, 0, cry(dice, 0.36, [520, 820, 600], [1300, 2100, 1500], 42)))


def beast_call(dice):
    return mix((0, 0, cry(dice, 0.65, [105, 150, 85], [420, 850, 380], 24)), (0.3, -8, _chitter(dice, 6, 0.05, 1200)))


def stinger_call(dice):
    return mix((0, 0, _wings(dice, 0.7, [150, 215, 185, 200])), (0.1, -8, _chitter(dice, 5, 0.04, 3000)))


def lobber_call(dice):
    return mix((0, 0, cry(dice, 0.7, [70, 88, 60], [260, 520, 300], 13)), (0.1, -2, bubbling(dice, 22, 0.6, 300)))


def scuttle(dice):
    legs = mix((0, 0, _chitter(dice, 24, vary(dice, 0.04), 1700)), (0.01, -2, _chitter(dice, 13, 0.074, 620)),
               (0, -6, ragged(dice, noise(dice, 1, 120, 1100), 30, 1)), (0.2, -5, _squelch(dice, 0.4, 600)))
    return shaped(legs, [0.6, 1, 1, 1, 0.7, 0])


def skitter_attack(dice):
    return echoing(mix((0, 0, series(dice, 3, 0.13, lambda: _bite(dice, 1), 0.15)),
                       (0, -6, cry(dice, 0.4, [750, 1050, 620], [2200, 1500], 55))), 0.4, -20)


def pouncer_attack(dice):
    def slash():
        return mix((0, -3, _swipe(dice, 0.11, 3200)), (0.08, 0, _bite(dice, 1.4)))
    return echoing(mix((0, 0, series(dice, 2, 0.2, slash, 0.15)),
                       (0, -4, cry(dice, 0.55, [240, 410, 190], [800, 1500, 700], 36))), 0.5, -19)


def crusher_attack(dice):
    return echoing(mix((0, 0, _bite(dice, 3)), (0, -4, thump(0.45, 52)), (0.22, -3, _bite(dice, 2.3)),
                       (0.03, -3, cry(dice, 0.85, [70, 112, 55], [350, 760, 300], 21))), 0.8, -16)


def blighter_attack(dice):
    spores = shaped(ragged(dice, rush(dice, 0.9, vary(dice, [1100, 3200, 2000])), 35), BREATH)
    return echoing(mix((0, 0, cry(dice, 0.45, [110, 90, 190], [350, 500, 1200], 17)), (0.22, -3, _spit(dice, 1.4)),
                       (0.3, -4, spores), (0.6, -7, bubbling(dice, 20, 0.6, 700))), 0.6, -18)


def mend(dice):
    purr = cry(dice, 0.9, [210, 260, 330], [500, 700, 1000], 15)
    rising = mix(*[(0.13 * i, 0, bubbling(dice, 5, 0.12, 380 * 1.25 ** i)) for i in range(6)])
    return echoing(mix((0, -5, purr), (0, 0, rising), (0.1, -11, _chitter(dice, 9, 0.08, 3000))), 0.6, -15)


def tunnel(dice):
    earth = shaped(pulsed(rush(dice, 1.2, [140, 380, 260, 130], 2), 9, 1.4), BREATH)
    return mix((0, 0, driven(earth, 2)), (0.05, -4, rubble(dice, 110, 1.1, 900)),
               (0.1, -12, _chitter(dice, 10, 0.08, 700)))


def lobber_shot(dice):
    return echoing(mix((0, -5, cry(dice, 0.25, [70, 150], [250, 700], 26)), (0.08, 0, _spit(dice, 2)),
                       (0.25, -12, _swipe(dice, 0.55, 1100))), 0.8, -16)


def acid_splash(dice):
    return echoing(mix((0, -2, thump(0.35, 62)), (0, 0, driven(_squelch(dice, 0.7, 750), 3)),
                       (0, -3, burst(dice, 0.3, 500, 5000)), (0.15, -8, bubbling(dice, 35, 0.9, 520)),
                       (0.15, -11, _sizzle(dice, 1.1))), 0.8, -16)


def acid_air_burst(dice):
    return echoing(mix((0, -2, thump(0.14, 130)), (0, 0, driven(_squelch(dice, 0.4, 1700), 3)),
                       (0.05, -7, _sizzle(dice, 0.8)), (0.3, -12, bubbling(dice, 14, 0.6, 1500))), 1.2, -11)


def stinger_attack(dice):
    return mix((0, -4, _wings(dice, 0.7, [210, 330, 240, 170])), (0.02, -2, _spit(dice, 0.7)),
               (0.2, 0, _bite(dice, 0.9)), (0.24, -11, _sizzle(dice, 0.5)))


def spike_volley(dice):
    def spike():
        return mix((0, -2, tick(dice, 1300)), (0, -7, thump(0.06, 190)),
                   (0, 0, struck(rush(dice, 0.25, vary(dice, [5200, 2400, 1400]), 0.35), 0.004)))
    return echoing(series(dice, 4, 0.15, spike, 0), 0.5, -17)


def dredger_swell(dice):
    """Fills the 1.2 s for which it draws water before it spits."""
    intake = mix((0, 0, pulsed(rush(dice, 1.2, [220, 420, 1300], 0.9), [7, 24], 2)),
                 (0, -3, bubbling(dice, 45, 1.1, 420)[::-1]), (0, -5, cry(dice, 1.1, [55, 75, 130], [250, 650], 15)))
    return shaped(intake, [0.3, 0.6, 0.8, 1, 1, 0.2])


def dredger_shot(dice):
    return echoing(mix((0, 0, driven(_spit(dice, 1.7), 2)), (0, -4, struck(rush(dice, 0.9, [2200, 900], 2.5), 0.01)),
                       (0.2, -9, bubbling(dice, 25, 0.6, 900))), 0.9, -15)


def geyser(dice):
    jet = shaped(ragged(dice, rush(dice, 0.9, vary(dice, [350, 1600, 2100, 1200], 0.2)), 50), BREATH)
    return mix((0, -3, thump(0.3, vary(dice, 58))), (0, -5, rubble(dice, 20, 0.25, 800)), (0.05, 0, jet),
               (0.1, -4, bubbling(dice, 30, 0.9, 330)))


def acid_burn(dice):
    return mix((0, 0, _squelch(dice, 0.35, 1100)), (0.04, -4, _sizzle(dice, vary(dice, 0.8))))


def plague(dice):
    flies = scatter(dice, 4, 0.4, lambda: _wings(dice, 0.6, vary(dice, [330, 390, 270], 0.25)))
    return mix((0, 0, bubbling(dice, 28, 0.8, 360)), (0, -3, _squelch(dice, 0.5, 600)), (0.05, -8, flies))
