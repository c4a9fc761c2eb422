import Vellocarta

ThrownDie { name: "NumberRed" }
