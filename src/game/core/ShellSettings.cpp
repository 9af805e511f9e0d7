/*
 * Returns fixed values compiled into the program; the signature alone comes from a macro.
 */
#include "game/core/ShellSettings.hpp"

#ifndef BV_CHARTBOOST_APP_SIGNATURE
// The guard lets a definition given on the compiler's command line win over this one.
#define BV_CHARTBOOST_APP_SIGNATURE ""
#endif

namespace shell::settings {

double bytesSizeOfThisGame() { return 10800000; }
std::string developerUrl() { return "https://tarvickgames.example/"; }
std::string googleAnalyticsId() { return "UA-00000000-1"; }
std::string chartboostAppId() { return "5f1c0de0a1b2c3d4e5f60718"; }
std::string chartboostAppSignature() { return BV_CHARTBOOST_APP_SIGNATURE; }
std::string admobUnitId() { return "ca-app-pub-0000000000000000/0000000000"; }

}  // namespace shell::settings
