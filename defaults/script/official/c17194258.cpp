// Reveal 1 Fusion Monster in your Extra Deck and add 1 material that it names from your Deck or
// Graveyard to your hand. For the rest of the turn you cannot summon or Set monsters of that name,
// nor activate their effects. You can activate only one card of this name per turn.
#include "card_script.h"

namespace c17194258 {

constexpr Passcode id = 17194258;

constexpr Location kPlaces = LOCATION_DECK | LOCATION_GRAVE;

static Query named_materials(Player tp, Card fusion) {
  return Own(tp, kPlaces).Where([fusion](Card c) {
    return c.IsCode(fusion.GetMetatable().material) && !c.IsForbidden() && c.IsAbleToHand();
  });
}

static Query fusions(Player tp) {
  return Own(tp, LOCATION_EXTRA).Where([tp](Card c) {
    return !c.GetMetatable().material.empty() && c.IsType(TYPE_FUSION) &&
           Duel::IsExistingMatchingCard(named_materials(tp, c));
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(fusions(call.tp));
  return step::Declare(call, CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, kPlaces));
}

static bool has_name(Effect e, Card c) { return c.IsCode(e.GetLabel<Passcode>()); }

static bool aclimit(Effect e, Effect re) {
  return has_name(e, re.GetHandler()) && re.IsMonsterEffect();
}

static void activate(const Call& call) {
  Card fusion = step::SelectOne(call.tp, HINTMSG_CONFIRM, fusions(call.tp));
  if (!fusion) return;
  Duel::ConfirmCards(call.Opponent(), fusion);
  Card tc = step::SelectOne(call.tp, HINTMSG_ATOHAND,
                            step::GraveGuarded(call, named_materials(call.tp, fusion)));
  if (!tc || Duel::SendtoHand(tc, REASON_EFFECT) == 0 || !tc.IsLocation(LOCATION_HAND)) return;
  Duel::ConfirmCards(call.Opponent(), tc);
  if (!call.e.IsHasType(EFFECT_TYPE_ACTIVATE)) return;
  for (EffectCode code : {EFFECT_CANNOT_SUMMON, EFFECT_CANNOT_SPECIAL_SUMMON, EFFECT_CANNOT_MSET}) {
    step::LockPlayer(call, code).SetLabel(tc.GetCode()).SetTarget(has_name);
  }
  step::LockPlayer(call, EFFECT_CANNOT_ACTIVATE).SetLabel(tc.GetCode()).SetValue(aclimit);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17194258
