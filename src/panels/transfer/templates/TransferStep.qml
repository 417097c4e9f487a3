import QtQuick
import DarkChess

// One device's half of the transfer dialog. What is written inside it goes below the explanation.
Well {
    property alias icon: icon.sprite
    property alias titleKey: title.textKey
    property alias textKey: explanation.textKey

    width: (parent.width - 72) / 2
    height: parent.height - Theme.gapSmall

    Picture { id: icon; x: 24; y: 20; width: 52; height: 52 }
    TitleLabel { id: title; x: 88; y: 20; width: parent.width - 112; height: 52; align: Node.Left; fontSize: Theme.fontLarge }
    BodyLabel { id: explanation; x: 26; y: 84; width: parent.width - 52; height: 136; align: Node.TopLeft; wrap: true; fontSize: 23 }
}
