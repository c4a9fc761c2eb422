import Vellocarta

ThrownDie { name: "BasicGreen" }
