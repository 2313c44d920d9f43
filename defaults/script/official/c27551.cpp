// Target 1 monster with 1000 or less ATK in your Graveyard: Special Summon it in Attack Position.
// When this card leaves the field, destroy that monster. When that monster is destroyed, destroy
// this card. When it is changed to Defense Position, destroy both.
#include "card_script.h"
#include "families/bound_cards.h"

namespace c27551 {

constexpr Passcode id = 27551;

static bool filter(Card c) { return c.IsAttackBelow(1000); }

static void activate(const Call& call) {
  bound_cards::PlaceAndBind(call, POS_FACEUP_ATTACK);
  Duel::SpecialSummonComplete();
}

static bool descon(const Call& call) {
  Card monster = bound_cards::Bound(call.e);
  return monster && call.eg.IsContains(monster) && monster.IsDefensePos();
}

static void desop(const Call& call) {
  Duel::Destroy(Group::FromCards({bound_cards::Bound(call.e), call.Handler()}), REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE | TIMING_ATTACK)
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, filter)))
      .SetOperation(activate)
      .Register();

  bound_cards::ShareFate(c, {.by_destruction = true});

  Watcher(c, LOCATION_SZONE, EVENT_CHANGE_POS).SetCondition(descon).SetOperation(desop).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c27551
