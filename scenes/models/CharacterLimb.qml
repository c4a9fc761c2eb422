pragma ComponentBehavior: Bound
import QtQuick
import Vellocarta

// A part of a character, all with the same sheen.
Toy {
    gloss: 0.25
}
