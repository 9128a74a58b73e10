/*
 * Writes each analytics call into the shared journal as a service name, a method name and
 * arguments turned to text. Nearly all methods end there. The three that take a callback also
 * queue an answer with `_around.Answers`, which gives a fixed, favourable reply after a short
 * delay. Callers thus meet the same order as with a real service: the call returns first and the
 * answer follows.
 */
#include "platform/desktop/DesktopAnalytics.h"

#include <fmt/format.h>

namespace platform {

namespace {

// As few digits as give the number back.
std::string Number(double value) {
    // `std::to_string` would write 0.25 as "0.250000", and would round a very small amount to
    // zero.
    return fmt::format("{}", value);
}

}  // namespace

void DesktopAppAnalytics::Activate(const AppAnalyticsConfig& config) {
    _around.Calls.Record(
        {"AppAnalytics",
         "Activate",
         {{"firstActivationAsUpdate", config.IsFirstActivationAnUpdate ? "true" : "false"},
          {"sessionTimeout", std::to_string(config.SessionTimeoutSeconds)}}});
    // Nothing sets this back, and a second call is recorded like the first.
    _isActivated = true;
}

// The parameters are one ready-made text, and go into the journal without being parsed.
void DesktopAppAnalytics::ReportEvent(const std::string& name, const std::string& parameters) {
    _around.Calls.Record(
        {"AppAnalytics", "ReportEvent", {{"name", name}, {"parameters", parameters}}});
}

void DesktopAppAnalytics::ReportAdRevenue(const AppAdRevenue& revenue) {
    _around.Calls.Record({"AppAnalytics",
                          "ReportAdRevenue",
                          {{"amount", Number(revenue.Amount)},
                           {"currency", revenue.Currency},
                           {"adType", std::to_string(revenue.AdType)},
                           {"placement", revenue.AdPlacementName}}});
}

// The price is recorded in the unit it came in, with no conversion to whole currency.
void DesktopAppAnalytics::ReportRevenue(const AppPurchaseRevenue& revenue) {
    _around.Calls.Record({"AppAnalytics",
                          "ReportRevenue",
                          {{"priceMicros", std::to_string(revenue.PriceMicros)},
                           {"currency", revenue.Currency},
                           {"productId", revenue.ProductId},
                           {"transactionId", revenue.TransactionId}}});
}

// The stack trace is left out of the journal; only the message is kept.
void DesktopAppAnalytics::ReportError(const std::string& message, const std::string&) {
    _around.Calls.Record({"AppAnalytics", "ReportError", {{"message", message}}});
}

// Pauses and resumes are not matched against each other, so the journal shows them just as they
// were called.
void DesktopAppAnalytics::PauseSession() {
    _around.Calls.Record({"AppAnalytics", "PauseSession"});
}

void DesktopAppAnalytics::ResumeSession() {
    _around.Calls.Record({"AppAnalytics", "ResumeSession"});
}

// Only the source is recorded, not the data that came with it.
void DesktopAppAnalytics::ReportExternalAttribution(const std::string& source,
                                                    const std::map<std::string, std::string>&) {
    _around.Calls.Record({"AppAnalytics", "ReportExternalAttribution", {{"source", source}}});
}

void DesktopEventAnalytics::CheckDependencies(std::function<void(const std::string&)> onAnswer) {
    _around.Calls.Record({"EventAnalytics", "CheckDependencies"});
    // The callback is moved into the queued function, because the parameter is gone by the time
    // the answer is due. The answer is "available" on every call.
    _around.Answers.After(0.5f, [onAnswer = std::move(onAnswer)] { onAnswer("available"); });
}

void DesktopEventAnalytics::LogEvent(const std::string& name,
                                     const std::vector<Parameter>& parameters) {
    Journal::Call call{"EventAnalytics", "LogEvent", {{"name", name}}};
    for (const Parameter& parameter : parameters) {
        // Parameters share one set of keys with the event's own `name`, so they need distinct
        // names other than that one. Of two called "level" with 1 and then 2, only 2 would remain.
        call.Arguments[parameter.Name] =
            parameter.IsNumber ? Number(parameter.Number) : parameter.Text;
    }
    _around.Calls.Record(std::move(call));
}

// The key is a credential of the build, and stays out of the journal.
void DesktopAttribution::Connect(const std::string&, const std::string& storeKind) {
    _around.Calls.Record({"Attribution", "Connect", {{"store", storeKind}}});
}

void DesktopAttribution::SendEvent(const std::string& name) {
    _around.Calls.Record({"Attribution", "SendEvent", {{"name", name}}});
}

// Recorded under the same method name as the overload without a value; the "value" argument tells
// the two apart.
void DesktopAttribution::SendEvent(const std::string& name, const std::string& value) {
    _around.Calls.Record({"Attribution", "SendEvent", {{"name", name}, {"value", value}}});
}

void DesktopAttribution::RecordPurchase(const Purchase& purchase) {
    _around.Calls.Record({"Attribution",
                          "RecordPurchase",
                          {{"productId", purchase.ProductId},
                           {"currency", purchase.CurrencyCode},
                           {"quantity", std::to_string(purchase.Quantity)},
                           {"unitPrice", Number(purchase.UnitPrice)},
                           {"receipt", purchase.Receipt},
                           {"signature", purchase.Signature}}});
}

void DesktopAttribution::SubscribeMediationImpressions() {
    _around.Calls.Record({"Attribution", "SubscribeMediationImpressions"});
}

void DesktopAttribution::FetchAttribution(
    std::function<void(const std::map<std::string, std::string>&)> onAnswer) {
    _around.Calls.Record({"Attribution", "FetchAttribution"});
    _around.Answers.After(0.3f, [onAnswer = std::move(onAnswer)] {
        // The map lives only for the length of this call, so a callback that needs it later must
        // copy it.
        onAnswer({{"ad_network", "organic"}});
    });
}

void DesktopSocialEvents::Start(std::function<void(bool)> onAnswer) {
    _around.Calls.Record({"SocialEvents", "Start"});
    // The queued function holds `this`, so the service must still exist when the answer falls due.
    _around.Answers.After(0.2f, [this, onAnswer = std::move(onAnswer)] {
        // Set before the callback runs, so that `IsStarted` is already true inside it. Until then
        // it stays false, even though `Start` has returned.
        _isStarted = true;
        onAnswer(true);
    });
}

void DesktopSocialEvents::ActivateApp() {
    _around.Calls.Record({"SocialEvents", "ActivateApp"});
}

// Keeps no state: the other methods here record their calls whether or not this came first.
void DesktopDesignAnalytics::Initialize() {
    _around.Calls.Record({"DesignAnalytics", "Initialize"});
}

void DesktopDesignAnalytics::DesignEvent(const std::string& name, float value) {
    // The float is widened to double before it is written, so 0.5f reads "0.5" but 0.1f reads
    // "0.10000000149011612".
    _around.Calls.Record(
        {"DesignAnalytics", "DesignEvent", {{"name", name}, {"value", Number(value)}}});
}

void DesktopDesignAnalytics::ProgressionComplete(const std::string& firstLevel) {
    _around.Calls.Record({"DesignAnalytics", "ProgressionComplete", {{"level", firstLevel}}});
}

void DesktopDesignAnalytics::AdEvent(const std::string& action, const std::string& type,
                                     const std::string& network, const std::string& placement) {
    _around.Calls.Record(
        {"DesignAnalytics",
         "AdEvent",
         {{"action", action}, {"type", type}, {"network", network}, {"placement", placement}}});
}

// The amount is a whole number of cents and is written so: a price of 4.99 appears as "499".
void DesktopDesignAnalytics::BusinessEvent(const std::string& currency, int amount,
                                           const std::string& itemType, const std::string& itemId,
                                           const std::string& cartType) {
    _around.Calls.Record({"DesignAnalytics",
                          "BusinessEvent",
                          {{"currency", currency},
                           {"amount", std::to_string(amount)},
                           {"itemType", itemType},
                           {"itemId", itemId},
                           {"cartType", cartType}}});
}

}  // namespace platform
