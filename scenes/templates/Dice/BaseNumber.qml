import Vellocarta

ThrownDie { name: "BaseNumber" }
