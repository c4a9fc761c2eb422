import QtQuick
import QtQuick3D
import Vellocarta

// Cars on both lanes of the ring road, ducks that cross it, and boats around the island.
Node {
    id: traffic

    readonly property real laneOffset: BoardLayout.roadWidth / 4

    // A square with round corners, clockwise seen from above, in 24 points.
    function circuit(halfWidth: real, cornerRadius: real): var {
        return Array.from({ length: 24 }, (_, i) => {
            const corner = Math.floor(i / 6)
            const middle = (corner + 0.5) * Math.PI / 2, angle = (corner + i % 6 / 5) * Math.PI / 2
            const toCentre = (halfWidth - cornerRadius) * Math.SQRT2
            return [toCentre * Math.cos(middle) + cornerRadius * Math.cos(angle), toCentre * Math.sin(middle) + cornerRadius * Math.sin(angle)]
        })
    }

    function lane(offset: real): var {
        return circuit(BoardLayout.roadMiddle + offset, BoardLayout.roadCornerRadius + offset)
    }

    DuckCrossing { z: -BoardLayout.roadMiddle }

    Node {
        objectName: "Paths"

        Route {
            points: traffic.lane(-traffic.laneOffset)
            starts: [0, 5, 11, 17, 20]
            agents: ["Traffic/Hatchback", "Traffic/Taxi", "Traffic/IceCreamVan", "Traffic/Minibus"]
        }
        Route {
            points: traffic.lane(traffic.laneOffset).reverse()
            starts: [2, 8, 12, 17, 23]
            agents: ["Traffic/Hatchback", "Traffic/FruitTruck", "Traffic/Taxi", "Traffic/Minibus"]
        }
        Route { y: BoardLayout.seaLevel; points: traffic.circuit(172, 110); starts: [1, 9, 17]; agents: ["Traffic/Sloop"] }
        Route { y: BoardLayout.seaLevel; points: traffic.circuit(196, 130).reverse(); starts: [4, 15]; agents: ["Traffic/Trawler"] }
    }
}
