import Vellocarta

RoadVehicle { TaxiShape {} }
