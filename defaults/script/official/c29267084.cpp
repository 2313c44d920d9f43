// Target 1 face-up monster the opponent controls: it cannot change its battle position or attack,
// and loses 700 ATK. When it leaves the field, destroy this card.
#include "card_script.h"
#include "families/bound_cards.h"

namespace c29267084 {

constexpr Passcode id = 29267084;

static bool declare(const Call& call, Card monster) {
  return step::Declare(call, CATEGORY_POSITION, TheCards(monster));
}

static void initial_effect(Card c) {
  aux::AddPersistentProcedure(
      c, {.side = Side::Opponent, .filter = &Card::IsFaceup, .target = declare})
      .SetCategory(CATEGORY_POSITION)
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP, TIMING_DAMAGE_STEP)
      .SetCondition(aux::StatChangeDamageStepCondition);

  bound_cards::BoundEffect(c, EFFECT_CANNOT_CHANGE_POSITION).Register();
  bound_cards::BoundEffect(c, EFFECT_CANNOT_ATTACK).Register();
  bound_cards::BoundEffect(c, EFFECT_UPDATE_ATTACK).SetValue(-700).Register();

  bound_cards::DestroyWhenBoundCardLeaves(c, {.unless_doomed = true});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29267084
