// If this card is sent to the Graveyard: you can target 1 Salamangreat Spell/Trap in your
// Graveyard; Set it. You can target 1 face-up Salamangreat monster you control, except a card of
// this name; return it to the hand, and if you do, Special Summon this card from your Graveyard.
// You can only use 1 effect of this card's name per turn, and only once that turn.
#include "families/salamangreat.h"

namespace c20618081 {

constexpr Passcode id = 20618081;

static Query sets(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return salamangreat::Is(c) && c.IsSpellTrap() && c.IsSSetable();
  });
}

static bool settg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_LEAVE_GRAVE, HINTMSG_SET, sets(call));
}

static Query returned(const Call& call) {
  Player tp = call.tp;
  return Own(tp, LOCATION_MZONE).Where([tp](Card c) {
    return c.IsFaceup() && salamangreat::IsMonster(c) && !c.IsCode(id) && c.IsAbleToHand() &&
           Duel::GetMZoneCount(tp, c) > 0;
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::CanTarget(call, returned(call)) &&
           (call.chkc || call.Handler().IsCanBeSpecialSummoned(call.e, call.tp));
  }
  Group tc = step::Target(call.tp, HINTMSG_RTOHAND, returned(call));
  Duel::SetOperationInfo(CATEGORY_TOHAND,
                         {.cards = tc, .count = 1, .player = call.tp, .param = LOCATION_MZONE});
  Duel::SetOperationInfo(
      CATEGORY_SPECIAL_SUMMON,
      {.cards = call.Handler(), .count = 1, .player = call.tp, .param = LOCATION_GRAVE});
  return true;
}

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SendtoHand(tc, REASON_EFFECT) == 0 || !tc.IsLocation(LOCATION_HAND)) return;
  if (Card c = step::RelatedSelf(call)) Duel::SpecialSummon(c, call.tp);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(settg)
      .SetOperation(step::SSetTarget)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_SALAMANGREAT}};
}

}  // namespace c20618081
