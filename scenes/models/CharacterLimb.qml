pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Vellocarta

// A part of a character, all with the same sheen.
Toy {
    gloss: 0.25
}
