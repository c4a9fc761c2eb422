import Vellocarta

FireworkDisplay { color: Theme.playerColors[2] }
