"""A lament in three-four and F sharp minor, for the long turns between attacks."""
from notation import Piece, chords, drum, figure, opening, roll, second, tune

LAMENT_CHORDS = "F#m D A E/G# F#m Bm C#sus C#"
LAMENT = """C#4:3 B3:1 A3:2 | F#4:4 D4:2 | E4:3 D4:1 C#4:2 | B3:6 |
            A3:2 C#4 F#4 | A4:3 F#4:1 D4:2 | G#4:4 F#4:2 | E#4:5 r:1"""
UNDERTOW = "F#3:6 | A3:4 F#3:2 | E3:4 A3:2 | G#3:2 E3 G#3 | F#3:6 | D3:2 F#3 B3 | C#4:6 | G#3:4 C#3:2"
DAWN_CHORDS = "D E C#m F#m Bm G D C#"
DAWN = """A4:2 D5 F#5 | G#5:4 E5:2 | G#5:2 E5 C#5 | A5:4 F#5:2 |
          B5:3 A5:1 F#5:2 | G5:3 F#5:1 D5:2 | F#5:2 E5 D5 | C#5:5 r:1"""

GROUND = figure("basses", "B")
EMBERS = figure("harp", "158T85")
DRUM = drum("snare", "x... ..oo x.o. | x... .... oooo"), drum("bass_drum", "X")

piece = Piece(tempo=84, bar=6)
piece.section("F#m D F#m C#sus", 0.3, chords("haze"), EMBERS, GROUND, figure("bells", "1|."))
piece.section(LAMENT_CHORDS, 0.45, tune("cellos", LAMENT), chords("haze"), EMBERS, GROUND)
piece.section(LAMENT_CHORDS, 0.52, tune("oboe", LAMENT, 1), tune("cellos", UNDERTOW), chords("strings"), GROUND, *DRUM)
piece.section(DAWN_CHORDS, (0.55, 0.75), tune("violins", DAWN), second("clarinet", DAWN), chords("strings"), EMBERS,
              GROUND, figure("timpani", "1|."))
piece.section(LAMENT_CHORDS, (0.35, 0.55), tune("piano", LAMENT, 1), chords("haze"), figure("pulse", "11.11."),
              figure("sequencer", "1.58 .5T. 8.5."), roll("timpani"))
piece.section(LAMENT_CHORDS, 0.82, tune("horns", LAMENT), tune("violins", LAMENT, 1), tune("trombones", UNDERTOW),
              chords("choir"), figure("low_spiccato", "115181"), GROUND, *DRUM, opening("cymbals"))
piece.section(DAWN_CHORDS, (0.9, 0.65), tune("violins", DAWN), tune("horns", DAWN, -1), chords("choir"),
              chords("strings"), EMBERS, GROUND, *DRUM, opening("cymbals"))
piece.section("F#m D Bm C#sus F#m F#m", (0.45, 0.2), chords("strings"), GROUND, figure("bells", "1|."),
              tune("trumpets", "C#5:3 B4:1 A4:2 | F#4:6 | D5:3 C#5:1 B4:2 | G#4:6 | F#4:6"))
