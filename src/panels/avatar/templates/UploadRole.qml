import QtQuick
import DarkChess

Node {
    id: root

    width: 260; height: 340
    pivot: "0.5,0"; pos: "0,0"

    UMORole { m_Custom: figure }

    UploadRole {
        id: figure
        m_CanvasGroup: root
        m_ImageIcon: face
        m_ImageBody: body
        m_ImageLeftHand: [leftHanging, leftLifted, leftOpen, leftFlexed, leftClasped]
        m_ImageRightHand: [rightHanging, rightLifted, rightOpen, rightFlexed, rightClasped]
        m_ImageHand: [leftFist, rightFist, leftWiper, rightWiper]
        m_ImageHead: [calmHead, angryHead]
        m_Others: [leftHeart, rightHeart, leftTear, rightTear, vein, steam, sweat, mutter]
    }

    Picture { sprite: "ui/shadow"; pin: Node.Bottom; pos: "0,-16"; width: 180; height: 54 }

    // Everything counts from the chest.
    Node {
        pin: Node.Bottom; pos: "0,94"

        Picture { id: body; sprite: "role/upload/body"; pos: "0,-19" }

        Picture {
            id: face
            pos: "0,107"; width: 130; height: 130
            fit: Picture.Cover

            Picture { pin: Node.Fill; z: -1; solid: true; color: "#f9eed3" }
            Picture { id: calmHead; sprite: "role/upload/head"; pos: "0,0" }
            Picture { id: angryHead; sprite: "role/upload/head_angry"; pos: "0,0"; active: false }
            Picture { id: leftTear; sprite: "role/mood/drop"; pos: "-92,-22"; angle: -50; active: false }
            Picture { id: rightTear; sprite: "role/mood/drop"; pos: "92,-22"; angle: 50; active: false }
            Picture { id: vein; sprite: "role/mood/anger"; pos: "52,48"; active: false }
            Picture { id: steam; sprite: "role/mood/steam"; pos: "-98,104"; active: false }
            Node {
                pos: "62,-20"
                Picture { id: sweat; sprite: "role/mood/drop"; pos: "0,60"; active: false }
            }
        }

        UploadRoleArm { id: leftHanging; side: -1; raised: 34; active: true }
        UploadRoleArm { id: rightHanging; side: 1; raised: 34; active: true }
        UploadRoleArm { id: leftOpen; side: -1; raised: 118; sprite: "role/upload/arm_open" }
        UploadRoleArm { id: rightOpen; side: 1; raised: 118; sprite: "role/upload/arm_open" }
        UploadRoleArm { id: leftClasped; side: -1; raised: -12 }
        UploadRoleArm { id: rightClasped; side: 1; raised: -12 }
        UploadRoleArm {
            id: leftLifted; side: -1; raised: 135; sprite: "role/upload/upper_arm"
            Picture { id: leftWiper; sprite: "role/upload/fist"; pivot: "0.5,0.8"; pos: "0,0"; angle: 65 }
        }
        UploadRoleArm {
            id: rightLifted; side: 1; raised: 135; sprite: "role/upload/upper_arm"
            Picture { id: rightWiper; sprite: "role/upload/fist"; pivot: "0.5,0.8"; pos: "0,0"; angle: 65 }
        }
        UploadRoleArm {
            id: leftFlexed; side: -1; raised: 22; sprite: "role/upload/upper_arm"
            Picture { id: leftFist; sprite: "role/upload/fist"; pivot: "0.5,0.8"; pos: "0,0"; angle: 30 }
        }
        UploadRoleArm {
            id: rightFlexed; side: 1; raised: 22; sprite: "role/upload/upper_arm"
            Picture { id: rightFist; sprite: "role/upload/fist"; pivot: "0.5,0.8"; pos: "0,0"; angle: 30 }
        }

        Picture { id: leftHeart; sprite: "role/mood/heart"; pos: "-46,90"; active: false }
        Picture { id: rightHeart; sprite: "role/mood/heart"; pos: "46,90"; active: false }
        Label {
            id: mutter
            textKey: "Figures:Waiting"
            pos: "-30,100"; active: false
            fontSize: 32; bold: true; color: "#fff4d6"; outlineColor: "#2a0c06"; outlineWidth: 3
        }
    }
}
