import Vellocarta

ThrownDie { name: "NumberBlue" }
