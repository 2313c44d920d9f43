// Send all other cards in your Spell & Trap Zones to the Graveyard; place as many Crystal Beast
// cards from your Graveyard as possible face-up in your Spell & Trap Zones as Continuous Spells.
// During the End Phase of this turn, destroy all face-up Crystal Beast cards you control.
#include "families/crystal.h"

namespace c11136371 {

constexpr Passcode id = 11136371;

static Group others(const Call& call) {
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_STZONE).Except(call.Handler()));
}

static bool cost(const Call& call) {
  Group g = others(call);
  if (call.IsProbe()) {
    return !g.empty() && !g.IsExists([](Card c) { return !c.IsAbleToGraveAsCost(); });
  }
  Duel::SendtoGrave(g, REASON_COST);
  return true;
}

static bool placeable(Card c) { return crystal::IsBeast(c) && !c.IsForbidden(); }

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_GRAVE).Where(placeable));
  }
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, CardsFrom(1, call.tp, LOCATION_GRAVE));
  return true;
}

static Query faceup_beasts(Player tp) {
  return Own(tp, LOCATION_ONFIELD).Where(crystal::IsFaceupBeast);
}

static bool descon(const Call& call) {
  return Duel::IsExistingMatchingCard(faceup_beasts(call.tp));
}

static void desop(const Call& call) {
  Duel::Destroy(Duel::GetMatchingGroup(faceup_beasts(call.tp)), REASON_EFFECT);
}

static void activate(const Call& call) {
  int free = Duel::GetLocationCount(call.tp, LOCATION_SZONE);
  if (free <= 0) return;
  Group chosen =
      step::Select(call.tp, HINTMSG_TOFIELD, Own(call.tp, LOCATION_GRAVE).Where(placeable), free);
  Group placed;
  for (Card tc : chosen) {
    if (!Duel::MoveToField(tc, call.tp, {.to = call.tp})) continue;
    crystal::BecomeContinuousSpell(call.Handler(), tc);
    placed.AddCard(tc);
  }
  if (!placed.empty()) crystal::AnnouncePlacement(placed, call.e, call.tp);
  DuelWatcher(call.Handler(), EVENT_PHASE + PHASE_END)
      .SetCountLimit(1)
      .SetCondition(descon)
      .SetOperation(desop)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_CRYSTAL_BEAST}};
}

}  // namespace c11136371
