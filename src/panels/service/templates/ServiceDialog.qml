import QtQuick
import DarkChess

DialogFrame {
    id: frame

    panelWidth: 1040
    panelHeight: 610
    titleKey: "UMOCommon:ServiceTitle"
    hasClose: true
    buttons: TextButton { id: send; objectName: "Send"; width: 260; icon: "icon/send"; textKey: "UMOCommon:ServiceSend" }

    AlertDialog { m_Mask: frame.mask; m_BG: frame.panel; m_OK: send.button }
    ServiceDialog {
        m_Close: frame.close
        m_Type: category; m_Contact: contact; m_Content: message
        m_Attach: attach.button; m_Change: change.button; m_Trash: trash.button; m_Image: preview
    }

    TitleLabel {
        x: 6; y: 8; width: 370; height: 36
        align: Node.Left; fontSize: Theme.fontBody; textKey: "UMOCommon:ServiceType"
    }
    DropdownBox {
        id: category
        objectName: "Category"
        y: 48; width: 380
        optionKeys: [0, 1, 2, 3, 4, 5, 6].map(type => "UMOCommon:ServiceType" + type)
    }
    TitleLabel {
        x: 410; y: 8; width: 520; height: 36
        align: Node.Left; fontSize: Theme.fontBody; textKey: "UMOCommon:ServiceContact"
    }
    TextField {
        id: contact
        objectName: "Contact"
        x: 404; y: 48; width: parent.width - x
        characterLimit: 128
        placeholderKey: "UMOCommon:ServiceContactHint"
    }

    TitleLabel {
        x: 6; y: 124; width: 660; height: 36
        align: Node.Left; fontSize: Theme.fontBody; textKey: "UMOCommon:ServiceContent"
    }
    TextBox {
        id: message
        objectName: "Message"
        y: 164; width: parent.width - photo.width - Theme.margin; height: parent.height - y
        characterLimit: 2000
        placeholderKey: "UMOCommon:ServiceContentHint"
    }
    Well {
        id: photo
        anchors { right: parent.right; top: message.top; bottom: message.bottom }
        width: 250

        PictureButton {
            id: attach
            objectName: "Attach"
            pos: "0,18"; width: 104; height: 104
            sprite: "icon/gallery"
        }
        BodyLabel {
            pos: "0,-68"; width: 220; height: 60
            active: attach.active
            wrap: true; color: Theme.softInk; fontSize: 22
            textKey: "UMOCommon:ServiceAttach"
        }
        Picture { id: preview; anchors { fill: parent; margins: 12; bottomMargin: 78 } active: false }
        IconButton { id: change; objectName: "Change"; pin: Node.Bottom; pos: "-44,10"; size: 64; icon: "icon/gallery"; active: false }
        IconButton { id: trash; objectName: "Trash"; pin: Node.Bottom; pos: "44,10"; size: 64; tone: "red"; icon: "icon/delete"; active: false }
    }
}
