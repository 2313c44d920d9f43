// Apply 1 of these effects: Special Summon 1 Dogmatika monster or CARD_ALBAZ from your hand; or
// target nothing and choose 1 Dogmatika monster or CARD_ALBAZ in your Graveyard, and add it to
// your hand or Special Summon it. You can only activate 1 card of this name per turn.
#include "families/branded.h"

namespace c29354228 {

// Offers a summon from the hand or a recovery from the Graveyard, whichever is possible. The
// target step stores the choice in the effect's label, and activate branches on it. Both steps use
// the same queries, so the card itself is picked only at resolution, from what then qualifies.
constexpr Passcode id = 29354228;

static bool groupcard(Card c) { return c.IsSetCard(SET_DOGMATIKA) || c.IsCode(CARD_ALBAZ); }

static Query inhand(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where(groupcard).Where(step::Summonable(call));
}

static Query ingrave(const Call& call) {
  // The monster test matters because groupcard also accepts Spells and Traps of the archetype.
  return Own(call.tp, LOCATION_GRAVE)
      .Where([](Card c) { return groupcard(c) && c.IsMonster(); })
      .Where(step::AbleToHandOrSummon(call));
}

static bool handopen(const Call& call) {
  // Only this branch demands a free zone up front; a Graveyard card may go to the hand instead.
  return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(inhand(call));
}

static bool graveopen(const Call& call) { return Duel::IsExistingMatchingCard(ingrave(call)); }

static bool target(const Call& call) {
  bool hand = handopen(call), grave = graveopen(call);
  if (call.IsProbe()) return hand || grave;
  // The result is the option's place in the list: 1 for hand, 2 for Graveyard.
  int mode =
      Duel::SelectEffect(call.tp, {{hand, aux::Stringid(id, 1)}, {grave, aux::Stringid(id, 2)}});
  call.e.SetLabel(mode);
  if (mode == 1) {
    call.e.SetCategory(CATEGORY_SPECIAL_SUMMON);
    Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_HAND));
  } else {
    call.e.SetCategory(CATEGORY_TOHAND | CATEGORY_SPECIAL_SUMMON);
    // Leaving the Graveyard is declared as certain, the two destinations only as possible, because
    // the player decides between them at resolution.
    Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
    Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
    Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
  }
  return true;
}

static void activate(const Call& call) {
  if (call.e.GetLabel() == 1) {
    // Checked again, as the zones may have filled since activation.
    if (!step::HasRoom(call.tp)) return;
    Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, inhand(call));
    if (monster) Duel::SpecialSummon(monster, call.tp);
    return;
  }
  Card monster = step::SelectOne(call.tp, aux::Stringid(id, 3), ingrave(call));
  if (monster) step::ToHandOrSummon(call, monster, aux::Stringid(id, 4));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_ALBAZ},
          .listed_series = {SET_DOGMATIKA}};
}

}  // namespace c29354228
