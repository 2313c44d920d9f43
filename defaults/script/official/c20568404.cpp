// You can destroy 1 card you control, and if you do, send 1 Dinosaur monster from your Deck to the
// Graveyard, then you can Special Summon any number of Jurrac monsters from your hand and/or Deck,
// except this card's name, whose total Levels equal that monster's Level, ignoring their summoning
// conditions. For the rest of this turn you cannot Special Summon monsters, except Dinosaurs. You
// can use this effect of this card's name only once per turn.
// If this card is destroyed by battle: you can return 1 face-up card on the field to the hand.
#include "families/jurrac.h"

namespace c20568404 {

constexpr Passcode id = 20568404;

static constexpr SummonOptions kIgnoringConditions = {.ignore_conditions = true};

static Query dinosaurs(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return c.IsRace(RACE_DINOSAUR) && c.IsAbleToGrave();
  });
}

static bool destg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetFieldGroupCount(call.tp, LOCATION_ONFIELD) > 0 &&
           Duel::IsExistingMatchingCard(dinosaurs(call.tp));
  }
  Duel::SetOperationInfo(CATEGORY_DESTROY, CardsFrom(1, call.tp, LOCATION_ONFIELD));
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON,
                                 CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void desop(const Call& call) {
  step::LockSpecialSummons(
      call, [](Card c) { return !c.IsRace(RACE_DINOSAUR); }, aux::Stringid(id, 3));

  Card destroyed = step::SelectOne(call.tp, HINTMSG_DESTROY, Own(call.tp, LOCATION_ONFIELD));
  if (!destroyed) return;
  Duel::HintSelection(destroyed);
  if (Duel::Destroy(destroyed, REASON_EFFECT) == 0) return;

  Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, dinosaurs(call.tp));
  if (!sent || Duel::SendtoGrave(sent, REASON_EFFECT) == 0 || !sent.IsLocation(LOCATION_GRAVE)) {
    return;
  }

  int room = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  if (room == 0) return;
  if (step::IsOneAtATime(call.tp)) room = 1;
  int level = sent.GetLevel();
  Group candidates = Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_HAND | LOCATION_DECK).Where([e = call.e, tp = call.tp](Card c) {
        return jurrac::IsMonster(c) && c.HasLevel() && !c.IsCode(id) &&
               c.IsCanBeSpecialSummoned(e, tp, kIgnoringConditions);
      }));
  if (candidates.empty() || !candidates.CheckWithSumEqual(&Card::GetLevel, level, 1, room) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_SPSUMMON);
  Group chosen = candidates.SelectWithSumEqual(call.tp, &Card::GetLevel, level, 1, room);
  if (chosen.empty()) return;
  Duel::BreakEffect();
  Duel::SpecialSummon(chosen, call.tp, kIgnoringConditions);
}

static Query returned() {
  return Both(LOCATION_ONFIELD).Where(aux::FaceupFilter(&Card::IsAbleToHand));
}

static bool thtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, returned(), PLAYER_0);
}

static void thop(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_RTOHAND, returned());
  if (!card) return;
  Duel::HintSelection(card);
  Duel::SendtoHand(card, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_TOGRAVE | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_JURRAC}};
}

}  // namespace c20568404
