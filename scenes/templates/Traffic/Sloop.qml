import Vellocarta

Vessel { SloopShape {} }
