import Vellocarta

ThrownDie { name: "NumberYellow" }
