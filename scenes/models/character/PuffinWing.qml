import Vellocarta

// A wing in its sleeve, hanging from the shoulder.
Group {
    Blob { y: -1.75; turn: [0, -35, 0]; stretch: [0.38, 1.45, 0.78]; sides: 16 }
    Group {
        stretch: [0.78, 1, 0.92]; color: "white"; tinted: true
        Lathe { profile: [[0.88, -1.3], [0.92, -0.3], [0.6, 0.4], [0, 0.45]]; smooth: 1; sides: 16 }
        Torus { y: -1.3; radius: 0.78; thickness: 0.2; sides: 16; color: ToyColors.white }
    }
}
