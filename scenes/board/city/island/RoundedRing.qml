import Vellocarta

// A band around the middle of the board: a square with round corners, `width` wide around a line
// that lies `middle` from the centre.
Slab {
    id: band

    property real middle: BoardLayout.roadMiddle
    property real cornerRadius: BoardLayout.roadCornerRadius
    property real width: 1

    function loop(outwards: real): var {
        const centre = band.middle - band.cornerRadius, radius = band.cornerRadius + outwards
        const points = []
        for (let corner = 0; corner < 4; ++corner) {
            for (let degrees = 0; degrees <= 90; degrees += 15) {
                const arc = BoardLayout.turned(Qt.vector3d(0, 0, radius), degrees)
                const point = BoardLayout.turned(arc.plus(Qt.vector3d(centre, 0, centre)), corner * 90)
                points.push([point.x, point.z])
            }
        }
        return points
    }

    outline: band.loop(band.width / 2)
    holes: [band.loop(-band.width / 2)]
    height: 0
}
