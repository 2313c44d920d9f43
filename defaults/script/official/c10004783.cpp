// Equip only to a Crystal Beast monster. It gains 800 ATK. If this card is sent from the field to
// the Graveyard: you can place 1 Crystal Beast card from your Deck face-up in your Spell & Trap
// Zone as a Continuous Spell.
#include "families/crystal.h"

namespace c10004783 {

constexpr Passcode id = 10004783;

static bool pcfilter(Card c) { return crystal::IsBeast(c) && !c.IsForbidden(); }

static bool pccon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_ONFIELD); }

static bool pctg(const Call& call) {
  if (!call.IsProbe()) return true;
  return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
         Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_DECK).Where(pcfilter));
}

static void pcop(const Call& call) {
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) return;
  Card tc = step::SelectOne(call.tp, HINTMSG_TOFIELD, Own(call.tp, LOCATION_DECK).Where(pcfilter));
  if (!tc || !Duel::MoveToField(tc, call.tp, {.to = call.tp})) return;
  crystal::BecomeContinuousSpell(call.Handler(), tc, RESET_EVENT | RESETS_STANDARD);
  crystal::AnnouncePlacement(tc, call.e, call.tp);
}

static void initial_effect(Card c) {
  aux::AddEquipProcedure(c, crystal::IsBeast);
  EquipEffect(c, EFFECT_UPDATE_ATTACK).SetValue(800).Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(pccon)
      .SetTarget(pctg)
      .SetOperation(pcop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_CRYSTAL_BEAST}};
}

}  // namespace c10004783
