import Vellocarta

BoardToken { name: "Dog" }
