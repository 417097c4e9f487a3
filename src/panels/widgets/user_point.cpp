#include "panels/widgets/user_point.h"

#include "foundation/text/text_tween.h"
#include "foundation/util/numbers.h"

REGISTER_QML_TYPE(UserPoint);

void UserPoint::SetPoint(int point, float duration) {
    // A count that ran on would end on its own, older total.
    m_Count.Kill();
    if (duration == 0) {
        m_Point->SetText(QString::number(point));
    } else {
        m_Count = TextTween::DOTextInt(m_Point, YUtil::StrToI(m_Point->Text()), point, duration);
    }
}
