import QtQuick
import Vellocarta

// Running text that wraps at its width and is centred.
Label {
    wrapMode: Text.Wrap
    fontSizeMode: Text.FixedSize
    horizontalAlignment: Text.AlignHCenter
}
