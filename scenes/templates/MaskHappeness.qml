import Vellocarta

BoardToken { name: "MaskHappeness" }
