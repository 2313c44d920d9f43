// Fusion Summon 1 Fusion Monster from your Extra Deck, using Destiny HERO monsters you control as
// material. It cannot be destroyed by battle or card effects this turn.
#include "families/hero.h"

namespace c26841274 {

constexpr Passcode id = 26841274;

static void shield(const Call& call, Card summoned) {
  step::MakeIndestructible(call.Handler(), summoned, aux::SystemString(3008));
}

static void initial_effect(Card c) {
  Fusion::CreateSummonEff(
      c, {.matfilter = Fusion::OnFieldMat([](Card m) { return m.IsSetCard(SET_DESTINY_HERO); }),
          .on_arrival = shield})
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DESTINY_HERO}};
}

}  // namespace c26841274
