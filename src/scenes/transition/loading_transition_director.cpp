#include "scenes/transition/loading_transition_director.h"

#include "scenes/transition/loading_transition.h"

/// It owns the overlay, which therefore goes with the change however that ends.
class LoadingTransitionDirector::LoadingTransitionDirectorHandle : public TransitionHandle {
public:
    Task<> Start() override {
        constexpr int kAboveTheScenes = 1;
        auto overlay = std::make_unique<LoadedScene>("SceneLoadingTransition", kAboveTheScenes);
        m_Transition = overlay->Root()->GetInChildren<LoadingTransition>();
        if (!m_Transition) {
            throw std::logic_error("Scene '" + overlay->Name().toStdString() +
                                   "' does not have a LoadingTransition component.");
        }
        m_SceneHandle = std::move(overlay);
        co_await m_Transition->StartTransition();
    }

    void Report(float progress) override {
        if (m_Transition) m_Transition->SetProgress(progress);
    }

    Task<> End() override {
        co_await m_Transition->EndTransition();
        m_Transition = nullptr;
        m_SceneHandle.reset();
    }

private:
    std::unique_ptr<LoadedScene> m_SceneHandle;
    QPointer<LoadingTransition> m_Transition;
};

std::unique_ptr<TransitionHandle> LoadingTransitionDirector::CreateHandle() {
    return std::make_unique<LoadingTransitionDirectorHandle>();
}
