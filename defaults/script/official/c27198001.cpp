// You can Tribute 2 monsters: Special Summon this card from your hand or Graveyard. If it came from
// the Graveyard, it inflicts piercing battle damage. If this card is destroyed by battle or card
// effect and sent to the Graveyard: you can Special Summon 2 27198002 Tokens. You can use the first
// effect of this card's name only once per turn.
#include "card_script.h"

namespace c27198001 {

constexpr Passcode id = 27198001;
constexpr Passcode kToken = 27198002;

constexpr MonsterData kTokenData = {.code = kToken,
                                    .attack = 500,
                                    .defense = 500,
                                    .level = 2,
                                    .race = RACE_ZOMBIE,
                                    .attribute = ATTRIBUTE_FIRE};

static TributeOptions tributes(const Call& call) {
  return {.min = 2, .check = aux::ReleaseCheckMMZ(call.tp)};
}

static bool spcost(const Call& call) {
  if (call.IsProbe()) return Duel::CheckReleaseGroupCost(call.tp, tributes(call));
  Duel::Release(Duel::SelectReleaseGroupCost(call.tp, tributes(call)), REASON_COST);
  return true;
}

static void spop(const Call& call) {
  if (step::HasRoom(call.tp)) step::SummonSelf(call);
}

static bool piercecon(Effect e) { return e.GetHandler().IsPreviousLocation(LOCATION_GRAVE); }

static bool tkcon(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_DESTROY) && c.IsReason(REASON_BATTLE | REASON_EFFECT);
}

static bool tktg(const Call& call) {
  if (call.IsProbe()) {
    return step::HasRoom(call.tp, 2) && !step::IsOneAtATime(call.tp) &&
           Duel::IsPlayerCanSpecialSummonMonster(call.tp, kTokenData);
  }
  Duel::SetOperationInfo(CATEGORY_TOKEN, {.count = 2, .player = call.tp});
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.count = 2, .player = call.tp});
  return true;
}

static void tkop(const Call& call) {
  if (step::MostAtOnce(call.tp, 2) < 2) return;
  if (!Duel::IsPlayerCanSpecialSummonMonster(call.tp, kTokenData)) return;
  step::MakeTokens(call.tp, kToken, 2);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_GRAVE | LOCATION_HAND)
      .SetCountLimit(1, id)
      .SetCost(spcost)
      .Does(action::SummonSelfIntoFreedZone())
      .SetOperation(spop)
      .Register();

  SingleEffect(c, EFFECT_PIERCE).SetCondition(piercecon).Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCondition(tkcon)
      .SetTarget(tktg)
      .SetOperation(tkop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kToken}}; }

}  // namespace c27198001
