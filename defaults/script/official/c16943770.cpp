// This card's Level rises by the Levels of the Mecha Phantom Beast Tokens you control. While you
// control a Token, this card cannot be destroyed by battle or card effects. Once per turn: you can
// banish 1 other Mecha Phantom Beast card from your Graveyard; Special Summon 1 Mecha Phantom Beast
// Token (Machine, WIND, Level 3, 0 ATK and DEF).
#include "families/mecha_phantom_beast.h"

namespace c16943770 {

constexpr Passcode id = 16943770;

static bool tkcost(const Call& call) {
  Query banished = Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where([tp = call.tp](Card c) {
    return mecha_phantom_beast::Is(c) && !c.IsCode(id) && c.IsAbleToRemoveAsCost() &&
           Duel::GetMZoneCount(tp, c) > 0 && aux::SpElimFilter(c, {.faceup = true});
  });
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(banished);
  Card card = step::SelectOne(call.tp, HINTMSG_REMOVE, banished);
  if (card) Duel::Remove(card, POS_FACEUP, REASON_COST);
  return true;
}

static void tkop(const Call& call) {
  if (mecha_phantom_beast::CanMakeTokens(call.tp))
    step::MakeTokens(call.tp, TOKEN_MECHA_PHANTOM_BEAST);
}

static void initial_effect(Card c) {
  mecha_phantom_beast::AddTokenLevels(c);
  mecha_phantom_beast::AddTokenShield(c);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetCountLimit(1)
      .SetCost(Cost::LeavingRoom(tkcost))
      .SetTarget(mecha_phantom_beast::TokenTarget)
      .SetOperation(tkop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {TOKEN_MECHA_PHANTOM_BEAST},
          .listed_series = {SET_MECHA_PHANTOM_BEAST}};
}

}  // namespace c16943770
