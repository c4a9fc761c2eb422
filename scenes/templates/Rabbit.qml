import Vellocarta

BoardToken { name: "Rabbit" }
