"""A charge in twelve-eight and C Dorian, which ends in the major."""
from notation import Piece, chords, drum, figure, opening, roll, second, tune

CHARGE_CHORDS = "Cm F Cm Bb Ab Eb Fm,G Cm"
CHARGE = """C4:2 C4:1 G4:5 F4:1 Eb4 F4 G4 | A4:6 F4:3 C4 | Eb4:2 Eb4:1 G4:5 F4:1 Eb4 D4 C4 | D4:6 F4:3 Bb3 |
            C4:2 Eb4:1 Ab4:5 G4:1 Ab4 Bb4 C5 | Bb4:6 G4:3 Eb4 | F4:2 G4:1 Ab4:3 G4 D4 | C4:9 r:3"""
BANNER_CHORDS = "Eb Bb Db Ab Eb Gm Ab G"
BANNER = """G5:6 Eb5:3 G5 | F5:6 Bb4 | F5:6 Db5:3 F5 | Eb5:9 C5:3 |
            Bb4:3 Eb5 G5 Bb5 | Bb5:6 G5:3 D5 | Eb5:3 Ab5 G5 Eb5 | D5:6 B4:3 G4"""

GALLOP = figure("low_spiccato", "1.1 1.1 1.1 585"), figure("basses", "B-B-")
HOOVES = drum("taiko", "X.. ..x X.. x.x"), drum("snare", "X.o x.o X.o xoo", fill="Xoo xoo Xox xxX")
WIND = figure("spiccato", "158 T85 158 W85")

piece = Piece(tempo=174, bar=12)
piece.section("Cm Cm Ab G", (0.4, 0.7), *GALLOP, HOOVES[0], chords("brass", ". | ... ... ... x.x | X-.. | X--."),
              roll("snare"))
piece.section(CHARGE_CHORDS, 0.68, tune("horns", CHARGE), *GALLOP, *HOOVES, chords("haze"), opening("cymbals"))
piece.section(CHARGE_CHORDS, 0.8, tune("trumpets", CHARGE), second("trombones", CHARGE), WIND, *GALLOP, *HOOVES)
piece.section(BANNER_CHORDS, 0.72, tune("violins", BANNER), second("horns", BANNER, -1), chords("strings"), GALLOP[1],
              figure("harp", "158 TWT 858 T85"), figure("timpani", "1.. ... ... ..1"), opening("cymbals"))
piece.section(CHARGE_CHORDS, 0.42, tune("flute", CHARGE, 1), figure("pizzicato", "1.. 5.5 8.. 5.."), chords("haze"),
              figure("sequencer", "158 158 158 T85"), drum("shaker", "x.o x.o x.o xoo"), figure("basses", "B"))
piece.section("Cm Db Cm Db Fm Gb Gsus G", (0.45, 0.9), figure("pulse", "111 111 111 181"), chords("tremolo"),
              HOOVES[0], drum("toms", "... x.. ... xxx"), roll("snare"), roll("timpani"),
              tune("trombones", """C3:2 C3:1 G3:9 | Ab3:6 F3 | C3:2 C3:1 G3:9 | Ab3:6 Db4 |
                                   F3:2 F3:1 C4:9 | Db4:6 Bb3 | C4:6 D4 | B3:6 D4:3 G3"""))
piece.section(CHARGE_CHORDS, 0.95, tune("trumpets", CHARGE), tune("violins", CHARGE, 1), second("horns", CHARGE),
              chords("choir"), WIND, *GALLOP, *HOOVES, drum("cymbals", "X|.|.|."))
piece.section(BANNER_CHORDS, 0.95, tune("violins", BANNER), tune("horns", BANNER, -1), chords("choir"), *GALLOP,
              chords("brass", "X-. ..x X-. ..."), *HOOVES, opening("cymbals"))
piece.section("Ab Bb C C", 1, tune("trumpets", "C5:2 C5:1 Eb5:9 | D5:2 D5:1 F5:9 | E5:6 E5:2 E5:1 E5:3 | G5:10 r:2"),
              chords("brass", "X--- | X--- | X-xx | X---"), chords("strings"), chords("choir"), figure("basses", "B"),
              figure("timpani", "1.11 | 1.11 | 111111111111 | 1"), drum("cymbals", "X|.|X|X"))
