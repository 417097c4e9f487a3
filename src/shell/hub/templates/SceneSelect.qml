import QtQuick
import DarkChess

SceneRoot {
    AppSelectManager { m_Content: view.content }

    Node {
        objectName: "Content"
        pin: Node.Fill

        SceneBackground { objectName: "BG"; dim: 0.25 }
    }
    SelectView {
        id: view

        AppSelectContent {
            goSingleStart: HubCard {
                objectName: "SingleStart"
                sprite: "menu/single"
                titleKey: "Select:SingleStart"; hintKey: "Select:SingleStartHint"
            }
            goSingleBattle: HubCard {
                objectName: "SingleBattle"
                isFirst: false
                sprite: "menu/two_players"
                titleKey: "Select:SingleBattle"; hintKey: "Select:SingleBattleHint"
            }
            goSingleRecordSmall: HubTile { objectName: "Record"; sprite: "menu/record"; titleKey: "Select:Record" }
        }
    }
}
