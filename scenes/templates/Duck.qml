import Vellocarta

BoardToken { name: "Duck" }
