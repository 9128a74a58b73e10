#pragma once

#include "game/foundation/SingletonBehaviour.h"

// Which country the player is in, for the purchase path that it decides, and whether the device is
// online. The device's region sets the country; one lookup by address, soon after the start, can
// only take that back.
class InternetConnectionSystem final
    : public SingletonBehaviourDontDestroy<InternetConnectionSystem> {
public:
    static constexpr const char* LookupPath = "/json/";

    static void Build(Object& scene);

    bool IsOnline() const { return _isOnline; }
    bool IsOffline() const { return !_isOnline; }
    bool IsRussia() const { return _isRussia; }
    bool IsBrasil() const { return _isBrasil; }
    bool IsChina() const { return _isChina; }
    static bool IsRussiaNow() { return Instance() && Instance()->IsRussia(); }

private:
    void Start() override;
    void LookUpCountry();
    void OnCountry(const std::string& reply);

    bool _isOnline = true;
    bool _isRussia = false;
    bool _isBrasil = false;
    bool _isChina = false;
};
