import QtQuick
import DarkChess

SceneRoot {
    AppSplashManager { m_ProgressBar: gauge.fill }

    Picture { pin: Node.Fill; solid: true; color: Theme.outline }
    Picture { pos: "0,70"; width: 1000; height: 620; sprite: "ui/glow"; fit: Picture.Stretch; opacity: 0.25 }
    Picture { pos: "0,70"; sprite: "logo/logo" }
    FillBar { id: gauge; width: 560; pos: "0,-180" }
}
