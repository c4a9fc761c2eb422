import QtQuick
import QtQuick3D
import Vellocarta

// All that is drawn of the island, following the state of its squares.
Node {
    id: scenery

    required property BoardCity city

    Texture {
        id: shadeTexture

        tilingModeHorizontal: Texture.ClampToEdge
        tilingModeVertical: Texture.ClampToEdge
        textureData: ShadeMap {
            id: shadeMap
            caster: island
            sun: Daylight.sun
            width: 280
            floor: 0.5
            ceiling: 25
            pixels: Scene.drawnInSoftware ? 1400 : 2048
        }
    }

    MergedMesh {
        id: island
        shadeHeight: 3
        onMerged: {
            shadeMap.bake()
            seen.whole = island
        }

        IslandShape {}
    }

    Model {
        geometry: FacingMesh { id: seen; eye: scenery.city.eye; slack: 12 }
        materials: CityPaint { shadows: shadeTexture }
    }

    BoardSide { corner: 0; city: scenery.city; shadows: shadeTexture }
    BoardSide { corner: 10; city: scenery.city; shadows: shadeTexture }
    BoardSide { corner: 20; city: scenery.city; shadows: shadeTexture }
    BoardSide { corner: 30; city: scenery.city; shadows: shadeTexture }

    ToyTrain { square: 5; running: scenery.city.cell(square).running }
    WindTurbines { square: 12; running: scenery.city.cell(square).running }
    CableCars { square: 13; running: scenery.city.cell(square).running }
    BigWheel { square: 14; running: scenery.city.cell(square).running }
    HotAirBalloon { square: 15; running: scenery.city.cell(square).running }
    BasinSweep { square: 28; running: scenery.city.cell(square).running }
    RadioDish { square: 31; running: scenery.city.cell(square).running }
    GantryHoist { square: 32; running: scenery.city.cell(square).running }
    LaunchRocket { square: 34; running: scenery.city.cell(square).running }
    Airliner { square: 35; running: scenery.city.cell(square).running }
    Pinwheel { square: 7 }
    Pinwheel { square: 22 }
    Pinwheel { square: 36 }
}
