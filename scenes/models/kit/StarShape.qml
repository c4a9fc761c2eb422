import Vellocarta

// An upright star.
Extrusion {
    id: star

    property real radius: 1
    property int points: 5
    // The share of the radius at which the points meet.
    property real waist: 0.48

    depth: 0.3
    outline: Array.from({ length: 2 * star.points }, (_, i) => {
        const reach = star.radius * (i % 2 ? star.waist : 1)
        return [Math.sin(i * Math.PI / star.points) * reach, Math.cos(i * Math.PI / star.points) * reach]
    })
}
