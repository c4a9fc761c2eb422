import Vellocarta

ThrownDie { name: "BasicYellow" }
