// You can Special Summon this card from your hand by discarding 1 other card. If this card is
// Normal or Special Summoned: you can add 1 card with the passcode of the Dark Magician from your
// Deck to your hand. Before damage calculation, if a DARK Spellcaster monster you control battles
// (quick, from the hand or the field): you can send this card to the Graveyard; that monster gains
// 2000 ATK and DEF during that damage calculation only.
#include "card_script.h"

namespace c30603688 {

constexpr Passcode id = 30603688;

static bool atkcon(const Call& call) {
  Card m = Duel::GetAttackTarget();
  if (!m) return false;
  // The sides as the battle tells them: a monster that has moved on since no longer tells of
  // itself who controlled it.
  if (step::BattleSideOf(m) == call.Opponent()) m = Duel::GetAttacker();
  if (m == call.Handler() || !m.IsRace(RACE_SPELLCASTER) || !m.IsAttribute(ATTRIBUTE_DARK) ||
      !m.IsRelateToBattle()) {
    return false;
  }
  call.e.SetLabelObject(m);
  return true;
}

static void atkop(const Call& call) {
  Card m = call.e.GetLabelObject<Card>();
  if (!m || !m.IsFaceup() || !m.IsRelateToBattle()) return;
  constexpr ResetFlags reset = RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_DAMAGE_CAL;
  step::Give(call.Handler(), m, EFFECT_UPDATE_ATTACK, 2000, reset);
  step::Give(call.Handler(), m, EFFECT_UPDATE_DEFENSE, 2000, reset);
}

static void initial_effect(Card c) {
  PaidProcedure(c, LOCATION_HAND, price::Discard()).Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(
          action::Search(Yours(LOCATION_DECK, [](Card m) { return m.IsCode(CARD_DARK_MAGICIAN); }),
                         action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Quick(c, LOCATION_HAND | LOCATION_MZONE, EVENT_PRE_DAMAGE_CALCULATE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCondition(atkcon)
      .SetCost(Cost::SelfToGrave)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_DARK_MAGICIAN}};
}

}  // namespace c30603688
