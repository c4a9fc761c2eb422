import Vellocarta

FireworkDisplay { color: Theme.playerColors[1] }
