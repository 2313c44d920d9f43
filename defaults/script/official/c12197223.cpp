// When your opponent activates a card or effect while you control a WIND monster: you can Special
// Summon this card from your hand, then return to the hand all face-up monsters of other names if
// it was a monster effect, or all Spells and Traps on the field if it was a Spell or Trap effect.
// Once per turn. The first time each turn that this card would be destroyed by battle, it is not.
#include "card_script.h"

namespace c12197223 {

constexpr Passcode id = 12197223;

static bool is_wind(Card c) { return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_WIND); }

static bool spcon(const Call& call) {
  return call.rp == call.Opponent() &&
         Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(is_wind));
}

static Group to_return(Effect answered) {
  Query cards = Both(LOCATION_ONFIELD).Where(&Card::IsSpellTrap);
  if (answered.IsMonsterEffect()) {
    cards = Both(LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && !c.IsCode(id); });
  } else if (!answered.IsSpellTrapEffect()) {
    return {};
  }
  return Duel::GetMatchingGroup(cards.Where(&Card::IsAbleToHand));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call) && !to_return(call.re).empty();
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler(), call.tp));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_ALL, LOCATION_ONFIELD));
  return true;
}

static void spop(const Call& call) {
  if (!step::SummonSelf(call)) return;
  Group cards = to_return(call.re);
  if (cards.empty()) return;
  Duel::BreakEffect();
  Duel::SendtoHand(cards, REASON_EFFECT);
}

static bool by_battle(Effect, Effect, Reason reason) { return reason & REASON_BATTLE; }

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOHAND)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  SingleEffect(c, EFFECT_INDESTRUCTABLE_COUNT)
      .WhileIn(LOCATION_MZONE)
      .SetCountLimit(1)
      .SetValue(by_battle)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c12197223
