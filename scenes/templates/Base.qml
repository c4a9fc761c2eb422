import Vellocarta

BoardToken { name: "Base" }
