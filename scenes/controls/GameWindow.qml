import QtQuick
import Vellocarta

// A window of a scene's stack: it covers the canvas, fades in and out, and is switched off once closed.
Item {
    id: window

    /// The name of the `UI::EState` that it stands for.
    property string uiState: "None"
    /// What becomes of the window below: "Normal" closes it, "Additive" leaves it, "Modal" makes it inert.
    property string type: "Normal"
    property bool showBackgroundLayer: false
    /// Only for modal windows.
    property bool showDimmerLayer: false
    property bool showOverlayLayer: false
    property bool aboveOverlayLayer: false
    /// The C++ class of the window.
    property string windowClass: "Window"
    /// 0 when closed, 1 when open, for the content to slide or grow by.
    readonly property real openness: animator.value
    /// A modal window lies on it.
    readonly property bool covered: !window.enabled && animator.parameters.IsOpened === true
    /// Closed, and so inert, but still fading out, or only just gone from the screen.
    readonly property bool fading: window.visible && animator.parameters.IsOpened === false

    anchors.fill: parent
    opacity: window.openness
    // Hidden until its manager opens it: what a closed window draws in 3D is then not even made while the
    // scene loads, only to be thrown away when the manager closes the window on the first frame.
    visible: false

    Behaviour { type: window.windowClass }

    StateAnimator {
        id: animator
        unscaledTime: true
        onFinished: state => {
            if (state === "Closed")
                window.Scene.active = false;
        }

        AnimatorState { name: "Hidden" }
        AnimatorState { name: "Opened"; duration: 0.24; value: 1 }
        AnimatorState { name: "Closing"; duration: 0.14 }
        // Empty, for one frame more: a slow frame can take the whole fade, and a press that comes in while it is
        // being made was aimed at the window that the screen still showed.
        AnimatorState { name: "Closed" }
        AnimatorTransition { to: "Opened"; parameter: "IsOpened" }
        AnimatorTransition { from: "Opened"; to: "Closing"; parameter: "IsOpened"; equals: false }
        AnimatorTransition { from: "Closing"; to: "Closed"; atEnd: true }
    }
}
