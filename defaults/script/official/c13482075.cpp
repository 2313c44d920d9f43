// Must be Ritual Summoned. Once per turn by name, when a card or effect is activated that would
// destroy a card on the field (Quick Effect): you can banish 1 Zombie monster from your Graveyard;
// negate the activation, and if you do, destroy that card. Once per turn by name, if this card is
// Tributed or banished for a Ritual Summon: monsters your opponent controls lose 500 ATK and DEF.
#include "families/vendread.h"

namespace c13482075 {

constexpr Passcode id = 13482075;

static bool negcon(const Call& call) {
  if (call.Handler().IsStatus(STATUS_BATTLE_DESTROYED) || !Duel::IsChainNegatable(call.ev)) {
    return false;
  }
  if (call.re.IsHasCategory(CATEGORY_NEGATE)) {
    LinkInfo previous = Duel::GetChainInfo(call.ev - 1);
    if (previous && previous.triggering_effect &&
        previous.triggering_effect.IsHasType(EFFECT_TYPE_ACTIVATE)) {
      return false;
    }
  }
  std::optional<OperationInfo> destroys = Duel::GetOperationInfo(call.ev, CATEGORY_DESTROY);
  if (!destroys || destroys->cards.empty()) return false;
  int on_field = destroys->cards.FilterCount(&Card::IsOnField);
  return destroys->count + on_field - destroys->cards.size() > 0;
}

static bool weakcon(const Call& call) { return call.Handler().IsReason(REASON_RITUAL); }

static void weakop(const Call& call) {
  Card c = call.Handler();
  for (Card monster :
       Duel::GetMatchingGroup(Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup))) {
    for (EffectCode code : {EFFECT_UPDATE_ATTACK, EFFECT_UPDATE_DEFENSE}) {
      SingleEffect(c, code)
          .WhileIn(LOCATION_MZONE)
          .SetValue(-500)
          .SetReset(RESET_EVENT | RESETS_STANDARD)
          .RegisterOn(monster);
    }
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::NegateAndDestroy())
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1, id)
      .SetCondition(negcon)
      .SetCost(Cost::Banish(Yours(LOCATION_GRAVE, vendread::IsZombie)))
      .Register();

  ForcedTrigger(c, EVENT_RELEASE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DEFCHANGE)
      .SetCountLimit(1, {id, 1})
      .SetCondition(weakcon)
      .SetOperation(weakop)
      .RegisterWithClones({EVENT_REMOVE});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13482075
