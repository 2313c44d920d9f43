// During the Main Phase, while you control CARD_MEMENTOAL_TECUHTLICA: you can discard this card;
// for the rest of this turn Memento monsters you control cannot be targeted by your opponent's
// card effects. You can destroy 1 face-up Memento monster you control, and if you do, send up to 2
// Memento cards with different names, except 17943271, from your Deck to the Graveyard. You can use
// each effect of this card's name only once per turn.
#include "families/memento.h"

namespace c17943271 {

constexpr Passcode id = 17943271;

static bool protcon(const Call& call) {
  return Duel::IsMainPhase() &&
         Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_ONFIELD).Where([](Card c) {
           return c.IsFaceup() && c.IsCode(CARD_MEMENTOAL_TECUHTLICA);
         }));
}

static void protop(const Call& call) {
  FieldEffect(call.Handler(), EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction(memento::IsMonster))
      .SetValue(aux::tgoval)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 2));
}

static Query destroyed(Player tp) {
  return Own(tp, LOCATION_MZONE).Where(memento::IsFaceupMonster);
}

static Query sent(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return memento::Is(c) && !c.IsCode(id) && c.IsAbleToGrave();
  });
}

static bool tgtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(destroyed(call.tp)) &&
           Duel::IsExistingMatchingCard(sent(call.tp));
  }
  Duel::SetOperationInfo(CATEGORY_DESTROY,
                         {.cards = Duel::GetMatchingGroup(destroyed(call.tp)), .count = 1});
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void tgop(const Call& call) {
  if (!memento::DestroyOwn(call, destroyed(call.tp))) return;
  Group pool = Duel::GetMatchingGroup(sent(call.tp));
  if (pool.empty()) return;
  Group cards = aux::SelectUnselectGroup(
      call.tp, pool, {.min = 1, .max = 2, .check = aux::dncheck, .hint = HINTMSG_TOGRAVE});
  if (!cards.empty()) Duel::SendtoGrave(cards, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER | TIMING_MAIN_END)
      .SetCondition(protcon)
      .SetCost(Cost::SelfDiscard)
      .SetOperation(protop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_TOGRAVE)
      .SetCountLimit(1, {id, 1})
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_MEMENTOAL_TECUHTLICA, id},
          .listed_series = {SET_MEMENTO}};
}

}  // namespace c17943271
