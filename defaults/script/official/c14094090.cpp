// Ritual Summon 1 Black Luster Soldier Ritual Monster from your hand by Tributing monsters whose
// Levels total exactly 8. You can banish this card from your Graveyard, except the turn it was
// sent there, together with 1 LIGHT and 1 DARK monster from your Graveyard: Special Summon 1 Black
// Luster Soldier Ritual Monster from your hand, ignoring its summoning conditions (once per turn).
#include "families/black_luster_soldier.h"

namespace c14094090 {

constexpr Passcode id = 14094090;
constexpr SummonOptions kIgnoringConditions = {.ignore_conditions = true};

static Query banishable(Player tp, Attribute attribute) {
  return Own(tp, LOCATION_MZONE | LOCATION_GRAVE).Where([attribute](Card c) {
    return c.IsAttribute(attribute) && c.IsAbleToRemoveAsCost() &&
           aux::SpElimFilter(c, {.faceup = true});
  });
}

static bool spcost(const Call& call) {
  if (call.IsProbe()) {
    return call.Handler().IsAbleToRemoveAsCost() &&
           Duel::IsExistingMatchingCard(banishable(call.tp, ATTRIBUTE_LIGHT)) &&
           Duel::IsExistingMatchingCard(banishable(call.tp, ATTRIBUTE_DARK));
  }
  Group light = step::Select(call.tp, HINTMSG_REMOVE, banishable(call.tp, ATTRIBUTE_LIGHT));
  Group dark = step::Select(call.tp, HINTMSG_REMOVE, banishable(call.tp, ATTRIBUTE_DARK));
  Group banished = light + dark;
  banished.AddCard(call.Handler());
  Duel::Remove(banished, POS_FACEUP, REASON_COST);
  return true;
}

static Query rituals(const Call& call) {
  return Own(call.tp, LOCATION_HAND)
      .Where([](Card c) { return black_luster_soldier::IsMember(c) && c.IsType(TYPE_RITUAL); })
      .Where(step::Summonable(call, kIgnoringConditions));
}

static void initial_effect(Card c) {
  Ritual::AddProcEqual(c, {.filter = black_luster_soldier::IsMember, .lv = 8});

  Ignition(c, LOCATION_GRAVE)
      .SetCountLimit(1, id)
      .SetCondition(aux::exccon)
      .SetCost(spcost)
      .Does(action::Summon(rituals, kIgnoringConditions))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BLACK_LUSTER_SOLDIER}};
}

}  // namespace c14094090
