import Vellocarta

ThrownDie { name: "NumberBlack" }
