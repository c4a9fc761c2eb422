import Vellocarta

ThrownDie { name: "Silver" }
