import Vellocarta

// An ellipsoid whose radii are its `stretch`.
Sphere { radius: 1; sides: 18 }
