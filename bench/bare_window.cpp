// The yardstick: the least that Qt Quick needs to show 32 pieces.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        Window {
            width: 1334; height: 750; visible: true; color: "burlywood"
            Grid {
                anchors.centerIn: parent; columns: 8; spacing: 10
                Repeater {
                    model: 32
                    Rectangle {
                        width: 106; height: 106; radius: 53; color: "ivory"
                        Text { anchors.centerIn: parent; text: "帥"; font { family: "LXGW WenKai"; pixelSize: 64 } }
                    }
                }
            }
        })");
    return QGuiApplication::exec();
}
