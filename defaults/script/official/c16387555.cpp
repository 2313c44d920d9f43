// If this card is used as Synchro Material, you can also use 1 Tuner in your hand as material.
// If this card is Normal Summoned: you can Special Summon 1 Tuner, except this card's name, from
// your hand, Deck or Graveyard, and for the rest of this turn you cannot Special Summon, except
// Tuners. You can use this effect of this card's name only once per turn.
// If this card is sent to the Graveyard as Synchro Material: you can excavate the top 2 cards of
// your opponent's Deck, banish 1 of them, and place the other on the top or bottom of their Deck.
// You can use this effect of this card's name only once per turn.
#include "families/kewl_tune.h"

namespace c16387555 {

constexpr Passcode id = 16387555;

static Query tuners(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE).Where([](Card c) {
    return kewl_tune::IsTuner(c) && !c.IsCode(id);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonOne(call, tuners(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE));
  return true;
}

static void spop(const Call& call) {
  step::SummonOne(call, step::GraveGuarded(call, tuners(call)));
  kewl_tune::LockTuners(call, aux::Stringid(id, 2));
}

static bool rmtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetFieldGroupCount(call.Opponent(), LOCATION_DECK) >= 2 &&
           Duel::IsPlayerCanRemove(call.tp);
  }
  Duel::SetOperationInfo(CATEGORY_REMOVE, CardsFrom(1, call.Opponent(), LOCATION_DECK));
  return true;
}

static void rmop(const Call& call) {
  Player opp = call.Opponent();
  if (Duel::GetFieldGroupCount(opp, LOCATION_DECK) == 0) return;
  Duel::DisableShuffleCheck();
  Duel::ConfirmDecktop(opp, 2);
  Group top = Duel::GetDecktopGroup(opp, 2);
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_REMOVE);
  Group chosen = top.FilterSelect(
      call.tp, [](Card c) { return c.IsAbleToRemove(); }, 1, 1);
  if (chosen.empty()) return;
  Duel::Remove(chosen, POS_FACEUP, REASON_EFFECT);
  Duel::ConfirmDecktop(opp, 1);
  if (Duel::GetFieldGroupCount(opp, LOCATION_DECK) <= 1) return;
  Card other = (top - chosen).GetFirst();
  if (!other || !other.IsLocation(LOCATION_DECK)) return;
  int option = Duel::SelectOption(call.tp, {aux::Stringid(id, 3), aux::Stringid(id, 4)});
  if (option == 1) Duel::MoveSequence(other, SEQ_DECKBOTTOM);
}

static void initial_effect(Card c) {
  kewl_tune::AddHandTuner(c, id);

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(step::SentAsSynchroMaterial)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c16387555
