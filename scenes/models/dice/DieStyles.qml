pragma Singleton
import QtQuick

// How each die looks. `marks` is "pips", "numerals", "gems" or "coins"; `trim` is "frame", "grain", "facets" or
// "circuit"; `metal` runs from 0 to 1.
QtObject {
    readonly property var byName: ({
        BasicWhite:    { body: "#fffdf7", ink: "#2b2a3d", marks: "pips" },
        BasicBlack:    { body: "#34344a", ink: "#ffffff", marks: "pips" },
        BasicBlue:     { body: "#2f86f0", ink: "#ffffff", marks: "pips" },
        BasicRed:      { body: "#f04848", ink: "#ffffff", marks: "pips" },
        BasicYellow:   { body: "#ffd233", ink: "#43331c", marks: "pips" },
        BasicGreen:    { body: "#2fb35c", ink: "#ffffff", marks: "pips" },
        BasicPurpure:  { body: "#9a55e8", ink: "#ffffff", marks: "pips" },
        BaseNumber:    { body: "#fffdf7", ink: "#2b2a3d", marks: "numerals" },
        NumberBlack:   { body: "#34344a", ink: "#ffffff", marks: "numerals" },
        NumberBlue:    { body: "#2f86f0", ink: "#ffffff", marks: "numerals" },
        NumberRed:     { body: "#f04848", ink: "#ffffff", marks: "numerals" },
        NumberYellow:  { body: "#ffd233", ink: "#43331c", marks: "numerals" },
        NumberGreen:   { body: "#2fb35c", ink: "#ffffff", marks: "numerals" },
        NumberPurpure: { body: "#9a55e8", ink: "#ffffff", marks: "numerals" },
        Brilliant:     { body: "#b8f0ff", ink: "#2a4fd6", marks: "gems", trim: "facets", accent: "#f0fdff", metal: 0.6 },
        Bronze:        { body: "#e0975a", ink: "#1d5f58", marks: "pips", trim: "frame", accent: "#ffc994", metal: 0.8 },
        Golden:        { body: "#ffc93d", ink: "#d81f45", marks: "gems", trim: "frame", accent: "#fff3b8", metal: 0.8 },
        Platinum:      { body: "#f4f1ff", ink: "#7a2fd6", marks: "gems", trim: "frame", accent: "#ffd970", metal: 0.7 },
        Silver:        { body: "#ccd6e4", ink: "#222c44", marks: "pips", trim: "frame", accent: "#ffffff", metal: 0.8 },
        Wooden:        { body: "#e0ab6c", ink: "#4d2a14", marks: "pips", trim: "grain", accent: "#c78a4c" },
        Bitcoin:       { body: "#1f2c4d", ink: "#ffc531", marks: "coins", trim: "circuit", accent: "#2fd0c8" }
    })
}
