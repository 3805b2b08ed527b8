"""Setting up a game, in A Dorian: a quiet room with maps on the table."""
from notation import Piece, chords, drum, figure, second, tune

PLAN_CHORDS = "Am D/A Am Em7 Fmaj7 C Dm7 Esus"
PLAN = """r:2 E5:1 A5 B5:2 C6 | A5:3 F#5:1 D5:4 | r:2 E5:1 A5 B5:2 C6:1 D6 | B5:6 G5:2 |
          A5:3 G5:1 E5:2 C5 | G5:3 E5:1 C5:4 | D5:2 F5 A5 C5 | B4:8"""
HOME_CHORDS = "Fmaj7 G Em7 Am Dm7 G Cmaj7 Esus,E"
HOME = """A3:3 C4:1 E4:4 | D4:3 B3:1 G3:4 | G3:3 B3:1 D4:2 E4 | C4:6 A3:2 |
          F4:3 E4:1 D4:2 A3 | B3:2 D4 G4:3 F4:1 | E4:6 C4:2 | B3:4 G#3"""

BED = chords("haze"), figure("basses", "B")
RIPPLE = figure("harp", "1589 T985")
CONSOLE = figure("sequencer", "8..5 ..8. | ..W. .8..")

piece = Piece(tempo=76, loops=True)
piece.section("Am Fmaj7", 0.35, *BED, RIPPLE, CONSOLE)
piece.section(PLAN_CHORDS, 0.4, *BED, tune("piano", PLAN), figure("harp", "1.5. 8.5."), CONSOLE)
piece.section(HOME_CHORDS, (0.4, 0.5), *BED, tune("horns", HOME), RIPPLE, drum("shaker", "o.xo o.xo"))
piece.section(PLAN_CHORDS, 0.5, tune("flute", PLAN), second("clarinet", PLAN, -1), chords("strings"),
              figure("pizzicato", "1..5 8.5."), figure("basses", "B"), CONSOLE, drum("shaker", "o.xo o.xo"),
              drum("bass_drum", "o|."))
piece.section(HOME_CHORDS, (0.5, 0.3), *BED, tune("cellos", HOME), tune("celesta", HOME, 2), RIPPLE)
