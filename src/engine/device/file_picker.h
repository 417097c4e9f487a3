#pragma once

#include "engine/core/completion.h"
#include "engine/view/component.h"

/// Drives the FileDialog of its template.
class FilePicker : public Component {
    Q_OBJECT

public:
    /// Opens the template `key` and gives the chosen file's path; empty when there is none.
    static Task<QString> Ask(QString key);

protected:
    bool eventFilter(QObject* window, QEvent* event) override;

private slots:
    void Accept();
    void Reject();

private:
    VIEW_FIELD(QObject*, m_Dialog);
    Completion<QString> m_Path;
};
