import Vellocarta

ThrownDie { name: "BasicWhite" }
