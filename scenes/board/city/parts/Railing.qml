import Vellocarta

// A fence along x.
Group {
    id: railing

    property real length: 8
    property real height: 1
    property int posts: 5

    color: Tone.white

    Box { y: railing.height; size: [railing.length + 0.2, 0.16, 0.2] }
    Cylinder {
        radius: 0.12
        height: railing.height
        sides: 3
        grid: [railing.posts, 1, 1]
        spacing: [railing.length / (railing.posts - 1), 0, 0]
    }
}
