pragma Singleton
import QtQuick

// The interface's colours, type and spacing. Sizes are in the pixels of a 1920 by 1080 screen.
QtObject {
    id: theme

    // Surfaces and text. Both inks reach a contrast of 4.5:1 on paper, white, sand and mist.
    readonly property color paper: "#FFFBF2"
    readonly property color white: "#FFFFFF"
    readonly property color sand: "#F5EAD3"
    readonly property color mist: "#E1F0FA"
    readonly property color line: "#DDD0B5"
    readonly property color ink: "#25324A"
    readonly property color softInk: "#59647A"
    readonly property color sky: "#8FD3F0"
    readonly property color haze: "#D9F2FB"
    readonly property color shadow: "#33152A45"
    readonly property color dimmer: "#99142238"

    // Strong notes. Ink reads on sun; white reads on the others.
    readonly property color sun: "#FFC83D"
    readonly property color sea: "#1670B4"
    readonly property color leaf: "#1E8049"
    readonly property color coral: "#C93C34"
    readonly property color gold: "#E89C00"
    readonly property color plum: "#724FAD"
    readonly property color disabled: "#E4E0D6"
    readonly property color disabledInk: "#8A8F99"

    /// By player id: blue, red, green, yellow.
    readonly property var playerColors: ["#004D8F", "#C9131C", "#007927", "#FFBD25"]

    readonly property string headingFont: theme._heading.name
    readonly property string bodyFont: theme._body.name
    readonly property string iconFont: theme._icons.name
    readonly property int smallSize: 28
    readonly property int bodySize: 36
    readonly property int buttonSize: 42
    readonly property int titleSize: 56
    readonly property int displaySize: 84

    readonly property int smallGap: 12
    readonly property int gap: 24
    readonly property int padding: 48
    readonly property int margin: 32
    readonly property int smallRadius: 20
    readonly property int radius: 32
    readonly property int cardRadius: 44
    /// The least size of anything that is tapped.
    readonly property int touch: 120

    readonly property int quick: 120
    readonly property int slow: 240

    readonly property FontLoader _heading: FontLoader { source: "qrc:/assets/Fonts/Comfortaa-Bold.ttf" }
    readonly property FontLoader _body: FontLoader { source: "qrc:/assets/Fonts/OpenSans-Semibold.ttf" }
    readonly property FontLoader _bodyBold: FontLoader { source: "qrc:/assets/Fonts/OpenSans-Bold.ttf" }
    readonly property FontLoader _icons: FontLoader { source: "qrc:/assets/Fonts/MaterialIcons-Regular.ttf" }

    /// Ink or white, whichever reads better on `fill`.
    function inkOn(fill: color): color {
        const tone = Qt.darker(fill, 1);
        return 0.299 * tone.r + 0.587 * tone.g + 0.114 * tone.b > 0.55 ? theme.ink : theme.white;
    }

    /// A player's or a group's colour, darkened if it is too pale to be read on paper: a luminance of 0.17 at most
    /// keeps 4.5:1 against paper's 0.97.
    function legible(tint: color): color {
        const luminance = 0.2126 * tint.r ** 2.2 + 0.7152 * tint.g ** 2.2 + 0.0722 * tint.b ** 2.2;
        return luminance > 0.17 ? Qt.darker(tint, (luminance / 0.17) ** (1 / 2.2)) : tint;
    }

    /// The same for every colour span of some markup.
    function legibleSpans(markup: string): string {
        return markup.replace(/<color=(#[0-9A-F]{6})(FF)?>/gi, (span, rgb) => `<color=${theme.legible(Qt.color(rgb))}>`);
    }
}
