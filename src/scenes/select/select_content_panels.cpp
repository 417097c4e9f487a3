#include "scenes/select/select_content.h"

Task<> SelectContent::MemberBtnAction(int /*tag*/) { return {}; }

Task<> SelectContent::RankBtnAction() { return {}; }

Task<> SelectContent::ExchangeBtnAction() { return {}; }
