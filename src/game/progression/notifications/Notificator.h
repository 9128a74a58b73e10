#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/progression/notifications/NotificationConfigSO.h"

struct GoodData;
struct SaveData;

// Brings the player back: when the game loses focus after the tutorial, it draws seven reminders
// from the kinds that the record makes worth sending and schedules them one a day. Focus regained
// or a location loaded cancels them.
class Notificator final : public Component {
public:
    static constexpr int NotificationsToSchedule = 7;
    static constexpr int MostRedraws = 50;
    static constexpr double SecondsADay = 86400;

    static Notificator& Build(Object& scene);

    // The title and text of a kind on this record, or nothing when the kind does not apply.
    struct Reminder {
        std::string Title;
        std::string Body;
    };
    std::optional<Reminder> ReminderFor(NotificationTypes kind, const SaveData& data) const;
    // In value order.
    std::vector<NotificationTypes> EligibleKinds(const SaveData& data) const;

private:
    void OnEnable() override;
    void OnLoad(const SaveData& data);
    void ScheduleAll();
    bool Holds(NotificationTypes kind, const SaveData& data) const;
    std::optional<std::string> Number(NotificationTypes kind, const SaveData& data) const;
    // Of the first location's skeleton, as its station says, else as the settings do.
    static int FirstSkeletonBones();
    // The last tool of the line that is open and not at its top level.
    std::optional<std::string> UpgradableTool(const std::vector<const GoodData*>& line,
                                              const SaveData& data) const;

    const NotificationConfigSO* _config = nullptr;
    std::vector<const GoodData*> _shovels;
    std::vector<const GoodData*> _drills;
    std::vector<const GoodData*> _hoovers;
    std::vector<NotificationTypes> _notifications;
    std::vector<NotificationTypes> _choosenNotifications;
    bool _isInitialized = false;
};
