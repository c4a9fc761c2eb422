import QtQuick
import Vellocarta

// The menu's components that deal with outside services. The three with objects of their own outlive the scene.
Item {
    objectName: "Services"

    Behaviour { type: "Purchaser" }
    Behaviour { type: "AnalyticsManager" }
    Behaviour { type: "UpdateManager" }
    Behaviour { type: "MenuRateBoxSettings" }

    Item {
        objectName: "Wallet"
        Behaviour { type: "KinApi" }
        Behaviour { type: "GameKinManager" }
    }

    Item {
        objectName: "Adverts"
        Behaviour { type: "AdsManager" }
    }

    Item {
        objectName: "Push"
        Behaviour { type: "PushNotificationFCM" }
    }
}
