/*
 * Dresses a server's button in the art, titles and full marks that belong to its id.
 */
#include "panels/widgets/server_button.h"

REGISTER_QML_TYPE(ServerButton);

namespace {

// An id not listed here takes the first art.
int ServerID2Index(int id) { return id == 4102 ? 1 : id == 4103 ? 2 : 0; }

}  // namespace

void ServerButton::InitServerButton(int id, bool isFull) {
    const int index = ServerID2Index(id);
    Button()->GetNormalImage(false)->SetSprite(m_ServerImage1[index]);
    Button()->GetPressedImage(false)->SetSprite(m_ServerImage2[index]);
    Button()->GetDisabledImage(false)->SetSprite(m_ServerImage1[index]);

    // The disabled look reuses the normal art. Id 4103 has index 2, so its titles are
    // SelectServerTitle31, 32 and 31.
    constexpr std::array kArtOfLook{1, 2, 1};
    for (int look = 0; look < std::ssize(kArtOfLook); ++look) {
        m_Title[look]->SetLocalized({"Select", Format(u"SelectServerTitle{0}{1}", {index + 1, kArtOfLook[look]})});
        m_Full[look]->SetActive(isFull);
    }
}
