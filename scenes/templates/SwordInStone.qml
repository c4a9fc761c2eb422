import Vellocarta

BoardToken { name: "SwordInStone" }
