.pragma library

// The character's motions. Each takes its progress from 0 to 1 and gives the joints that leave their rest; angles
// are in degrees. `wing` raises the wings sideways, `reach` swings them forwards, `sorrow` shows the brows.

const rest = {
    lift: 0, squash: 0, spin: 0, lean: 0, sway: 0, nod: 0, turn: 0, tilt: 0,
    leftWing: 0, rightWing: 0, leftReach: 0, rightReach: 0, step: 0, beak: 0, eyesShut: 0, sorrow: 0
}

const wave = (t, times) => Math.sin(t * times * 2 * Math.PI)
const hop = (t, times) => Math.abs(Math.sin(t * times * Math.PI))
const ramp = (t, from, to) => {
    const x = Math.min(Math.max((t - from) / (to - from), 0), 1)
    return x * x * (3 - 2 * x)
}
const pulse = (t, middle, width) => ramp(t, middle - width, middle) - ramp(t, middle, middle + width)

const motions = {
    Idle: t => ({
        squash: 0.018 * wave(t, 3), sway: 2 * wave(t, 1), tilt: 4 * wave(t, 1),
        turn: 22 * (pulse(t, 0.25, 0.16) - pulse(t, 0.7, 0.16)),
        leftWing: 4 + 4 * wave(t, 3), rightWing: 4 + 4 * wave(t, 3),
        eyesShut: pulse(t, 0.46, 0.025) + pulse(t, 0.9, 0.025)
    }),
    Happy: t => ({
        lift: 1.7 * hop(t, 4), squash: 0.12 - 0.2 * hop(t, 4), nod: -12, beak: 1, eyesShut: 0.75,
        leftWing: 90 + 28 * wave(t, 8), rightWing: 90 + 28 * wave(t, 8), step: 20 * wave(t, 4)
    }),
    Thank: t => ({
        lean: 30 * (ramp(t, 0.15, 0.4) - ramp(t, 0.6, 0.85)), nod: 10, eyesShut: 0.85,
        rightReach: 75, rightWing: -25, leftWing: 55, leftReach: -30
    }),
    Sad: t => ({
        squash: 0.07 + 0.015 * wave(t, 5), lean: 7, nod: 9, turn: 16 * wave(t, 2), sorrow: 1, eyesShut: 0.35,
        leftWing: -10, rightWing: -10, leftReach: 15, rightReach: 15
    }),
    Click: t => ({
        lift: 0.9 * pulse(t, 0.18, 0.16), tilt: 12, sway: -5, beak: 0.7 * hop(t, 3), rightWing: 105 + 22 * wave(t, 4)
    }),
    Point: t => ({
        turn: 8, sway: 7, lean: 4, beak: 0.6, leftWing: 78 + 8 * wave(t, 3), leftReach: -10, rightWing: 25,
        step: 32 * wave(t, 5), lift: 0.35 * hop(t, 10)
    }),
    Shock: t => ({
        lift: 1.4 * pulse(t, 0.16, 0.14), lean: -12, nod: -6, turn: 9 * wave(t, 9), beak: 1, sorrow: 1, eyesShut: -0.3,
        leftWing: 112, rightWing: 112, leftReach: 25, rightReach: 25, squash: -0.05
    })
}

// A reaction grows out of the rest pose and returns to it, so that any motion may follow any other.
function pose(name, progress) {
    const motion = motions[name] ?? motions.Idle
    const weight = motion === motions.Idle ? 1 : ramp(progress, 0, 0.12) - ramp(progress, 0.86, 1)
    const joints = Object.assign({}, rest)
    for (const [joint, value] of Object.entries(motion(progress)))
        joints[joint] = value * weight
    if (name === "Happy")
        joints.spin = 360 * ramp(progress, 0.5, 0.75)
    return joints
}
