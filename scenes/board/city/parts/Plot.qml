import Vellocarta

// The ground that a building stands on.
Box {
    y: -0.3
    size: [BoardLayout.squareWidth - 0.5, 0.3, BoardLayout.plotDepth - 0.3]
    round: 1
    roundSteps: 2
    color: Tone.paving
}
