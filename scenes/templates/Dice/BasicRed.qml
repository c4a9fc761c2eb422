import Vellocarta

ThrownDie { name: "BasicRed" }
