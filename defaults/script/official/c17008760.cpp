// Detach 1 material from a monster you control. Then, if it went to your Graveyard, you can Special
// Summon it in face-down Defense Position if it is a monster, or else Set it. You can activate only
// 1 card of this name per turn.
#include "card_script.h"

namespace c17008760 {

constexpr Passcode id = 17008760;

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return Duel::CheckRemoveOverlayCard(call.tp, Side::You, 1, REASON_EFFECT);
  }
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_GRAVE));
  Duel::SetPossibleOperationInfo(CATEGORY_LEAVE_GRAVE, CardsFrom(1, call.tp, LOCATION_GRAVE));
  return true;
}

static void activate(const Call& call) {
  if (Duel::RemoveOverlayCard(call.tp, Side::You, 1, 1, REASON_EFFECT) == 0) return;
  Card card = Duel::GetOperatedGroup().GetFirst();
  if (!card.IsLocation(LOCATION_GRAVE) || !card.IsControler(call.tp)) return;
  constexpr SummonOptions kFacedown = {.position = POS_FACEDOWN_DEFENSE};
  if (card.IsMonster() && step::HasRoom(call.tp) &&
      card.IsCanBeSpecialSummoned(call.e, call.tp, kFacedown) &&
      Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) {
    Duel::BreakEffect();
    Duel::SpecialSummon(card, call.tp, kFacedown);
    Duel::ConfirmCards(call.Opponent(), card);
  } else if (card.IsSSetable() && Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) {
    Duel::BreakEffect();
    Duel::SSet(call.tp, card);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_SET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17008760
