import Vellocarta

BoardToken { name: "Sneaker" }
