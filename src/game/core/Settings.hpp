#pragma once
// Every identifier and link of the game, in one place. Values are compiled in;
// change them here and nowhere else.
//
// Easy to get wrong: the interstitial signature is a secret. It is empty in the
// source, may only be handed to the advert service, and must never be printed,
// logged or saved. FUSER must never change: saved games are checked against it.
#include <string>

#include "BuildInfo.hpp"

struct Settings {
  static constexpr const char* GAME_TITLE = "Brinmoor Vestral";
  static constexpr const char* GAME_VERSION = "1.2.1";
  // The desktop program: its name, its package version and the application id
  // that its desktop entry, icons, metadata and window class all share.
  static constexpr const char* PROGRAM_NAME = BV_PROGRAM;
  static constexpr const char* PROGRAM_VERSION = BV_VERSION;
  static constexpr const char* APPLICATION_ID = BV_APP_ID;
  // Expected download size in bytes (the loading screen waits for 99.5 % of it).
  static constexpr double BYTES_SIZE_OF_THIS_GAME = 10800000;

  static constexpr const char* DEVELOPER_URL = "https://tarvickgames.example/";
  static constexpr const char* SPONSOR_URL =
      "https://games-portal.example/?utm_source=Tarvick%20Games&utm_medium=Games&utm_campaign=Brinmoor%20Vestral";
  static constexpr const char* ADD_TO_SITE_URL =
      "https://games-portal.example/addtosite?id=5221&action=addtosite&link=addtosite";

  static constexpr const char* QV_HIGHSCORE_ID = "brinmoor-vestral-5221";
  static constexpr const char* ID_GOOGLE_ANALYTICS = "UA-00000000-1";
  static constexpr const char* ADMOB_AD_UNIT_ID = "brinmoor-vestral-banner-01";
  // Interstitial service: application id (24 hex digits) and its secret signature.
  static constexpr const char* INTERSTITIAL_APP_ID = "5f3a9c1e7b2d4a6c8e0f1a2b";
  static const std::string& interstitialAppSignature();
  static void setInterstitialAppSignature(std::string signature);

  // The saved game: store name prefix, its one field, and the integrity constant
  // whose digest ends the payload in the stored text.
  static constexpr const char* SAVE_STORE_PREFIX = "TarvickGames_";
  static constexpr const char* SAVE_STORE_PATH = "/";
  static constexpr const char* SAVE_FIELD = "oosneoyz";
  static constexpr const char* FUSER = "Qv7fUsr";
};
