import Vellocarta

BoardToken { name: "Fox" }
