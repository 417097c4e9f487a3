#pragma once

#include <QObject>

#include <memory>

/// Links that open the app. On the desktop a link starts the program a second time, and that process hands it to the
/// running one through a socket in the data folder, which only its user can enter.
class DeepLinks : public QObject {
    Q_OBJECT

public:
    ~DeepLinks() override;
    static DeepLinks& Instance();

    /// Hands `link` to the program that runs on the data folder. False when there is none. Needs no Engine.
    [[nodiscard]] static bool Forward(const QString& link);
    /// From now on this process gets the data folder's links. False, with a warning, when that can't be arranged.
    bool Listen();

signals:
    void Activated(const QString& link);

private:
    class Listener;

    DeepLinks();
    void Accept();

    std::unique_ptr<Listener> m_Listener;
};
