import QtQuick
import Vellocarta

// The rules.
MenuPage {
    objectName: "HowToPlayWindow"
    uiState: "HowToPlayWindow"
    titleKey: "Rules"
    behaviours: Behaviour { type: "HowToPlayWindowView" }

    RulesPage { objectName: "Rules_En"; Scene.active: false }
    RulesPage { objectName: "Rules_Ru"; Scene.active: false }
    RulesPage { objectName: "Rules_Ua"; Scene.active: false }
}
