// What the TG cards share: their Machine monsters that other cards ask for, and the search that a
// TG monster destroyed on the field makes in the End Phase.
#pragma once

#include "card_script.h"

namespace tg {

inline bool Is(Card c) { return c.IsSetCard(SET_TG); }
inline bool IsMonster(Card c) { return Is(c) && c.IsMonster(); }

// You control a face-up Machine TG monster.
inline bool ControlsMachine(Player tp) {
  return Duel::IsExistingMatchingCard(Own(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && Is(c) && c.IsRace(RACE_MACHINE);
  }));
}

template <bool (*other_name)(Card)>
Query Searchable(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return IsMonster(c) && c.IsAbleToHand() && other_name(c);
  });
}

template <bool (*other_name)(Card)>
bool EndSearchTarget(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(Searchable<other_name>(call.tp));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

template <bool (*other_name)(Card)>
void EndSearchOperation(const Call& call) {
  step::AddToHand(call.tp, Searchable<other_name>(call.tp));
}

// Destroyed on the field and sent to the Graveyard, it is offered in this turn's End Phase.
template <bool (*other_name)(Card)>
void ArmEndSearch(const Call& call) {
  Card c = call.Handler();
  if (!(c.GetPreviousLocation() & LOCATION_ONFIELD) || !c.IsReason(REASON_DESTROY)) return;
  OptionalTrigger(c, LOCATION_GRAVE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(c.GetOriginalCode(), call.e.GetLabel()))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .SetTarget(EndSearchTarget<other_name>)
      .SetOperation(EndSearchOperation<other_name>)
      .Register();
}

// "If this card is destroyed on the field and sent to the Graveyard: during the End Phase of this
// turn, you can add 1 TG monster of another name from your Deck to your hand." The description is
// the card's own n-th.
template <bool (*other_name)(Card)>
void AddEndSearch(Card c, int description) {
  Watcher(c, EVENT_TO_GRAVE)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetLabel(description)
      .SetOperation(ArmEndSearch<other_name>)
      .Register();
}

}  // namespace tg
