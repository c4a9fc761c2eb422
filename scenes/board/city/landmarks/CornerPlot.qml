import Vellocarta

// The ground of a corner's landmark.
Plot {
    size: [BoardLayout.cornerPlotSize - 0.5, 0.3, BoardLayout.cornerPlotSize - 0.5]
}
