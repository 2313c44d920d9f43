// You can Special Summon this card from your hand by banishing 1 face-up monster you control. In
// the next Standby Phase, if this card is still on the field, that monster returns.
#include "card_script.h"

namespace c16638212 {

constexpr Passcode id = 16638212;

static bool spfilter(Card c) { return c.IsAbleToRemoveAsCost() && c.IsFaceup(); }

// The return keeps the banished monster with its field id: one that came back and was banished
// again, for another copy say, bears the same flag but is a new card.
static void retop(const Call& call) {
  Card banished = step::StillKept(call.e);
  if (banished && banished.HasFlagEffect(id)) Duel::ReturnToField(banished);
}

static void spop(const Call& call, const Group& picked) {
  Card monster = picked.GetFirst();
  Duel::Remove(monster, POS_FACEUP, REASON_COST | REASON_TEMPORARY);
  monster.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD);
  Effect ret = ForcedTrigger(call.c, LOCATION_MZONE, EVENT_PHASE + PHASE_STANDBY)
                   .SetDescription(aux::Stringid(id, 0))
                   .SetCountLimit(1)
                   .SetOperation(retop)
                   .SetReset(kResetsAfterArrival | RESET_PHASE | PHASE_STANDBY);
  step::Keep(ret, monster).Register();
}

static void initial_effect(Card c) {
  QueryOf monsters = Yours(LOCATION_MZONE, spfilter);
  Price one = price::Picked(monsters, HINTMSG_REMOVE, spop);
  one.payable = when::Exists(monsters);  // only the pick asks for a zone
  PaidProcedure(c, LOCATION_HAND, one).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16638212
