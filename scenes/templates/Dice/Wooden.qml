import Vellocarta

ThrownDie { name: "Wooden" }
