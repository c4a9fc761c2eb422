import Vellocarta

FireworkDisplay { color: Theme.playerColors[3] }
