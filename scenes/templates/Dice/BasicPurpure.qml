import Vellocarta

ThrownDie { name: "BasicPurpure" }
