import Vellocarta

ThrownDie { name: "Platinum" }
