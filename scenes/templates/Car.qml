import Vellocarta

BoardToken { name: "Car" }
