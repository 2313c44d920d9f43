// What the Krawler monsters share: two more Krawler monsters from the Deck, face-down, when one of
// them is taken off the field face-up by an opponent's card effect.
#pragma once

#include "card_script.h"

namespace krawler {

inline bool Is(Card c) { return c.IsSetCard(SET_KRAWLER); }

inline constexpr SummonOptions kFacedown = {.position = POS_FACEDOWN_DEFENSE};

// If this face-up card you control leaves the field because of an opponent's card effect, other
// than to the Deck: you can Special Summon 2 Krawler monsters with different names, other than a
// card of this name, from your Deck in face-down Defense Position. Once per turn by name.
inline Effect AddLeaveSummon(Card c, Passcode id) {
  auto pool = [id](const Call& call) {
    return Duel::GetMatchingGroup(
        Own(call.tp, LOCATION_DECK)
            .Where([id, summonable = step::Summonable(call, kFacedown)](Card t) {
              return Is(t) && t.IsMonster() && !t.IsCode(id) && summonable(t);
            }));
  };
  auto condition = [](const Call& call) {
    Card self = call.Handler();
    return self.IsPreviousPosition(POS_FACEUP) && self.GetLocation() != LOCATION_DECK &&
           self.IsReason(REASON_EFFECT) && self.GetReasonPlayer() == call.Opponent() &&
           self.IsPreviousControler(call.tp);
  };
  auto can_summon_two = [](Player tp) { return !step::IsOneAtATime(tp) && step::HasRoom(tp, 2); };
  auto target = [pool, can_summon_two](const Call& call) {
    if (call.IsProbe()) {
      return can_summon_two(call.tp) && pool(call).GetClassCount(&Card::GetCode) >= 2;
    }
    Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(2, PLAYER_0, LOCATION_DECK));
    return true;
  };
  auto operation = [pool, can_summon_two](const Call& call) {
    if (!can_summon_two(call.tp)) return;
    Group pair = aux::SelectUnselectGroup(
        call.tp, pool(call), {.min = 2, .max = 2, .check = aux::dncheck, .hint = HINTMSG_SPSUMMON});
    if (pair.size() != 2) return;
    if (Duel::SpecialSummon(pair, call.tp, kFacedown) > 0) {
      Duel::ConfirmCards(call.Opponent(), Duel::GetOperatedGroup());
    }
  };
  return OptionalTrigger(c, EVENT_LEAVE_FIELD)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1, {id, 1})
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

// The optional Flip effect that each Krawler monster begins with, once per turn by name.
inline Effect FlipEffect(Card c, Passcode id) {
  return ::OptionalFlipEffect(c).SetDescription(aux::Stringid(id, 0)).SetCountLimit(1, id);
}

}  // namespace krawler
