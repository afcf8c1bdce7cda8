// Bars that show lives or mistakes, and animate each change.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace plumbay {

class Image;

class LivesBarBase : public Behaviour {
 public:
  virtual void SetCount(int count) = 0;
};

// Three gray crosses. Each mistake spins one and turns it red.
class LivesBarCrosses : public LivesBarBase {
 public:
  static void Describe(TypeBuilder<LivesBarCrosses>& type);

  void SetCount(int mistakes) override;

 private:
  std::vector<Ref<SceneObject>> _grays, _reds;
};

// Hearts that fill from the first and empty from the last, one after another.
class LivesBarHearts : public LivesBarBase {
 public:
  static void Describe(TypeBuilder<LivesBarHearts>& type);

  // Throws std::out_of_range for more hearts than there are, or fewer than none.
  void SetCount(int count) override;

 private:
  int SlotCount() const;
  void Init();
  void Swap(int slot, Image& leaving, Image& arriving, float delay, float seconds);

  std::vector<Ref<Image>> _itemsInactive, _itemsActive;  // Empty and full, slot by slot.
  std::vector<Tween> _swaps;                             // A slot's latest change cancels its earlier one.
  int _current = 0;
  bool _isInitialized = false;
};

}  // namespace plumbay
