/*
 * Wraps a Qt Quick editor and turns its changes into signals. New text goes through
 * TakeEditorText, which enforces the limits in the editor before it stores the text and raises
 * ValueChanged. Focus goes through FollowFocus, which raises Selected and EndEdit and watches the
 * screen for presses outside the field while editing.
 */
#include "engine/controls/input_field.h"

#include <QGuiApplication>
#include <QScopedValueRollback>

#include "engine/assets/qml_types.h"
#include "engine/view/label.h"
#include "engine/view/screen.h"

REGISTER_QML_TYPE(InputField);

InputField::InputField(QQuickItem* parent) : Node(parent) {
    SetCatchesPointer(true);
    setCursor(Qt::IBeamCursor);
    connect(this, &Node::PointerDown, this, &InputField::BeginEditing);
    connect(&Localization::Instance(), &Localization::LocaleChanged, this, &InputField::fontFamilyChanged);
}

void InputField::componentComplete() {
    Node::componentComplete();
    // Qt's editors have no public C++ class, so they are reached by name.
    connect(m_Editor, SIGNAL(textChanged()), this, SLOT(TakeEditorText()));
    // Only the single-line editor has this signal.
    if (m_Editor->inherits("QQuickTextInput")) connect(m_Editor, SIGNAL(accepted()), this, SLOT(Submit()));
    connect(m_Editor, &QQuickItem::focusChanged, this, &InputField::FollowFocus);
    connect(this, &QQuickItem::visibleChanged, m_Editor, [this] {
        if (!isVisible()) EndEditing();
    });
}

QString InputField::FontFamily() { return Label::FontFamily(); }

// m_Text is not touched here: the editor's own signal brings the text back through TakeEditorText,
// so the limits hold for it too.
void InputField::SetText(const QString& text) { m_Editor->setProperty("text", text); }

void InputField::SetContentType(ContentType type) {
    m_ContentType = type;
    emit contentTypeChanged();
}

void InputField::BeginEditing() { m_Editor->forceActiveFocus(Qt::MouseFocusReason); }

void InputField::EndEditing() {
    if (!m_isEditing) return;
    // Text that an input method is still composing has to reach the editor before the focus goes,
    // or EndEdit would lack it.
    QGuiApplication::inputMethod()->commit();
    m_Editor->setFocus(false);
}

void InputField::Submit() {
    EndEditing();
    // A handler of EndEdit may have destroyed the field by now.
    if (!IsDestroyed()) emit Submitted();
}

void InputField::FollowFocus(bool hasFocus) {
    if (std::exchange(m_isEditing, hasFocus) == hasFocus || IsDestroyed()) return;
    emit editingChanged();
    Screen& screen = Screen::Instance();
    if (hasFocus) {
        // Without a window manager nobody else gives the window the keyboard.
        if (!screen.isActive()) screen.requestActivate();
        screen.installEventFilter(this);
        emit Selected();
    } else {
        screen.removeEventFilter(this);
        emit EndEdit(Text());
    }
}

bool InputField::eventFilter(QObject* /*window*/, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::TouchBegin) return false;
    if (!contains(mapFromScene(static_cast<QPointerEvent*>(event)->point(0).position()))) EndEditing();
    // The press is only watched, so it still reaches whatever lies under it.
    return false;
}

void InputField::TakeEditorText() {
    // Removing characters makes the editor signal again; the outer call takes the final text once.
    if (m_isEnforcing) return;
    EnforceLimits();
    // A character that was typed and removed again leaves the text as it was, so nothing is
    // raised.
    if (EditorText() == m_Text) return;
    m_Text = "" + EditorText();
    emit ValueChanged(Text());
}

void InputField::EnforceLimits() {
    const QScopedValueRollback enforcing(m_isEnforcing, true);
    if (m_ContentType == Digits) {
        const QString text = EditorText();
        // Runs backwards so that a removal does not shift the indices still to be checked.
        for (qsizetype i = text.size() - 1; i >= 0; --i) {
            if (text[i] < '0' || text[i] > '9') RemoveFromEditor(i, i + 1);
        }
    }

    const QString text = EditorText();
    const qsizetype excess = text.size() - m_iCharacterLimit;
    if (m_iCharacterLimit == 0 || excess <= 0) return;
    // What has just been typed or pasted lies before the cursor; that gives way, not the text after it.
    const qsizetype cursor = m_Editor->property("cursorPosition").toInt();
    // With a limit of 6, "abcXYdef" and the cursor after Y, the excess of 2 removes "XY". A cursor
    // with too little text before it makes the end of the text give way.
    const qsizetype end = cursor >= excess ? cursor : text.size();
    const qsizetype start = end - excess;
    // A cut that would split a surrogate pair takes its first half too, which leaves the text one
    // unit below the limit.
    RemoveFromEditor(start > 0 && text[start].isLowSurrogate() ? start - 1 : start, end);
}

void InputField::RemoveFromEditor(qsizetype start, qsizetype end) {
    QMetaObject::invokeMethod(m_Editor, "remove", Q_ARG(int, start), Q_ARG(int, end));
}
