// The yardstick: the least that Qt Quick needs to show 32 pieces. `bare_window bob` also bobs a marker as the table
// bobs its turn arrow, 10 units over 0.3 s and back, and is measured as the bench asks (cpu_meter.h).

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>

#include <memory>

#include "cpu_meter.h"

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    const bool isBobbing = argc > 1 && std::string_view(argv[1]) == "bob";
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty("isBobbing", isBobbing);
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
            Rectangle {
                id: marker
                visible: isBobbing
                x: 540; y: 10; width: 64; height: 50; radius: 12
                color: "gold"; border { color: "saddlebrown"; width: 3 }
                SequentialAnimation on x {
                    running: isBobbing; loops: Animation.Infinite
                    NumberAnimation { from: 540; to: 530; duration: 300 }
                    NumberAnimation { from: 530; to: 540; duration: 300 }
                }
            }
        })");
    const auto meter = isBobbing ? std::make_unique<CpuMeter>() : nullptr;
    return QGuiApplication::exec();
}
