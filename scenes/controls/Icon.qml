import QtQuick
import Vellocarta

// A symbol of the icon font.
Text {
    id: icon

    /// The symbol's name in the Material Icons font, such as "settings".
    property string sprite
    property int size: 56

    width: icon.size
    height: icon.size
    text: icon.sprite
    textFormat: Text.PlainText
    color: Theme.ink
    font.family: Theme.iconFont
    font.pixelSize: icon.size
    font.hintingPreference: Font.PreferNoHinting
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
