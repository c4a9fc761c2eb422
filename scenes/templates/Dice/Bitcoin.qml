import Vellocarta

ThrownDie { name: "Bitcoin" }
