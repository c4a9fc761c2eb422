import Vellocarta

ThrownDie { name: "NumberGreen" }
