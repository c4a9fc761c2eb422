import Vellocarta

// Letters or an icon, centred on the origin and facing +z.
Lettering {
    // Their places in the icon font.
    enum Icon { None = 0, Basket = 0xe8cb, Bed = 0xe53a, Bus = 0xe530, Tick = 0xe5ca, Trolley = 0xe8cc }

    property int icon: Emblem.None

    text: String.fromCharCode(icon)
    font: icon === Emblem.None ? "OpenSans-Bold" : "MaterialIcons-Regular"
    turn: [0, 180, 0]
}
