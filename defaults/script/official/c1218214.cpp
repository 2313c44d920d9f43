// You take no battle damage from battles involving your Cubic monsters. Once per turn by name: you
// can discard 1 Cubic card, then draw 1 card. Once per turn by name: you can banish this card from
// your Graveyard, then target 1 Cubic monster in your Graveyard; add it to your hand.
#include "families/cubic.h"

namespace c1218214 {

constexpr Passcode id = 1218214;

static bool drtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsPlayerCanDraw(call.tp, 1) &&
           Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_HAND).Where(cubic::IsMember));
  }
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, PLAYER_0, LOCATION_HAND));
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  return true;
}

static void drop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  if (Duel::DiscardHand(call.tp, cubic::IsMember, 1, 1, REASON_EFFECT) == 0) return;
  if (Duel::GetOperatedGroup().IsExists([](Card c) { return c.IsLocation(LOCATION_GRAVE); })) {
    Duel::Draw(call.tp, 1, REASON_EFFECT);
  }
}

static bool thfilter(Card c) { return cubic::IsMember(c) && c.IsMonster(); }

static void initial_effect(Card c) {
  Activation(c).Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_AVOID_BATTLE_DAMAGE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget([](Effect, Card m) { return cubic::IsMember(m); })
      .SetValue(1)
      .Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_HANDES | CATEGORY_DRAW)
      .SetCountLimit(1, id)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .Does(action::AddTargetToHand(Yours(LOCATION_GRAVE, thfilter)))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_CUBIC}}; }

}  // namespace c1218214
