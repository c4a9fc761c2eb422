import QtQuick
import Vellocarta

// Text. Given a width and no wrapping, it shrinks to fit. Set `key` or `caption`; `text` is always plain.
Text {
    id: label

    /// The key of a translation, which follows the language. It must be set from the start.
    property string key
    /// For the translation's placeholders.
    property var args: []
    property bool toUpper: false
    /// Ready text, which may hold <b> and <color=…>. Code writes this.
    property string caption
    property int size: Theme.bodySize
    /// The rounded face of titles and buttons.
    property bool heading: false
    property bool bold: false
    /// For captions that come with and without markup by turns. Qt lays a text out again at a change of format as
    /// well as at a change of text, and a text that shrinks to fit costs several layouts; styled text shows a plain
    /// caption alike, once escaped, but for runs of white space, which it merges.
    property bool alwaysStyled: false

    readonly property bool _styled: label.alwaysStyled || label.caption.includes("<")

    // Before the text: Qt lays a text out again at each of the two changes, so the text that first gets markup
    // would otherwise be laid out once as plain text, for nothing.
    textFormat: label._styled ? Text.StyledText : Text.PlainText
    text: label._styled ? Scene.styled(Theme.legibleSpans(label.caption)) : label.caption
    color: Theme.ink
    font.family: label.heading ? Theme.headingFont : Theme.bodyFont
    font.weight: label.heading || label.bold ? Font.Bold : Font.DemiBold
    font.pixelSize: label.size
    font.hintingPreference: Font.PreferNoHinting
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Math.round(label.size * 0.55)
    verticalAlignment: Text.AlignVCenter

    Behaviour {
        id: translation
        readonly property string key: label.key
        readonly property var args: label.args
        readonly property bool toUpper: label.toUpper
        type: label.key ? "LocalizedText" : ""
        onKeyChanged: translation.send("Refresh")
        onArgsChanged: translation.send("Refresh")
    }
}
