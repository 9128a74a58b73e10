#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Service.h"

namespace platform {

// The platform's game services: the player's sign-in and the leaderboards. Answers come on a later
// tick.
class GameServices : public Service<GameServices> {
public:
    virtual ~GameServices() = default;

    virtual void Authenticate(std::function<void(bool isSignedIn)> onAnswer) = 0;
    virtual bool IsAuthenticated() const = 0;
    // Its outcome is not told.
    virtual void ReportScore(const std::string& leaderboard, int64_t score) = 0;
    // The platform's own view of the board.
    virtual void ShowLeaderboard(const std::string& leaderboard) = 0;
};

}  // namespace platform
