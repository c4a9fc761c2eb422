import Vellocarta

ThrownDie { name: "BasicBlack" }
