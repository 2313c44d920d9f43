// 2 Level 3 monsters. No effect can target this card. If this card would be destroyed, you can
// detach 1 material from it instead. Once per turn, during your Standby Phase: you gain 500 Life
// Points. If this card goes from the field to the Graveyard: target 2 Level 3 monsters in your
// Graveyard; shuffle them into the Deck, and if you do, shuffle this card into the Extra Deck. You
// can use this effect of this card's name only once per turn.
#include "families/number.h"

namespace c16259549 {

constexpr Passcode id = 16259549;

static bool reccon(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

static bool tdcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_ONFIELD); }

static Query returnable(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([e = call.e](Card c) {
    return c.GetLevel() == 3 && c.IsCanBeEffectTarget(e) && c.IsAbleToDeck();
  });
}

static bool tdtg(const Call& call) {
  if (call.chkc) return returnable(call).Matches(call.chkc);
  if (call.IsProbe()) return true;
  Group pool = Duel::GetMatchingGroup(returnable(call));
  if (pool.size() < 2) return true;
  Group targets = step::Select(call.tp, HINTMSG_TODECK, pool, 2);
  Duel::SetTargetCard(targets);
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(targets));
  return true;
}

static void tdop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (Duel::SendtoDeck(targets, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0) return;
  Group returned = Duel::GetOperatedGroup().Filter(
      [](Card c) { return c.IsLocation(LOCATION_DECK | LOCATION_EXTRA); });
  Card c = step::RelatedSelf(call);
  if (returned.size() == 2 && c) Duel::SendtoDeck(c, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 3, .count = 2});

  SingleEffect(c, EFFECT_CANNOT_BE_EFFECT_TARGET).WhileIn(LOCATION_MZONE).SetValue(1).Register();

  number::AddDetachInstead(c);

  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCondition(reccon)
      .Does(action::Recover(500))
      .Register();

  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(tdcon)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .xyz_number = 49}; }

}  // namespace c16259549
