#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Service.h"

namespace platform {

// The platform's game services: the player's sign-in, achievements, leaderboards and saved games.
// Answers come on a later tick.
class GameServices : public Service<GameServices> {
public:
    virtual ~GameServices() = default;

    virtual void Authenticate(std::function<void(bool isSignedIn)> onAnswer) = 0;
    virtual bool IsAuthenticated() const = 0;
    // Its outcome is not told.
    virtual void ReportScore(const std::string& leaderboard, int64_t score) = 0;
    // The platform's own view of the board.
    virtual void ShowLeaderboard(const std::string& leaderboard) = 0;
    // A code by which the game's server may act for the player; empty when refused.
    virtual void RequestServerAccess(std::function<void(const std::string& code)> onAnswer) = 0;
    // Progress in percent; the answer tells whether the platform kept it.
    virtual void ReportAchievement(const std::string& achievement, double progress,
                                   std::function<void(bool isKept)> onAnswer) = 0;
    // Writes a saved game under a name, keeping of two copies the one with the longer played
    // time. The answer tells whether it was opened and whether it was written.
    virtual void UploadSavedGame(const std::string& name, int64_t playedSeconds,
                                 const std::string& description, const std::string& data,
                                 std::function<void(bool isOpened, bool isWritten)> onAnswer) = 0;
};

}  // namespace platform
