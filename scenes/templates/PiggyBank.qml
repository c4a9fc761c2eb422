import Vellocarta

BoardToken { name: "PiggyBank" }
