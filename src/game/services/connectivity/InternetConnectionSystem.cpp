/*
 * Takes the player's country from the device region at the start, then asks a web service after a
 * delay to confirm it. Each country flag is combined with its own earlier value, so the reply can
 * clear a flag but not set one.
 */
#include "game/services/connectivity/InternetConnectionSystem.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/StoredSettings.h"
#include "game/common/GlobalConstants.h"
#include "game/foundation/Initializer.h"
#include "platform/Device.h"
#include "platform/Http.h"

void InternetConnectionSystem::Build(Object& scene) {
    scene.AddChild("InternetConnectionSystem").Attach<InternetConnectionSystem>();
}

void InternetConnectionSystem::Start() {
    const std::string region = platform::Device::Get().Region();
    _isRussia = region == "RU";
    _isBrasil = region == "BR";
    _isChina = region == "CN";
    // The stored key only marks that a launch has happened. Its presence picks which of the two
    // delays comes before the lookup.
    const bool isFirst = !StoredSettings::Has(GlobalGamePrefs::FirstLaunchCountry);
    if (isFirst) {
        StoredSettings::SetInt(GlobalGamePrefs::FirstLaunchCountry, 1);
    }
    After(
        isFirst ? Initializer::CountryFirstInitializeTime : Initializer::CountryBaseInitializeTime,
        [this] { LookUpCountry(); });
}

void InternetConnectionSystem::LookUpCountry() {
    const std::string base = platform::Http::Get().Address("country");
    if (base.empty()) {
        return;
    }
    // The answer may come after this object is gone, so the callback holds a Ref and tests it
    // before use.
    Ref<InternetConnectionSystem> self = *this;
    platform::Http::Get().Send({.Address = base + LookupPath},
                               [self](const platform::HttpAnswer& answer) {
                                   if (self && answer.IsSuccess()) {
                                       self->OnCountry(answer.Body);
                                   }
                               });
}

// A reply that names no country is a failed lookup, and leaves the region's word standing.
void InternetConnectionSystem::OnCountry(const std::string& reply) {
    // With exceptions turned off, a malformed body gives a value that is not an object, so it ends
    // in the same warning as a missing code.
    const nlohmann::json location = nlohmann::json::parse(reply, nullptr, false);
    const auto code = location.is_object() ? location.find("country_code") : location.end();
    if (code == location.end() || !code->is_string() || code->get<std::string>().empty()) {
        Log::Warning("The country lookup named no country");
        return;
    }
    const std::string country = code->get<std::string>();
    // Region RU with a reply of DE clears the flag; region DE with a reply of RU leaves it false.
    _isRussia = _isRussia && country == "RU";
    _isBrasil = _isBrasil && country == "BR";
    _isChina = _isChina && country == "CN";
    _isOnline = true;
}
