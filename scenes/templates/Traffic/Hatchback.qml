import Vellocarta

RoadVehicle { HatchbackShape { color: "#f58a7a" } }
