import Vellocarta

ThrownDie { name: "NumberPurpure" }
