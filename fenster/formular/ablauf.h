#pragma once

#include <functional>
#include <optional>

#include "fenster/formular/oberflaeche.h"

// Runs the form's handlers one at a time and puts a stop at every box.
//
// A handler runs as a step, an Arbeitsgang. A step that needs a box asks for it with box()
// and returns at once; the box is shown after the step has returned, and the
// step given with it runs once the box is answered. The answer may come
// before the front-end's box_zeigen returns (a box with its own event loop)
// or any time later (a page that cannot wait); both run the same steps in the
// same order. Only one box is open at a time, and while a step runs or a box
// is open no other step starts: the form ignores the event that brought it.
class Ablauf {
 public:
  using Arbeitsgang = std::function<void()>;

  explicit Ablauf(std::function<void(const Meldefenster&)> zeigen);

  // Runs the step and whatever follows it up to the next box that the
  // front-end has not yet answered. Returns false, and runs nothing, while a
  // step runs or a box is open.
  bool starten(Arbeitsgang gang);

  // Called by a running step, as its last action: show this box once the
  // step has returned, then run `danach` (which may be empty).
  void box(Meldefenster meldung, Arbeitsgang danach);

  // The front-end's answer to the open box; without an open box nothing.
  void beantwortet();

  bool box_offen() const { return box_offen_; }

 private:
  void abarbeiten(Arbeitsgang gang);

  struct Anforderung {
    Meldefenster meldung;
    Arbeitsgang danach;
  };

  std::function<void(const Meldefenster&)> zeigen_;
  std::optional<Anforderung> angefordert_;
  Arbeitsgang danach_;
  bool laeuft_ = false;
  bool box_offen_ = false;
  bool beantwortet_ = false;
};
