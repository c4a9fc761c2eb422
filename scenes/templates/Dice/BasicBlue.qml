import Vellocarta

ThrownDie { name: "BasicBlue" }
