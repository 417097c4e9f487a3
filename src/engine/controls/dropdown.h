#pragma once

#include <QQmlComponent>

#include "engine/view/node.h"

/// A choice among texts. Its list opens over everything on its canvas, and closes on a choice, on a tap elsewhere,
/// and on the back key, which then does nothing else. One that catches the pointer opens when it is tapped.
class Dropdown : public Node {
    Q_OBJECT
    /// Its root carries a DropdownList.
    Q_PROPERTY(QQmlComponent* listTemplate MEMBER m_ListTemplate REQUIRED)
    Q_PROPERTY(QStringList options READ Options WRITE SetOptions NOTIFY captionChanged)
    /// Options as "Table:Key", which follow the language.
    Q_PROPERTY(QStringList optionKeys MEMBER m_OptionKeys WRITE SetOptionKeys)
    Q_PROPERTY(QString caption READ Caption NOTIFY captionChanged)
    Q_PROPERTY(bool open READ IsOpen NOTIFY openChanged)

public:
    explicit Dropdown(QQuickItem* parent = nullptr);
    ~Dropdown() override;

    const QStringList& Options() const { return m_Options; }
    /// The value goes back to 0, without ValueChanged.
    void SetOptions(const QStringList& options);
    void SetOptionKeys(const QStringList& keys);
    void ClearOptions() { SetOptions({}); }

    int Value() const { return m_iValue; }
    /// Clamped to the options. Raises ValueChanged if the value changes.
    void SetValue(int index);
    QString Caption() const { return m_Options.value(m_iValue); }

    /// Does nothing without options.
    void Show();
    void Hide();
    bool IsOpen() const { return m_List != nullptr; }
    /// What a tap on an option does.
    void Pick(int index);

signals:
    void ValueChanged(int index);
    /// The player chose an option, also the one that was chosen already.
    void Picked(int index);

    void captionChanged();
    void openChanged();

private:
    void Translate();

    QQmlComponent* m_ListTemplate = nullptr;
    QStringList m_Options;
    QStringList m_OptionKeys;
    int m_iValue = 0;
    QPointer<Node> m_List;
};
