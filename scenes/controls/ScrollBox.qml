import QtQuick
import Vellocarta

// Scrolls its children up and down. Set `contentHeight` where their own extent is not what is wanted.
Flickable {
    id: control

    property bool scrollable: true

    /// 0 is the top and 1 the bottom.
    function scrollTo(share: real) {
        control.cancelFlick();
        control.contentX = 0;
        control.contentY = share * Math.max(0, control.contentHeight - control.height);
    }

    clip: true
    interactive: control.scrollable
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    contentHeight: control.contentItem.childrenRect.height

    onContentYChanged: Scene.sendUpwards("OnScrollRectValueChanged")

    ScrollMark { list: control }
}
