"""Terran arms: metal and powder."""
from foley import (burst, buzz, clank, driven, echoing, mix, noise, ragged, rubble, rush, scatter, series, shaped, sine,
                   struck, thump, vary)


def _shot(dice, calibre):
    """Crack, blast and kick; calibre 1 is a rifle."""
    calibre = vary(dice, calibre, 0.06)
    return driven(mix((0, 0, burst(dice, 0.025, 1500, 9000)),
                      (0.001, 0, burst(dice, 0.12 * calibre, 300 / calibre, 3400 / calibre ** 0.6)),
                      (0, -6, thump(0.08 * calibre, 150 / calibre ** 0.55))), 2.6)


def _casings(dice, count, hertz):
    return scatter(dice, count, 0.4, lambda: clank(dice, 0.07, vary(dice, hertz)))


def _rocket(dice, seconds, hertz):
    hertz = vary(dice, hertz)
    motor = ragged(dice, rush(dice, seconds, [hertz * 0.6, hertz * 1.3, hertz, hertz * 0.6, hertz * 0.4], 1.8), 140)
    return mix((0, -5, thump(0.13, 95)), (0, -3, burst(dice, 0.07, 400, 5000)),
               (0.01, 0, driven(shaped(motor, [0.8, 1, 0.55, 0.3, 0.14, 0.05, 0]), 1.8)))


def blast(dice, size):
    """A dry explosion; size 1 is a tank shell."""
    size = vary(dice, size)
    fireball = ragged(dice, rush(dice, 1.1 * size, vary(dice, [1500, 420, 240, 160, 110], 0.2), 2.8), 45)
    body = mix((0, -4, burst(dice, 0.09, 600, 8000)), (0, -4, thump(0.45 * size, 52 / size ** 0.3)),
               (0.004, 0, struck(fireball, 0.003)), (0.03, -9, struck(noise(dice, 1.6 * size, 40, 220), 0.08)))
    return mix((0, 0, driven(body, 2.8)), (0.14, -17, rubble(dice, int(45 * size), 0.9 * size)))


def _shrapnel(dice, count, seconds):
    return scatter(dice, count, seconds, lambda: clank(dice, 0.25, vary(dice, 750, 0.6)))


def rifle(dice):
    def three_rounds():
        return series(dice, 3, 0.075, lambda: _shot(dice, 0.9))
    return echoing(mix((0, 0, three_rounds()), (0.31, -1, three_rounds()), (0.3, -26, _casings(dice, 5, 3600))),
                   0.7, -16)


def machine_gun(dice):
    def round_():
        return mix((0, 0, _shot(dice, 1.5)), (0.04, -14, clank(dice, 0.05, 1100)))
    return echoing(series(dice, 7, 0.098, round_, 0.03), 0.8, -15)


def rotary_cannon(dice):
    motor = shaped(buzz(dice, 1, [420, 560, 560, 560, 380, 170]), [1, 1, 1, 1, 0.7, 0])
    return echoing(mix((0, 0, series(dice, 17, 0.038, lambda: _shot(dice, 1.15), 0.02)), (0, -23, motor),
                       (0.55, -22, _casings(dice, 9, 2500))), 0.8, -15)


def strafing_run(dice):
    jet = shaped(rush(dice, 1.2, [2600, 2200, 900, 500]), [0.3, 1, 0.5, 0])
    return echoing(mix((0, 0, series(dice, 34, 0.016, lambda: _shot(dice, 1.3), 0.01)), (0, -9, jet)), 0.9, -13)


def cannon(dice):
    return echoing(mix((0, 0, _shot(dice, 5)), (0, -15, clank(dice, 0.35, 310)), (0.48, -19, clank(dice, 0.12, 520)),
                       (0.62, -22, clank(dice, 0.3, 1250))), 1.3, -12)


def naval_guns(dice):
    """Two turrets, half a second apart like their flashes."""
    return echoing(series(dice, 2, 0.5, lambda: series(dice, 2, 0.05, lambda: _shot(dice, 7)), 0), 1.7, -10)


def bazooka(dice):
    tube = struck(rush(dice, 0.2, [480, 300], 0.3))
    return echoing(mix((0, -3, _shot(dice, 2)), (0, -1, tube), (0.03, 0, _rocket(dice, 0.6, 1400))), 0.7, -15)


def shoulder_missile(dice):
    return echoing(mix((0, -6, clank(dice, 0.08, 800)), (0.06, 0, _rocket(dice, 0.9, 3000))), 0.7, -15)


def rocket_salvo(dice):
    def howler():
        howl = struck(buzz(dice, 0.6, vary(dice, [900, 520]), 0.04), 0.03)
        return mix((0, 0, _rocket(dice, 0.5, 1100)), (0, -15, howl))
    return echoing(series(dice, 6, 0.125, howler), 1, -14)


def rocket_pods(dice):
    return echoing(series(dice, 4, 0.08, lambda: _rocket(dice, 0.32, 2300)), 0.6, -16)


def air_defence_missiles(dice):
    scream = shaped(sine(0.9, [1500, 2700, 2500, 1900]), [0, 1, 0.4, 0.1, 0])
    return echoing(mix((0, 0, series(dice, 2, 0.13, lambda: _rocket(dice, 1, 2400))), (0.1, -22, scream)), 0.9, -14)


def cruise_missile(dice):
    booster = shaped(ragged(dice, noise(dice, 1.9, 60, 420), 50), [0.3, 1, 0.7, 0.3, 0.1, 0])
    return echoing(mix((0, -7, clank(dice, 0.25, 260)), (0.06, 0, _rocket(dice, 1.8, 850)), (0.06, -3, booster)),
                   1.2, -14)


def missile_flight(dice):
    motor = ragged(dice, rush(dice, 1.2, [900, 1900, 1500, 700]), 160)
    return shaped(mix((0, 0, motor), (0, -17, sine(1.2, [1900, 2400, 2250, 1600]))), [0, 1, 0.9, 0.6, 0.25, 0])


def explosion(dice):
    return echoing(blast(dice, 0.95), 1.1, -14)


def wreck(dice):
    """A vehicle goes up, then its ammunition."""
    return echoing(mix((0, 0, blast(dice, 1.3)), (vary(dice, 0.28, 0.3), -5, blast(dice, 0.6)),
                       (0.2, -14, _shrapnel(dice, 10, 1.1))), 1.3, -13)


def shell_hit(dice):
    return echoing(mix((0, 0, blast(dice, 0.75)), (0, -6, clank(dice, 0.45, vary(dice, 420, 0.25)))), 1, -14)


def mine(dice):
    return echoing(mix((0, -9, clank(dice, 0.04, 1900)), (0.07, 0, blast(dice, 0.9)),
                       (0.35, -13, rubble(dice, 90, 0.9, 1000))), 1, -14)


def air_burst(dice):
    dive = shaped(buzz(dice, 1.2, [760, 600, 260], 0.02), [0, 1, 0.6, 0.2, 0])
    return echoing(mix((0, 0, _shot(dice, 3)), (0.02, -2, blast(dice, 0.7)), (0.1, -21, dive),
                       (0.08, -14, _shrapnel(dice, 6, 0.5))), 1.5, -10)


def barrage(count, interval, size):
    return lambda dice: echoing(series(dice, count, interval, lambda: blast(dice, size), 0.2), 1.2, -13)


def drop_pod(dice):
    """The pod brakes for 2.2 s, lands, and opens half a second later."""
    retros = shaped(ragged(dice, rush(dice, 2.25, [2400, 900, 600, 450, 380], 2.6), 70), [0.3, 1, 0.9, 0.8, 0.6, 0.3])
    return echoing(mix((0, -6, thump(0.3, 70)), (0, -2, driven(retros, 1.6)), (2.15, 0, thump(0.5, 55)),
                       (2.15, -4, clank(dice, 0.5, 190)), (2.2, -15, rubble(dice, 25, 0.5)),
                       (2.65, -9, clank(dice, 0.2, 480)), (2.68, -11, burst(dice, 0.7, 2500, 8000))), 1, -15)


def dive_bomber(dice):
    siren = shaped(buzz(dice, 1.9, [420, 560, 820, 900, 520], 0.01), [0, 0.3, 0.7, 1, 0.3, 0])
    air = shaped(rush(dice, 2.1, [600, 1200, 2600, 900, 350], 2), [0, 0.3, 0.7, 1, 0.3, 0])
    return echoing(mix((0, -11, siren), (0, 0, air)), 1.1, -12)


def orbital_strike(dice):
    """Guns far overhead, and the whistle of each of the nine shells; the hits have their own sounds."""
    def shell():
        hertz = vary(dice, [2600, 2000, 950], 0.15)
        whistle = mix((0, -4, sine(0.9, hertz)), (0, 0, rush(dice, 0.9, hertz, 0.4)))
        return mix((0, -2, thump(0.3, 60)), (0, 0, shaped(whistle, [0, 0.3, 0.7, 1, 0.6])))
    charge = shaped(rush(dice, 0.4, [200, 1800], 0.6), [0.2, 0.5, 1, 0])
    return echoing(mix((0, -4, charge), (0.35, 0, series(dice, 9, 0.23, shell, 0))), 1.4, -10)
