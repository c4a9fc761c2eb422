import Vellocarta

ThrownDie { name: "Bronze" }
