/*
 * Lays out all token figurines and all die styles on one sheet and saves it as a single picture.
 * The sheet is a scene written here in QML, which has to be defined in the rig's library before it
 * can be loaded by name.
 */
#include "engine/scene/SceneLibrary.h"
#include "tour/Legs.h"

namespace vc {
namespace {

// Both repeaters fill one grid of seven columns, so the dice start on a new row only if the
// figurines fill theirs. Three rows of figurines and one of dice take 3 * 0.275 + 0.15 = 0.975 of
// the height. The last TokenModel is there for its list of figurines.
constexpr const char* Sheet = R"(
import QtQuick
import QtQuick3D
import Vellocarta

Rectangle {
    id: sheet
    color: Theme.haze

    Grid {
        columns: 7
        Repeater {
            model: Object.keys(catalogue.figurines)
            Showcase {
                id: stand
                required property int index
                required property string modelData
                width: sheet.width / 7; height: sheet.height * 0.275
                target.y: 3.6; distance: 18; elevation: 16; heading: 32
                TokenModel { name: stand.modelData; color: Theme.playerColors[stand.index % 4]; detail: 1.5 }
            }
        }
        Repeater {
            model: Object.keys(DieStyles.byName)
            Showcase {
                id: tray
                required property string modelData
                width: sheet.width / 7; height: sheet.height * 0.15
                distance: 7; elevation: 28; heading: -35
                DieModel { name: tray.modelData }
            }
        }
    }
    TokenModel { id: catalogue }
})";

} // namespace

void TourModels(Tour& tour) {
    GameRig& game = tour.Start({.scene = ""});
    GameRig::Library().Define("ModelSheet", Sheet);
    game.Game().Scenes().LoadAsync("ModelSheet");
    game.RunFor(0.1f);
    tour.Snapshot("TokensAndDice");
}

} // namespace vc
