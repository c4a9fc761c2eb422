import Vellocarta

ThrownDie { name: "Brilliant" }
