import Vellocarta

RoadVehicle { MinibusShape {} }
