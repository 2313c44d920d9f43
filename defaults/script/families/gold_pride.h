// What the Gold Pride cards share: the test of being behind on Life Points, and the End Phase in
// which a monster whose main effect was used turns back into its base monster.
#pragma once

#include "card_script.h"

namespace gold_pride {

inline bool Is(Card c) { return c.IsSetCard(SET_GOLD_PRIDE); }

// Strictly fewer Life Points than the opponent; equal ones are not behind.
inline bool IsBehind(Player player) { return Duel::GetLP(player) < Duel::GetLP(player.Opponent()); }

// The main effect marks its card, this turn, as one to turn back in the End Phase.
inline void RecordActivation(Card c, Passcode id) {
  c.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END, {.property = EFFECT_FLAG_OATH});
}

// In the End Phase of a turn in which its main effect was activated: return this card to the Extra
// Deck, then Special Summon the base monster from the Deck or Graveyard.
inline Effect AddEndPhaseReversion(Card c, Passcode id, Passcode base) {
  auto target = [](const Call& call) {
    if (call.IsProbe()) return true;
    Duel::SetOperationInfo(CATEGORY_TOEXTRA, TheCards(call.Handler()));
    Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                           CardsFrom(1, PLAYER_0, LOCATION_DECK | LOCATION_GRAVE));
    return true;
  };
  auto operation = [base](const Call& call) {
    Card c = step::RelatedSelf(call);
    if (!c || !c.IsAbleToExtra()) return;
    if (Duel::SendtoDeck(c, SEQ_DECKBOTTOM, REASON_EFFECT) == 0 || !c.IsLocation(LOCATION_EXTRA) ||
        !step::HasRoom(call.tp)) {
      return;
    }
    Query named = Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where([base](Card m) {
      return m.IsCode(base);
    });
    Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON,
                                   step::GraveGuarded(call, named.Where(step::Summonable(call))));
    if (monster) Duel::SpecialSummon(monster, call.tp);
  };
  return ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOEXTRA | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetCondition([id](const Call& call) { return call.Handler().HasFlagEffect(id); })
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

}  // namespace gold_pride
