// Ways of paying that the routines of several archetypes share. Not for cards.
#pragma once

#include "library.h"

namespace payments {

// A procedure's target: the cards wait in the label object until its operation takes them.
inline bool Choose(const Call& call, const Group& pool, Pick pick, StringId hint) {
  pick.hint = hint;
  pick.cancelable = true;
  Group picked = aux::SelectUnselectGroup(call.tp, pool, pick);
  if (picked.empty()) return false;
  call.e.SetLabelObject(picked);
  return true;
}

inline Group Take(const Call& call) {
  Group payment = call.e.GetLabelObject<Group>();
  call.e.ClearLabelObject();
  return payment;
}

// A cost: this card and one other are discarded together. The probe asks only about the other.
inline bool DiscardWithAnother(const Call& call, const Filter& other) {
  Query others =
      Own(call.tp, LOCATION_HAND).Except(call.Handler()).Where(other).Where(&Card::IsDiscardable);
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(others);
  Group chosen = step::Select(call.tp, HINTMSG_DISCARD, others);
  Duel::SendtoGrave(chosen + call.Handler(), REASON_COST | REASON_DISCARD);
  return true;
}

}  // namespace payments
