import Vellocarta

RoadVehicle { FruitTruckShape {} }
