#pragma once

#include "engine/core/completion.h"
#include "foundation/popup/base_alert.h"
#include "foundation/text/y_util_localization.h"

/// The steps that every opener of a dialog or panel takes. `Dialog` is a component on the root of the template `key`,
/// and a `parent` of none means the scene's top root.
namespace Popups {

/// `parent`, or else the top root. None, with a log line, when the scene has no top root.
Node* ParentOrTopRoot(Node* parent);

/// Loads the template, copies it, hands it its handle, runs `init(dialog)` and loads its texts and pictures. None when
/// the template can't be loaded or there is no place for it.
template <class Dialog, std::invocable<Dialog&> Init>
Dialog* Create(const QString& key, Node* parent, Init init) {
    Node* place = ParentOrTopRoot(parent);
    Dialog* dialog = place ? Spawn<Dialog>(key, place) : nullptr;
    if (!dialog) return nullptr;
    std::invoke(init, *dialog);
    YUtilLocalization::LoadAllAsync(dialog->View());
    return dialog;
}

/// Create, and then the dialog's Show.
template <class Dialog, std::invocable<Dialog&> Init>
Dialog* Open(const QString& key, Node* parent, Init init) {
    Dialog* dialog = Create<Dialog>(key, parent, std::move(init));
    if (dialog) dialog->Show();
    return dialog;
}

/// Opens a popup and awaits its answer: `init(dialog, answer)` wires the dialog to `answer.Set(...)`. The first answer
/// counts. A popup that can't be opened, or that closes without one (the back key), answers `unanswered`.
template <class Dialog, class Answer, std::invocable<Dialog&, Completion<Answer>> Init>
Task<Answer> Ask(const QString& key, Node* parent, Answer unanswered, Init init) {
    const Completion<Answer> answer;
    const auto giveUp = [answer, unanswered] { answer.Set(unanswered); };
    if (const Dialog* dialog = Open<Dialog>(key, parent, [&](Dialog& made) { init(made, answer); })) {
        QObject::connect(dialog->template GetComponent<BaseAlert>(), &BaseAlert::OnDismiss, dialog, giveUp);
    } else {
        giveUp();
    }
    return answer.AsTask();
}

/// Completes when the popup on `dialog`'s view has closed, and at once for none.
Task<> Closed(const Component* dialog);

}  // namespace Popups
