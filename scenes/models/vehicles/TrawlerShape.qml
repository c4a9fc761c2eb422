import Vellocarta

// A fishing boat.
BoatHull {
    color: "#f2685a"

    Box { at: [0, 1.4, -0.6]; size: [2.3, 2.2, 2.6]; color: ToyColors.white }
    Box { at: [0, 2.5, -0.8]; size: [2.35, 0.7, 2.25]; color: "#5f9fd6" }
    Box { at: [0, 3.6, -0.6]; size: [2.7, 0.3, 3] }
    Cylinder { at: [0, 3.9, 0]; radius: 0.45; height: 1.2; sides: 8; color: ToyColors.gold }
    Tube { path: [[0, 1.4, 1.4], [0, 6.2, 1.4], [0, 4, 4.8]]; radius: 0.12; sides: 4; color: ToyColors.wood }
    Box { y: 1.4; size: [1, 0.7, 1]; places: [[0.6, 0, 3, 10], [-0.6, 0, 2.7, -15]]; colors: ["#35b6c4", ToyColors.gold] }
}
