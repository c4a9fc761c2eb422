import Vellocarta

BoardToken { name: "Elephan" }
