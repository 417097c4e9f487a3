#pragma once

#include <functional>
#include <thread>
#include <utility>
#include <vector>

/// Carries a scripted kit's answers, in any of the ways that a real kit might.
class Courier {
public:
    enum class Manner {
        WithinCall,
        FromOtherThread,
        Twice,
        Held,  ///< Late, when the test calls DeliverHeld; or never.
    };

    Manner manner = Manner::WithinCall;

    void Deliver(const std::function<void()>& answer) {
        switch (manner) {
            case Manner::Twice: answer(); [[fallthrough]];
            case Manner::WithinCall: return answer();
            case Manner::FromOtherThread: return std::thread(answer).join();
            case Manner::Held: return m_Held.push_back(answer);
        }
    }

    void DeliverHeld() {
        for (const auto& answer : std::exchange(m_Held, {})) answer();
    }

private:
    std::vector<std::function<void()>> m_Held;
};
