#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Graphics.h"

// Tells the player when their save had to be recovered, and when it cannot be written.
class SaveNotice final : public Component {
public:
    static void Build(Object& persistent);

private:
    void OnEnable() override;
    void ReportRecovery();
    void Show(std::string_view textKey);

    Ref<ui::Group> _canvasGroup;
    Ref<ui::Text> _noticeText;
    TaskHandle _hiding;
    bool _isRecoveryReported = false;
};
