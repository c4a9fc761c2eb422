import Vellocarta

BoardToken { name: "MaskSadnes" }
