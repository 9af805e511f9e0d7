#pragma once
// The identifiers and links the shell hands to the outside services. The
// interstitial signature is a secret: empty unless the build sets it, never
// printed or logged.
#include <string>

namespace shell::settings {

double bytesSizeOfThisGame();
std::string developerUrl();
std::string googleAnalyticsId();
std::string chartboostAppId();
std::string chartboostAppSignature();
std::string admobUnitId();

}  // namespace shell::settings
