import Vellocarta

BoardToken { name: "Yacht" }
