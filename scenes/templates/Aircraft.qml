import Vellocarta

BoardToken { name: "Aircraft" }
