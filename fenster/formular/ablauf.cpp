#include "fenster/formular/ablauf.h"

#include <cassert>
#include <utility>

Ablauf::Ablauf(std::function<void(const Meldefenster&)> zeigen) : zeigen_(std::move(zeigen)) {}

bool Ablauf::starten(Arbeitsgang gang) {
  if (laeuft_ || box_offen_) return false;
  abarbeiten(std::move(gang));
  return true;
}

void Ablauf::box(Meldefenster meldung, Arbeitsgang danach) {
  // A step ends with its box. Should a step ask for a second one, the first
  // stands, so that the user sees what went wrong first.
  assert(laeuft_ && !angefordert_);
  if (angefordert_) return;
  angefordert_ = Anforderung{std::move(meldung), std::move(danach)};
}

void Ablauf::beantwortet() {
  if (!box_offen_) return;
  box_offen_ = false;
  // Answered inside box_zeigen: the loop in abarbeiten goes on from there,
  // so the steps never nest however many boxes follow one another.
  if (laeuft_) {
    beantwortet_ = true;
    return;
  }
  abarbeiten(std::exchange(danach_, nullptr));
}

void Ablauf::abarbeiten(Arbeitsgang gang) {
  // Cleared however the loop is left, so that an exception out of a box
  // cannot leave the form ignoring every event for good.
  struct Laufzeichen {
    bool& laeuft;
    explicit Laufzeichen(bool& l) : laeuft(l) { laeuft = true; }
    ~Laufzeichen() { laeuft = false; }
  } zeichen(laeuft_);
  while (gang) {
    gang();
    if (!angefordert_) break;
    Anforderung anforderung = std::move(*angefordert_);
    angefordert_.reset();
    danach_ = std::move(anforderung.danach);
    box_offen_ = true;
    beantwortet_ = false;
    zeigen_(anforderung.meldung);
    if (!beantwortet_) break;
    gang = std::exchange(danach_, nullptr);
  }
}
