// Target 1 face-up Dragon monster you control; banish it, and Special Summon 1 Dragon monster from
// your hand or Graveyard.
#include "card_script.h"

namespace c20638610 {

constexpr Passcode id = 20638610;

static bool is_dragon(Card c) { return c.IsRace(RACE_DRAGON); }

// When there is no room, only a Dragon in a Main Monster Zone qualifies, because banishing it
// frees the zone that the summon needs. With all five of those zones full, a Dragon in an Extra
// Monster Zone is refused.
static Query banished(const Call& call) {
  Player tp = call.tp;
  bool room = step::HasRoom(call.tp);
  return Own(call.tp, LOCATION_MZONE).Where([tp, room](Card c) {
    return c.IsControler(tp) && c.IsFaceup() && is_dragon(c) && c.IsAbleToRemove() &&
           (room || c.IsInMainMZone());
  });
}

static Query dragons(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE | LOCATION_HAND)
      .Where(is_dragon)
      .Where(step::Summonable(call));
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    if (call.chkc) return banished(call).Matches(call.chkc);
    // A count of 0 passes, since the banished monster can vacate a zone; banished() makes sure
    // that it does.
    return Duel::GetLocationCount(call.tp, LOCATION_MZONE) >= 0 &&
           Duel::IsExistingTarget(banished(call)) && Duel::IsExistingMatchingCard(dragons(call));
  }
  Group tc = step::Target(call.tp, HINTMSG_REMOVE, banished(call));
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(tc));
  // The monster to summon is picked only on resolution, so this declares a count and places
  // instead of a card.
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, call.tp, LOCATION_GRAVE | LOCATION_HAND));
  return true;
}

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  // Control may have changed since targeting, so it is tested again; if nothing is banished,
  // nothing is summoned.
  if (!tc || !tc.IsControler(call.tp) || Duel::Remove(tc, POS_FACEUP, REASON_EFFECT) == 0) return;
  step::SummonOne(
      call, Own(call.tp, LOCATION_GRAVE | LOCATION_HAND).Where(aux::NecroValleyFilter(is_dragon)));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_REMOVE | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c20638610
