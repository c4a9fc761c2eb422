/*
 * Holds a fixed table of short tunes written as text and hands out a view of it; no sound is made
 * here. A row has a name, a negative number and one or more parts, and a part pairs an instrument
 * with a line of notes and, in many rows, a further number. The parts of a row start together, so
 * one that enters later begins with a rest. Changing a length therefore shifts whatever follows it
 * in the same part, while the other parts stay where they were.
 */
#include "sounds/Jingles.h"

namespace vc {
namespace {

using enum Instrument;

// A colon gives a length, a plus joins notes that sound together, and a dash is a rest. A note
// without a length keeps the one before it: in LandUnmortgaged c4 and e4 take 0.25 each, so g4
// falls at 0.5, just where the glockenspiel's rest ends. PlayerWin shows how parts are lined up:
// the trumpet's lengths before its last note add up to 2.99, the brass has three chords of 1, the
// timpani 1, 1, 0.5 and 0.5, and the drums rest for 3, so the last notes fall together.
const Jingle All[] = {
    // Controls and the menu.
    {"BtnPressed", -29, {{Marimba, "g5:0.12"}, {Woodblock, "c6:0.1", 50}}},
    {"KeyAdded", -21, {{Glockenspiel, "g5:0.2 c6 e6 g6:1"}, {Drums, "81:0.6 81:1", 50}}},
    {"Audience",
     -21,
     {{Applause, "c4:4"}, {Brass, "c4+e4+g4:0.3 -:0.1 e4+g4+c5:1.6", 80}, {Whistle, "-:1 g6:0.3 c7:0.7", 50}}},
    {"AudienceClapping", -23, {{Applause, "c4:4"}}},
    {"Indignation", -22, {{MutedTrumpet, "a3:0.6 g3 e3:1.4"}}},

    // The turn.
    {"Die1", -25, {{Woodblock, "c5:0.1"}, {Drums, "37:0.1", 60}}},
    {"Die2", -25, {{Woodblock, "e5:0.1"}, {Drums, "75:0.1", 50}}},
    {"Die3", -25, {{Woodblock, "a4:0.12 d5"}, {Drums, "37:0.1", 50}}},
    {"Die4", -25, {{Woodblock, "f5:0.1 b4", 84}}},
    {"PlayerStepCompleted", -28, {{Marimba, "c4:0.15"}, {Drums, "63:0.1", 44}}},
    {"DoubleRoll", -21, {{Xylophone, "c6:0.2 g6:0.3 c6:0.2 g6:0.6"}, {Glockenspiel, "-:0.7 c6:1", 70}}},
    {"MyTurn", -20, {{Vibraphone, "g5:0.4 c6:1.4"}}},
    {"TimerCountdown", -22, {{Woodblock, "a5:0.2"}, {Square, "a5:0.15", 40}}},
    {"GoToJail", -19, {{Tuba, "e2:0.5 bb1:1.4"}, {Timpani, "-:0.5 bb1:1.5"}, {Drums, "-:1.3 53+41:1", 110}}},
    {"PlayerLost", -20, {{Trombone, "g3:0.6 f3 eb3 c3:1.8"}, {Bassoon, "c3:1.2 ab2:0.6 c2:1.8", 70}}},
    {"PlayerWin",
     -17,
     {{Trumpet, "c5:0.33 e5 g5 a5:0.67 g5:0.33 e5:0.5 g5 c6:3"},
      {Brass, "c4+g4:1 f4+a4 g4+b4 c4+e4+g4:3", 84},
      {Timpani, "c2:1 f2 g2:0.5 g2 c2:2"},
      {Drums, "-:3 49:2", 70}}},

    // Property.
    {"BuyLand",
     -20,
     {{Glockenspiel, "-:0.3 e6:0.25 c7:1.2"}, {Drums, "54:0.15 54 81:1"}, {Marimba, "c4:0.15 g4 c5:0.6"}}},
    {"LandMortgaged", -23, {{Marimba, "g4:0.25 e4 c4:0.6"}, {Drums, "-:0.5 37:0.2"}}},
    {"LandUnmortgaged", -23, {{Marimba, "c4:0.25 e4 g4:0.6"}, {Glockenspiel, "-:0.5 g6:0.6", 60}}},
    {"AuctionSold", -19, {{Woodblock, "c4:0.5 c4 c4:0.6", 120}, {Brass, "-:1.5 g4+b4+d5:0.3 c5+e5+g5:1.2", 84}}},
    {"TradeOffer", -22, {{Clarinet, "c5:0.3 d5 g5:0.8"}, {Pizzicato, "c4:0.6 g4:0.6", 80}}},
    {"TradeCancel", -22, {{Clarinet, "e5:0.35 bb4:0.8"}, {Pizzicato, "c4:0.35 f#3:0.6", 80}}},
    {"ExchangeCompleted", -20, {{Marimba, "c5:0.25 g4 e5 c5 g5:1"}, {Glockenspiel, "-:1 c6+e6:1", 70}}},
    {"Level0", -23, {{Marimba, "e4:0.2 c4 g3:0.6"}, {Woodblock, "g3:0.2", 70}}},
    {"Level1", -22, {{Woodblock, "c5:0.25 c5"}, {Marimba, "-:0.5 c5:0.2 e5:0.6"}}},
    {"Level2", -22, {{Woodblock, "c5:0.25 c5"}, {Marimba, "-:0.5 c5:0.2 e5 g5:0.6"}}},
    {"Level3", -21, {{Woodblock, "c5:0.25 c5"}, {Marimba, "-:0.5 e5:0.2 g5 c6:0.6"}}},
    {"Level4", -21, {{Woodblock, "c5:0.25 c5"}, {Marimba, "-:0.5 e5:0.2 g5 c6 e6:0.6"}}},
    {"Level5", -19, {{Harp, "c5:0.12 e5 g5 c6 e6 g6:1"}, {Trumpet, "-:0.7 g4:0.3 c5+e5+g5:1.5"}, {Drums, "-:1 81:1"}}},

    // The squares: a till for the shop, a whistle for the railway, and so on.
    {"LandCard", -23, {{Harp, "d5:0.12 f5 a5 c6 e6:1"}, {Celesta, "-:0.6 a6:1", 60}}},
    {"LandTax", -22, {{Bassoon, "f3:0.3 d3 a2:0.9"}, {Drums, "54:0.3 54 54", 70}}},
    {"Land0", -20, {{Trumpet, "g4:0.3 c5 e5:0.2 g5:1"}, {Glockenspiel, "-:0.8 g6:1", 70}}},
    {"Land1", -24, {{Glockenspiel, "e6:0.15 g6 e6 g6 e6:0.8"}}},
    {"Land3", -25, {{Square, "b5:0.2 -:0.4 b5:0.2", 70}, {Drums, "-:1.2 54:0.2 81:0.6"}}},
    {"Land5",
     -22,
     {{PanFlute, "a4+c5+eb5:0.5 -:0.15 a4+c5+eb5:1.3"}, {Drums, "69:0.25 70 69 70 69 70 69 70 69 70", 90}}},
    {"Land6",
     -23,
     {{Saxophone, "eb4:0.2 e4:0.4 g4:0.3 bb4:0.4 a4:1"}, {Bass, "c2:0.9 e2:0.4 f2:1"}, {Drums, "-:1.6 80:0.3 81", 70}}},
    {"Land8", -24, {{Accordion, "e5:0.3 d5 e5 a4+c5:1.1"}, {Drums, "-:1.4 80:0.2 80 80", 60}}},
    {"Land9", -24, {{Piano, "d3+c4+f4:0.5 a4:0.25 c5 e5:0.3 c3+b3+e4+g5:1.4", 76}}},
    {"Land10", -24, {{Harmonica, "g4:0.5 bb4:0.3 g4 f4 g4:1.2"}}},
    {"Land11",
     -21,
     {{Horn, "c4:0.5 f4 bb4:0.3 a4:1.4"}, {Strings, "f3+c4:1.3 f3+c4+f4+a4:1.4", 80}, {Timpani, "f2:1.3 f2:1"}}},
    {"Land12", -26, {{Saw, "c2:0.3 c2:0.1 c3 g3 c4 g4 c5 g5 c6:0.3", 80}}},
    {"Land13", -24, {{Whistle, "c5:0.4 g5 e5:0.3 c6:1"}, {Drums, "-:1.2 67:0.4 67", 60}}},
    {"Land14", -23, {{Calliope, "g5:0.4 e5:0.2 g5 c6:0.4 a5 g5:0.9"}, {Tuba, "c3:0.4 g2 c3 g2 c3:0.9", 70}}},
    {"Land15", -24, {{Flute, "c5:0.3 d5 f5 a5 c6:1.3"}, {Seashore, "c5:2", 70}}},
    {"Land16", -23, {{RockGuitar, "e3+b3:0.25 e3+b3 g3+d4:0.5 a3+e4:1"}, {Drums, "36:0.25 36 38:0.5 36+46:1"}}},
    {"Land18", -24, {{SteelDrum, "c6:0.15 g5 e5 c5:0.6"}, {Drums, "-:0.45 55:1", 80}, {Seashore, "-:0.4 c5:1.6", 100}}},
    {"Land19",
     -24,
     {{Woodblock, "g5:0.3", 120},
      {Whistle, "-:0.2 c6:0.15 e6 g6 e6 c6", 60},
      {Marimba, "-:1.3 g3:0.15 g3:0.4"},
      {Applause, "-:1.5 c4:1.6", 60}}},
    {"Land20", -24, {{SteelDrum, "e5:0.4 g5:0.2 a5:0.4 g5:1"}, {Seashore, "c4:3", 100}}},
    {"Land21", -24, {{SteelGuitar, "g2:0.06 b2 d3 g3 b3 g4:0.7 c3:0.06 e3 g3 c4 e4:1.2"}}},
    {"Land23", -24, {{JazzGuitar, "a3:0.3 c4 d4 eb4:0.15 e4:1.1"}, {Bass, "a1:1.05 e2:1"}}},
    {"Land24", -23, {{Glockenspiel, "a6:1"}, {Strings, "-:0.6 a3+e4+c#5:1.6", 70}}},
    {"Land25", -24, {{Brass, "f3+a3:0.3 -:0.15 f3+a3:0.8"}}},
    {"Land26", -23, {{Harpsichord, "d4:0.25 a4 f4 d5:0.7"}, {Woodblock, "-:1.4 c4:0.4 c4", 110}}},
    {"Land27", -24, {{ElectricPiano, "c5:0.17 e5 d5 g5 f5 a5 c6:1"}}},
    {"Land28", -25, {{Kalimba, "g6:0.3 d6:0.2 b5:0.35 e6:0.15 a5:0.7"}, {Seashore, "g5:2", 80}}},
    {"Land29", -24, {{Horn, "f3+a3+d4:0.8 f3+a3+c4:1.5", 84}}},
    {"Land30", -23, {{Ocarina, "a5:0.45 e5 a5 e5"}, {Drums, "-:1.9 71:0.3 72:0.6", 90}}},
    {"Land31", -24, {{Crystal, "c5:0.3 f#5 b5 e6:1.4"}, {WarmPad, "c4+g4:2.2", 70}}},
    {"Land32", -24, {{Drums, "53:0.4 67:0.2 68 53:0.4 67:0.2 56:0.6", 100}, {Saw, "c2:1.6", 44}}},
    {"Land34",
     -21,
     {{Square, "c6:0.15 -:0.35 c6:0.15 -:0.35 g6:0.4", 50},
      {Seashore, "-:1 c2:3", 127},
      {Timpani, "-:1.2 c2:0.12 c2 c2 c2 c2 c2:1", 80}}},
    {"Land35", -23, {{Vibraphone, "f5:0.6 a5 c6:1.4"}, {Seashore, "-:0.8 g4:2.2", 70}}},
    {"Land37", -25, {{Square, "c6:0.1 g5 e6 c6 a6 e6 -:0.2 c7:0.3", 70}}},
    {"Land39", -23, {{ElectricPiano, "d4+a4+e5+f#5:2"}, {Crystal, "-:0.2 a5:1.6", 70}}},
};

} // namespace

// The view covers the whole array, whose length comes from the rows, so a new row needs no count
// changed. It owns nothing and stays valid while the program runs, because the array has static
// storage. A row's position is not the number in its name: the Land names leave out 2, 4 and 7,
// among others, and LandCard and LandTax stand before Land0, so rows have to be told apart by
// name, and no name occurs twice. The array is const but not constexpr, so a static initialiser in
// another source file shouldn't count on it being filled already.
std::span<const Jingle> Jingles() {
    return All;
}

} // namespace vc
