// Once per turn, while you control no monsters: Special Summon 1 Fairy monster from your hand.
#include "card_script.h"

namespace c1353770 {

// Provides an ignition effect, used from the Spell & Trap Zone, that summons a Fairy from the hand
// while its controller's Monster Zone is empty.
constexpr Passcode id = 1353770;

static Query fairies(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([](Card c) { return c.IsRace(RACE_FAIRY); });
}

static bool controls_none(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) == 0;
}

static void spop(const Call& call) {
  // The empty field is tested again because a monster may have arrived in the chain since
  // activation.
  if (!step::RelatedSelf(call) || !controls_none(call)) return;
  step::SummonOne(call, fairies(call));
}

static void initial_effect(Card c) {
  Activation(c).Register();

  // The count limit carries no id, so it applies to each copy separately, not to the card's name.
  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCondition(controls_none)
      .Does(action::Summon(fairies, {}, action::Chosen::kForNoPlayer))
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1353770
