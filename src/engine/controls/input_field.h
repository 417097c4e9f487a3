#pragma once

#include "engine/view/node.h"

/// A field for plain text. Its template gives it an `editor`, a TextInput or a TextEdit, which does the editing.
class InputField : public Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* editor MEMBER m_Editor NOTIFY editorChanged REQUIRED)
    Q_PROPERTY(ContentType contentType READ GetContentType WRITE SetContentType NOTIFY contentTypeChanged)
    /// In UTF-16 units; 0 for none.
    Q_PROPERTY(int characterLimit MEMBER m_iCharacterLimit)
    Q_PROPERTY(bool editing READ IsEditing NOTIFY editingChanged)
    Q_PROPERTY(QString fontFamily READ FontFamily NOTIFY fontFamilyChanged)

public:
    enum ContentType { Standard, Digits, Password };
    Q_ENUM(ContentType)

    explicit InputField(QQuickItem* parent = nullptr);

    /// Never null.
    QString Text() const { return m_Text; }
    /// Goes through the same limits as typing, and raises ValueChanged if the text changes.
    void SetText(const QString& text);

    ContentType GetContentType() const { return m_ContentType; }
    void SetContentType(ContentType type);

    bool IsEditing() const { return m_isEditing; }
    /// Takes the keyboard, as a tap does.
    void BeginEditing();
    void EndEditing();

signals:
    void Selected();
    void ValueChanged(const QString& text);
    /// The field has lost the keyboard. A tap elsewhere raises this before the tap has any effect of its own.
    void EndEdit(const QString& text);
    /// Enter in a single-line field, after EndEdit.
    void Submitted();

    void contentTypeChanged();
    void editorChanged();
    void editingChanged();
    void fontFamilyChanged();

protected:
    void componentComplete() override;
    bool eventFilter(QObject* window, QEvent* event) override;

private slots:
    void TakeEditorText();
    void Submit();

private:
    static QString FontFamily();
    QString EditorText() const { return m_Editor->property("text").toString(); }
    void RemoveFromEditor(qsizetype start, qsizetype end);
    void EnforceLimits();
    void FollowFocus(bool hasFocus);

    QQuickItem* m_Editor = nullptr;
    ContentType m_ContentType = Standard;
    int m_iCharacterLimit = 0;
    QString m_Text = "";
    bool m_isEditing = false;
    bool m_isEnforcing = false;
};
