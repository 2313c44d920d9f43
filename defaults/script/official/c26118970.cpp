// If this card is sent to the Graveyard as Synchro Material: you can Special Summon 1 Rose Dragon
// monster of another name from your hand or Deck; then, if it was for the Synchro Summon of Black
// Rose Dragon or of a Plant Synchro Monster, you can add 1 of the two listed cards from your Deck
// to your hand. You can use this effect of this card's name only once per turn.
#include "families/rose_dragon.h"

namespace c26118970 {

constexpr Passcode id = 26118970;
constexpr Passcode kSearched[] = {53503015, 99092624};

static Query called(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK)
      .Where([summonable = step::Summonable(call)](Card m) {
        return rose_dragon::Is(m) && !m.IsCode(id) && summonable(m);
      });
}

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsCode({kSearched[0], kSearched[1]}) && c.IsAbleToHand();
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(called(call));
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_DECK));
  // The event tells of the summon: this card forgets it if it moves on before this window.
  Card synchro = call.eg.GetFirst();
  if (synchro && (synchro.IsCode(CARD_BLACK_ROSE_DRAGON) ||
                  (synchro.IsRace(RACE_PLANT) && synchro.IsType(TYPE_SYNCHRO)))) {
    call.e.SetLabel(1);
    call.e.SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOHAND | CATEGORY_SEARCH);
    Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  } else {
    call.e.SetLabel(0);
    call.e.SetCategory(CATEGORY_SPECIAL_SUMMON);
  }
  return true;
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card m = step::SelectOne(call.tp, HINTMSG_SPSUMMON, called(call));
  if (!m || Duel::SpecialSummon(m, call.tp) == 0 || call.e.GetLabel() != 1 ||
      !Duel::IsExistingMatchingCard(searched(call)) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) {
    return;
  }
  Card card = step::SelectOne(call.tp, HINTMSG_ATOHAND, searched(call));
  if (!card) return;
  Duel::SendtoHand(card, REASON_EFFECT, call.tp);
  Duel::ConfirmCards(call.Opponent(), card);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCondition(step::SentAsSynchroMaterial)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_BLACK_ROSE_DRAGON},
          .listed_series = {SET_ROSE_DRAGON}};
}

}  // namespace c26118970
