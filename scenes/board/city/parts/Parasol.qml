import QtQuick
import Vellocarta

// A striped sunshade, 2.9 high.
Group {
    id: parasol

    property color stripe: Tone.red

    Cone { y: 2.1; radius: 1.55; height: 0.8; sides: 8; flat: true; stripes: [parasol.stripe, Tone.white] }
    Box { size: [0.12, 2.2, 0.12]; color: Tone.white }
}
