// 1 specific Fiend + 2 or more Fiend monsters
// If this card is Fusion Summoned: you can destroy all cards your opponent controls. Its original
// ATK and DEF are 1000 times the number of materials used for its Fusion Summon. Once per turn
// (Quick Effect): you can target 1 face-up card you control; discard 1 card, and if you do, that
// card cannot be targeted by your opponent's card effects this turn.
#include "families/dark_world.h"

namespace c22723778 {

constexpr Passcode id = 22723778;
constexpr Passcode kNamedMaterial = 99458769;

static bool fusion_summoned(const Call& call) { return call.Handler().IsFusionSummoned(); }

static bool destg(const Call& call) {
  Group cards = Duel::GetFieldGroup(call.Opponent(), LOCATION_ONFIELD);
  if (call.IsProbe()) return !cards.empty();
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(cards));
  return true;
}

static void desop(const Call& call) {
  Group cards = Duel::GetFieldGroup(call.Opponent(), LOCATION_ONFIELD);
  if (!cards.empty()) Duel::Destroy(cards, REASON_EFFECT);
}

static void statop(const Call& call) {
  Card c = call.Handler();
  int value = c.GetMaterialCount() * 1000;
  step::Give(c, c, EFFECT_SET_BASE_ATTACK, value, RESET_EVENT | RESETS_STANDARD_DISABLE);
  step::Give(c, c, EFFECT_SET_BASE_DEFENSE, value, RESET_EVENT | RESETS_STANDARD_DISABLE);
}

static bool prtg(const Call& call) {
  Query faceup = Own(call.tp, LOCATION_ONFIELD).Where(&Card::IsFaceup);
  if (call.chkc) return faceup.Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::IsExistingTarget(faceup) &&
           Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_HAND).Where([](Card c) {
             return c.IsDiscardable(REASON_EFFECT);
           }));
  }
  step::Target(call.tp, HINTMSG_TARGET, faceup);
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_HAND));
  return true;
}

static void prop(const Call& call) {
  Duel::DiscardHand(call.tp, {}, 1, 1, REASON_EFFECT | REASON_DISCARD);
  Card card = step::FaceupTarget(call);
  if (!card) return;
  SingleEffect(call.Handler(), EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetDescription(aux::SystemString(3061))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
      .SetValue(aux::tgoval)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterOn(card);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixRep(c, material::OfRace(RACE_FIEND), 2, 99, {kNamedMaterial});

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(fusion_summoned)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  Watcher(c, EVENT_SPSUMMON_SUCCESS).SetCondition(fusion_summoned).SetOperation(statop).Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_HANDES)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE)
      .SetCountLimit(1)
      .SetTarget(prtg)
      .SetOperation(prop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kNamedMaterial},
          .material_setcode = {SET_DARK_WORLD}};
}

}  // namespace c22723778
