// If you control no monsters, or only face-up LIGHT Beast monsters: you can Special Summon this
// card from your hand. Once per turn by name. If this card is Normal or Special Summoned: you can
// add 1 Yummy Spell or Trap from your Graveyard to your hand; or, if it was Special Summoned by the
// effect of a Synchro Monster, you can instead place 1 Yummy Field Spell, or Continuous Spell or
// Trap, face-up on your field from your Deck or banishment. Once per turn by name.
#include "families/yummy.h"

namespace c10966439 {

constexpr Passcode id = 10966439;

static bool spcon(const Call& call) {
  return !Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_MZONE).Where([](Card c) { return !yummy::IsLightBeast(c); }));
}

// Whether this card was Special Summoned is its event's: it may have moved on since and no longer
// know how it was summoned.
static bool upgraded(const Call& call) {
  return call.re && call.e.GetCode() == EVENT_SPSUMMON_SUCCESS && call.re.IsMonsterEffect() &&
         call.re.GetHandler().IsOriginalType(TYPE_SYNCHRO);
}

static Query recovered(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return yummy::Is(c) && c.IsSpellTrap() && c.IsAbleToHand();
  });
}

static Query placed(const Call& call) {
  bool continuous = Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0;
  return Own(call.tp, LOCATION_DECK | LOCATION_REMOVED).Where([continuous, tp = call.tp](Card c) {
    return yummy::Is(c) && (c.IsFieldSpell() || (continuous && c.IsContinuousSpellTrap())) &&
           (c.IsLocation(LOCATION_DECK) || c.IsFaceup()) && !c.IsForbidden() &&
           c.CheckUniqueOnField(tp);
  });
}

static bool thtg(const Call& call) {
  bool upgrade = upgraded(call);
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(recovered(call)) ||
           (upgrade && Duel::IsExistingMatchingCard(placed(call)));
  }
  call.e.SetLabel(upgrade ? 1 : 0);
  OperationInfo info = CardsFrom(1, call.tp, LOCATION_GRAVE);
  if (upgrade) {
    Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, info);
  } else {
    Duel::SetOperationInfo(CATEGORY_TOHAND, info);
  }
  return true;
}

static void thop(const Call& call) {
  bool upgrade = call.e.GetLabel() == 1;
  Group pool = Duel::GetMatchingGroup(recovered(call).Where(aux::NecroValleyFilter()));
  if (upgrade) pool.Merge(Duel::GetMatchingGroup(placed(call)));
  if (pool.empty()) return;
  Card card = step::SelectOne(call.tp, upgrade ? aux::Stringid(id, 2) : HINTMSG_ATOHAND, pool);
  if (!card) return;
  if (card.IsLocation(LOCATION_GRAVE)) {
    Duel::HintSelection(card);
    Duel::SendtoHand(card, REASON_EFFECT);
    return;
  }
  if (card.IsLocation(LOCATION_REMOVED)) Duel::HintSelection(card);
  Location zone = card.IsFieldSpell() ? LOCATION_FZONE : LOCATION_SZONE;
  Duel::MoveToField(card, call.tp, {.to = call.tp, .location = zone});
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonSelf())
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetTarget(thtg)
      .SetOperation(thop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_YUMMY}}; }

}  // namespace c10966439
