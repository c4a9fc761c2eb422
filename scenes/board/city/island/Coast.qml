import Vellocarta

// The island's edge from the board down to the water, and what stands on it.
Group {
    id: coast

    readonly property real beachLevel: BoardLayout.seaLevel + 1

    // Places for copies, scattered along the shore at the given degrees.
    function along(degrees: var, out: real, y: real): var {
        return degrees.map(angle => {
            const [x, z] = BoardLayout.shore(angle, out + Math.sin(angle * 5))
            return [x, y, z, angle * 37, 1 + 0.22 * Math.sin(angle * 3)]
        })
    }

    CoconutPalm { places: coast.along([30, 34, 56, 59, 76, 104, 121, 124, 146, 150, 211, 214, 236, 239, 254, 287, 300, 303, 309, 320, 326, 329], 3.5, coast.beachLevel) }
    RoundTree { places: coast.along([37, 53, 68, 112, 127, 143, 217, 233, 247, 293, 307, 323], -4, -0.4); colors: [Tone.leaf, Tone.darkLeaf, "#86c94a"] }
    Bush { scale: 1.4; places: coast.along([6, 15, 17, 26, 63, 82, 84, 97, 117, 155, 164, 166, 177, 189, 191, 202, 242, 262, 264, 277, 297, 336, 345, 347], -3.6, -0.4); colors: [Tone.leaf, Tone.darkLeaf] }
    Lathe {
        profile: [[2.4, 0], [2, 1.6], [0.9, 2.7], [0, 2.9]]
        sides: 5
        stretch: [1.2, 1, 0.9]
        places: coast.along([20, 21.5, 64, 65, 66.5, 95, 96, 130, 131.5, 140, 168, 169, 198, 244, 245, 270, 271.5, 341], 7.5, BoardLayout.seaLevel)
        colors: ["#b9b4c9", "#a5a2b8", "#cbc6d4"]
    }
    Group {
        places: coast.along([42, 45, 48, 51, 86, 280, 283, 312, 315, 318], 4.6, coast.beachLevel)

        Parasol { scale: 1.2; stripe: Tone.red }
        Lounger { x: 1.6; color: Tone.teal }
    }

    Lighthouse { at: [-128, BoardLayout.seaLevel, -122] }

    // Two piers.
    Group {
        at: [136, coast.beachLevel, -38]
        ring: 2

        Cottage { at: [15, 0.7, 0]; turn: [0, 90, 0]; scale: 0.8; roof: Tone.blue; color: Tone.white }
        Cylinder { at: [4, -1, 1.9]; radius: 0.35; height: 2.6; sides: 4; grid: [4, 1, 1]; spacing: [4, 0, 0]; mirror: "z"; color: Tone.darkWood }
        Box { at: [15, 0.3, 0]; size: [7, 0.4, 8]; color: Tone.wood }
        Box { at: [3, 0.3, 0]; size: [18, 0.4, 3.4]; color: Tone.wood }
    }

    RoundedRing { y: -0.4; middle: BoardLayout.boardEdge + 0.6; cornerRadius: BoardLayout.cornerPlotSize + 0.6; width: 1.2; height: 0.4; color: Tone.white }
    Slab { y: -0.3; outline: [[-95, -95], [95, -95], [95, 95], [-95, 95]]; holes: [[[-66, -56], [-56, -66], [56, -66], [66, -56], [66, 56], [56, 66], [-56, 66], [-66, 56]]]; height: 0; color: Tone.concrete }
    Slab { y: -1.1; outline: BoardLayout.shoreLine(0); holes: [[[-117, -94], [-94, -117], [94, -117], [117, -94], [117, 94], [94, 117], [-94, 117], [-117, 94]]]; height: 0.7; color: Tone.grass }
    Slab { y: coast.beachLevel; outline: BoardLayout.shoreLine(-0.3); holes: [BoardLayout.shoreLine(-1.5)]; height: 2; flat: true; color: "#dfb583" }
    ShoreStrand { y: coast.beachLevel; from: -1; to: 6; color: Tone.sand }
    ShoreStrand { y: BoardLayout.seaLevel + 0.15; from: 4; to: 8.1; color: "#ecd29b" }
}
