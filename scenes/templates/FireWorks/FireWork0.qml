import Vellocarta

FireworkDisplay { color: Theme.playerColors[0] }
