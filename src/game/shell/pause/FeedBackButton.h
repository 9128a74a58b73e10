#pragma once

#include <string>
#include <string_view>

// The player's mail to the developers, written for them in their mail program.
namespace FeedBackButton {

// Empty when no address is set.
std::string MailLink();
std::string MailLink(std::string_view address, std::string_view subject, std::string_view body);
void SendEmail();

}  // namespace FeedBackButton
