import Vellocarta

ThrownDie { name: "Golden" }
