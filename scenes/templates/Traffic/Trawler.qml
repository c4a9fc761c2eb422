import Vellocarta

Vessel { TrawlerShape {} }
