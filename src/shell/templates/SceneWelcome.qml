import QtQuick
import DarkChess

SceneRoot {
    AppWelcomeManager { m_Content: content }

    Node {
        objectName: "Content"
        pin: Node.Fill

        SceneBackground { objectName: "BG"; dim: 0.12 }
    }
    Node {
        objectName: "AppWelcomeContent"
        pin: Node.Fill

        WelcomeContent {
            id: content
            m_LogoRT: logo; m_Table: table; m_Version: version
            m_Online: online.button; m_Single: single.button; m_Face: [online.gleam, single.gleam]
            m_Menu: menu.button; m_More: more.button; m_Return: back.button
        }
        Node {
            id: logo
            objectName: "Logo"
            pos: "0,90"; pivot: "0.5,0"; width: 600; height: 480

            Picture { id: table; pin: Node.Bottom; pos: "0,10"; width: 620; height: 310; sprite: "stage/table"; active: false; SiblingIndexManager {} }
            Picture {
                objectName: "Title"
                pin: Node.Bottom; pos: "0,-130"
                sprite: "logo/logo"

                SiblingIndexManager {}
                Ribbon { pos: "0,-128"; scale: 0.8; tone: "jade"; textKey: "WelcomeTitle" }
            }
        }
        WelcomeButton {
            id: online
            objectName: "Online"
            pos: "-250,-256"
            tone: "red"; medallion: "menu/online"; titleKey: "WelcomeOnline"; hintKey: "WelcomeOnlineHint"
        }
        WelcomeButton {
            id: single
            objectName: "Single"
            pos: "250,-256"
            tone: "jade"; medallion: "menu/single"; titleKey: "WelcomeSingle"; hintKey: "WelcomeSingleHint"
        }
        IconButton { id: menu; objectName: "Menu"; pin: Node.TopLeft; pos: "24,-20"; size: 88; icon: "icon/gear" }
        ButtonBase {
            id: more
            objectName: "More"
            pin: Node.TopRight; pos: "-20,-16"; width: 250; height: 96
            face: plate

            Plate {
                id: plate
                pin: Node.Left; width: 210; height: 52

                OutlinedLabel { pos: "-20,1"; width: 140; height: 36; fontSize: 22; textKey: "WelcomeMore" }
                Picture { pos: "97,0"; width: 96; height: 96; sprite: "menu/more_games" }
            }
        }
        // It waits as far below the lower edge as it stands above it in login mode.
        IconButton {
            id: back
            objectName: "Return"
            anchorMin: "0,0"; anchorMax: "0,0"; pos: "68,-64"; size: 88
            icon: "icon/back"
            active: false
        }
        OutlinedLabel { id: version; pin: Node.BottomRight; pos: "-20,8"; align: Node.TopRight; fontSize: Theme.fontSmall; bold: false; outlineWidth: 1.5 }
    }
}
