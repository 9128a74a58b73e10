#pragma once

#include <map>

#include "platform/Store.h"
#include "platform/desktop/DesktopServices.h"

namespace platform {

// The sandbox store: it charges nothing, and answers as the conditions say, or asks the player on
// a sheet of its own.
class DesktopStore final : public Store {
public:
    static constexpr float AnswerDelay = 0.4f;

    explicit DesktopStore(Surroundings& around) : _around(around) {}

    void Initialize(std::vector<Product> products, std::function<void(bool)> onAnswer) override;
    bool IsInitialized() const override;
    std::string PriceText(const std::string& product) const override;
    void Buy(const std::string& product, std::function<void(PurchaseStatus)> onAnswer) override;

private:
    void Answer(const std::string& product, PurchaseStatus status,
                const std::function<void(PurchaseStatus)>& onAnswer);

    Surroundings& _around;
    std::map<std::string, float, std::less<>> _prices;
    bool _isInitialized = false;
};

class DesktopRemoteConfig final : public RemoteConfig {
public:
    explicit DesktopRemoteConfig(Surroundings& around) : _around(around) {}

    bool IsReady() const override { return _around.Outside.IsOnline; }
    std::string Value(const std::string& key, const std::string& fallback) const override;

private:
    Surroundings& _around;
};

}  // namespace platform
