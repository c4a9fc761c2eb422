.pragma library

// A wavy ellipse around the origin, as points of [x, z].
function wavy(width, depth) {
    return Array.from({ length: 56 }, (_, i) => {
        const angle = i * Math.PI / 28, reach = 1 + 0.035 * Math.sin(angle * 5 + 1) + 0.02 * Math.sin(angle * 8)
        return [Math.cos(angle) * width * reach, Math.sin(angle) * depth * reach]
    })
}
