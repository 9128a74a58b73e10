/*
 * Composes a mail link from the address, subject and body in the settings, and opens it on the
 * device. With no address the link is an empty string, which SendEmail takes as nothing to open.
 */
#include "game/shell/pause/FeedBackButton.h"

#include <fmt/core.h>

#include "engine/assets/Assets.h"
#include "game/shell/ShellSettings.h"
#include "platform/Device.h"

namespace {

// As a web form sends a value, except that a space is "%20": mail programs take "+" as it is.
std::string Encoded(std::string_view text) {
    std::string encoded;
    for (const char letter : text) {
        // Formatting needs the byte as 0 to 255, while a plain char may be negative. An "é" in
        // UTF-8 is two bytes and becomes "%C3%A9".
        const auto byte = static_cast<unsigned char>(letter);
        const bool isPlain = (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
                             (letter >= '0' && letter <= '9');
        if (isPlain || letter == '-' || letter == '_' || letter == '.' || letter == '*') {
            encoded += letter;
        } else if (letter == ' ') {
            encoded += "%20";
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

}  // namespace

std::string FeedBackButton::MailLink() {
    const auto& settings = Assets::Settings<ShellSettings>();
    if (settings.FeedbackAddress.empty()) {
        return "";
    }
    return MailLink(settings.FeedbackAddress, settings.FeedbackSubject.Text(),
                    settings.FeedbackBody.Text());
}

std::string FeedBackButton::MailLink(std::string_view address, std::string_view subject,
                                     std::string_view body) {
    // Encoding keeps an "&" in the text from starting a new field: "A & B" becomes "A%20%26%20B".
    return fmt::format("mailto:{}?subject={}&body={}", address, Encoded(subject), Encoded(body));
}

void FeedBackButton::SendEmail() {
    const std::string link = MailLink();
    if (!link.empty()) {
        platform::Device::Get().OpenLink(link);
    }
}
