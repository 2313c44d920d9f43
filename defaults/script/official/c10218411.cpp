// Pay 500 LP: Fusion Summon 1 Fusion Monster using monsters from your hand or field, then you can
// Fusion Summon 1 more in the same way.
#include "card_script.h"

namespace c10218411 {

constexpr Passcode id = 10218411;

static void summon_again(const Call& call, Card) {
  Call second = {.e = call.e, .tp = call.tp};
  if (Fusion::SummonEffTG()(second.AsProbe()) && step::AskFollowUp(call.tp, aux::Stringid(id, 1))) {
    Fusion::SummonEffOP()(second);
  }
}

static void initial_effect(Card c) {
  Fusion::CreateSummonEff(c, {.on_summoned = summon_again}).SetCost(Cost::PayLP(500)).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10218411
