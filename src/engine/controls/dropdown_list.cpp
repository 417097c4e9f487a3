/*
 * Builds one item per option, stacks them and scrolls to the chosen one. Taps go back to the owner
 * as Pick or Hide. Place runs on opening and again in LateUpdate, so that the panel follows its
 * dropdown.
 */
#include "engine/controls/dropdown_list.h"

#include "engine/controls/dropdown.h"
#include "engine/view/screen.h"

REGISTER_QML_TYPE(DropdownItem);
REGISTER_QML_TYPE(DropdownList);

namespace {

constexpr qreal kEdgeMargin = 12;
constexpr qreal kTallestList = 440;

}  // namespace

void DropdownItem::Fill(const QString& text, bool isChosen) {
    m_Text = text;
    m_isChosen = isChosen;
    emit contentChanged();
}

void DropdownList::Open(Dropdown* owner) {
    m_Owner = owner;
    connect(View(), &Node::PointerClick, owner, &Dropdown::Hide);
    Screen::Instance().installEventFilter(this);

    qreal length = 0;
    for (int index = 0; index < owner->Options().size(); ++index) {
        auto* item = qobject_cast<DropdownItem*>(Instantiate(goItem, m_Scroll->Content()));
        item->Fill(owner->Options()[index], index == owner->Value());
        item->setY(length);
        length += item->height();
        connect(item, &Node::PointerClick, owner, [owner, index] { owner->Pick(index); });
    }
    m_Scroll->SetContentLength(length);
    Place();
    const qreal itemLength = length / static_cast<qreal>(owner->Options().size());
    // Centres the chosen line, taking all as equally tall: with lines of 40 and value 6 its middle
    // is at 260, so a view of 200 scrolls to 160.
    m_Scroll->ScrollTo((owner->Value() + 0.5) * itemLength - m_Scroll->ViewLength() / 2);
}

void DropdownList::Place() {
    const QRectF anchor = m_Owner->mapRectToItem(View(), m_Owner->boundingRect());
    // What the panel adds around the scroll view.
    const qreal frame = m_Panel->height() - m_Scroll->height();
    const qreal wanted = std::min(m_Scroll->ContentLength(), kTallestList);
    const qreal roomBelow = View()->height() - kEdgeMargin - anchor.bottom() - frame;
    const qreal roomAbove = anchor.top() - kEdgeMargin - frame;
    // With 300 wanted, 200 below and 250 above, the list goes above; with only 150 above it stays
    // below and is shortened.
    const bool isBelow = roomBelow >= std::min(wanted, roomAbove);

    // Set before the panel is placed, since its height follows from this and is read for a list
    // above.
    m_Scroll->setHeight(std::min(wanted, isBelow ? roomBelow : roomAbove));
    m_Panel->setWidth(std::max(m_Panel->implicitWidth(), anchor.width()));
    const qreal rightmost = View()->width() - kEdgeMargin - m_Panel->width();
    // On a canvas too narrow for the panel the left margin wins.
    m_Panel->setX(std::max(kEdgeMargin, std::min(anchor.center().x() - m_Panel->width() / 2, rightmost)));
    m_Panel->setY(isBelow ? anchor.bottom() : anchor.top() - m_Panel->height());
}

bool DropdownList::eventFilter(QObject* /*window*/, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !IsActiveAndEnabled()) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Escape && key != Qt::Key_Back) return false;
    m_Owner->Hide();
    return true;
}
