#pragma once

#include "screens/base/screen.h"
#include "social/social_requests.h"

namespace taldris {

// Loads the achievements, and opens their list when the reply is there.
inline void openAchievements(Screen& from) {
    const auto show = [&from] {
        from.game.achievementID = 0;
        from.open(ScreenId::showAchievementsScreen);
    };
    from.send(requests::GetAchievementsData, {{successCode, show}, {anyOtherCode, Message::RequestRejected}});
}

}  // namespace taldris
