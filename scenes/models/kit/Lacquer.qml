import Vellocarta

// Paint with highlights and reflections, for the few small things that are looked at closely.
Paint {
    // The strength of the highlight.
    property real gloss: 0.5

    fragmentShader: "qrc:/Vellocarta/models/kit/lacquer.frag"
    vertexShader: "qrc:/Vellocarta/models/kit/lacquer.vert"
}
