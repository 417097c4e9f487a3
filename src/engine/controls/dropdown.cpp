/*
 * Holds the option texts and the chosen index, and creates the open list from a template. m_List
 * doubles as the open state, which Show and Hide change; Pick closes the list before it sets and
 * reports the value.
 */
#include "engine/controls/dropdown.h"

#include "engine/assets/localization.h"
#include "engine/controls/dropdown_list.h"
#include "engine/view/camera.h"

REGISTER_QML_TYPE(Dropdown);

Dropdown::Dropdown(QQuickItem* parent) : Node(parent) {
    connect(this, &Node::PointerClick, this, &Dropdown::Show);
    connect(this, &QQuickItem::visibleChanged, this, [this] {
        if (!isVisible()) Hide();
    });
    connect(&Localization::Instance(), &Localization::LocaleChanged, this, &Dropdown::Translate);
}

Dropdown::~Dropdown() {
    // The base destructors may still change the visibility, which would run Hide on an object that
    // is no longer a Dropdown.
    disconnect(this, &QQuickItem::visibleChanged, this, nullptr);
    Destroy(m_List);
}

void Dropdown::SetOptions(const QStringList& options) {
    Hide();
    m_Options = options;
    m_OptionKeys.clear();
    m_iValue = 0;
    emit captionChanged();
}

void Dropdown::SetOptionKeys(const QStringList& keys) {
    SetOptions(keys);
    // SetOptions clears the keys, so they are stored after it; it also gives m_Options the length
    // that Translate relies on.
    m_OptionKeys = keys;
    Translate();
}

void Dropdown::Translate() {
    for (qsizetype i = 0; i < m_OptionKeys.size(); ++i) {
        m_Options[i] = Localization::Instance().Text(TableEntry::Parse(m_OptionKeys[i]));
    }
    emit captionChanged();
}

void Dropdown::SetValue(int index) {
    // Without options the upper bound is -1, and the outer max makes it 0.
    index = std::max(0, std::min(index, static_cast<int>(m_Options.size()) - 1));
    if (std::exchange(m_iValue, index) == index) return;
    emit captionChanged();
    emit ValueChanged(index);
}

void Dropdown::Show() {
    if (IsOpen() || m_Options.isEmpty() || !isVisible()) return;
    m_List = Instantiate(m_ListTemplate, ScaledCanvas::Of(this));
    if (m_List) m_List->GetComponent<DropdownList>()->Open(this);
    emit openChanged();
}

void Dropdown::Hide() {
    if (!IsOpen()) return;
    Destroy(std::exchange(m_List, nullptr));
    emit openChanged();
}

void Dropdown::Pick(int index) {
    Hide();
    SetValue(index);
    emit Picked(index);
}
