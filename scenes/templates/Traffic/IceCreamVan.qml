import Vellocarta

RoadVehicle { IceCreamVanShape {} }
