import Vellocarta

// An upright five-pointed star of radius 1.
Extrusion {
    depth: 0.3
    outline: Array.from({ length: 10 }, (_, i) => {
        const reach = i % 2 ? 0.48 : 1
        return [Math.sin(i * Math.PI / 5) * reach, Math.cos(i * Math.PI / 5) * reach]
    })
}
