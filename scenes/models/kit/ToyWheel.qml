import Vellocarta

// A wheel of radius 1 on an axle along x.
Cylinder {
    turn: [0, 0, 90]; radius: 1; height: 0.8; bevel: 0.22; sides: 16; centered: true; color: ToyColors.tyre
    Cylinder { radius: 0.6; height: 0.86; sides: 12; centered: true; color: ToyColors.white }
    Cylinder { radius: 0.3; height: 1; sides: 8; centered: true; color: ToyColors.steel; metal: 1 }
}
