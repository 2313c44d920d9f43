// If a face-up Memento monster you control leaves the field because of your opponent: Special
// Summon 1 CARD_MEMENTOAL_TECUHTLICA from your hand or Deck, ignoring its summoning conditions. If
// a Memento monster leaves your Graveyard because of your opponent, while this card is in your
// Graveyard: you can banish this card; Special Summon Memento monsters with different names from
// your hand and/or Deck, as many as you can. You can use each effect of this card's name only once
// per turn.
#include "families/memento.h"

namespace c16227633 {

constexpr Passcode id = 16227633;
constexpr SummonOptions kIgnoringConditions = {.ignore_conditions = true};

// The monsters are kept as they leave the field: one that has moved on since (banished from the
// Graveyard by an earlier link's cost, say) still counts as it left.
static bool removed_memento(Card c, Player tp) {
  return c.IsPreviousSetCard(SET_MEMENTO) && c.IsPreviousPosition(POS_FACEUP) &&
         c.IsPreviousLocation(LOCATION_MZONE) && c.IsPreviousControler(tp) &&
         c.GetReasonPlayer() == tp.Opponent();
}

static bool spcon(const Call& call) { return step::CountKeptEventCards(call) > 0; }

static Query tecuhtlica(Player tp) {
  return Own(tp, LOCATION_HAND | LOCATION_DECK).Where([](Card c) {
    return c.IsCode(CARD_MEMENTOAL_TECUHTLICA);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonOne(call, tecuhtlica(call.tp), kIgnoringConditions);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  step::SummonOne(call, tecuhtlica(call.tp), kIgnoringConditions);
}

static bool gravecon(const Call& call) {
  Player tp = call.tp;
  return call.rp == tp.Opponent() && call.eg.IsExists([tp](Card c) {
    return memento::IsMonster(c) && c.IsPreviousControler(tp);
  });
}

static Query mementos(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK)
      .Where(memento::IsMonster)
      .Where(step::Summonable(call));
}

static bool massspt(const Call& call) {
  if (call.IsProbe()) return step::CanSummonOne(call, mementos(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void masssop(const Call& call) {
  Group pool = Duel::GetMatchingGroup(mementos(call));
  int count = step::MostAtOnce(call.tp, pool.GetClassCount(&Card::GetCode));
  if (count <= 0) return;
  Group picked = aux::SelectUnselectGroup(
      call.tp, pool, {.min = count, .check = aux::dncheck, .hint = HINTMSG_SPSUMMON});
  if (picked.size() == count) Duel::SpecialSummon(picked, call.tp);
}

static void initial_effect(Card c) {
  Effect call_great = Activation(c, EVENT_LEAVE_FIELD)
                          .SetDescription(aux::Stringid(id, 0))
                          .SetCategory(CATEGORY_SPECIAL_SUMMON)
                          .SetProperty(EFFECT_FLAG_DELAY)
                          .SetCountLimit(1, id)
                          .SetCondition(spcon)
                          .SetTarget(sptg)
                          .SetOperation(spop)
                          .Register();
  step::KeepEventCardsFor(call_great, removed_memento);

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_LEAVE_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY, EFFECT_FLAG2_CHECK_SIMULTANEOUS)
      .SetCountLimit(1, {id, 1})
      .SetCondition(gravecon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(massspt)
      .SetOperation(masssop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_MEMENTOAL_TECUHTLICA},
          .listed_series = {SET_MEMENTO}};
}

}  // namespace c16227633
