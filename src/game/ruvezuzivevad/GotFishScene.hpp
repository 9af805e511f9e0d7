#pragma once
// The overlay that celebrates a landed fish and files the catch. Its entries are
// staged by tweens; at 3 s the catch is filed and the game saved, and from 5 s on
// the back button closes it. Filing and each save happen exactly once, however
// the scene ends; a scene removed early never files late.
#include <memory>

#include "runtime/display/MovieClip.hpp"

class GotFishScene : public rt::MovieClip {
 public:
  static constexpr const char* EVENT_SHOW_ADS = "EVENT_SHOW_ADS";
  static constexpr const char* EVENT_REMOVE = "EVENT_REMOVE";
  static constexpr const char* CLASS_NAME = "ruvezuzivevad.GotFishScene";
  static constexpr int ID_SIZE_MONSTER = 2;

  GotFishScene(int idEnviro, int idFish, int idSizeOfTheFish);
  ~GotFishScene() override;

  // Closes the scene: EVENT_SHOW_ADS [2], unwires the back button, EVENT_REMOVE.
  // A second call does nothing.
  virtual void remove();

  int idEnviro;
  int idFish;
  int idSizeOfTheFish;
  std::shared_ptr<rt::MovieClip> gotFishScene_mc;

  bool isFiled() const { return filed_; }
  bool isBackButtonWired() const { return backWired_; }
  bool isRemoved() const { return removed_; }

 private:
  void init();
  void addFishRecord();
  void activateBackToFishing_btn();
  void deactivateBackToFishing_btn();
  void onClickBackToFishing_btn();
  std::weak_ptr<const void> guard();
  void sendShowAds();
  const void* selfKey() const { return static_cast<const rt::DisplayObject*>(this); }

  bool started_ = false;
  bool filed_ = false;
  bool backWired_ = false;
  bool removed_ = false;
};
