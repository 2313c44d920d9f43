// Cannot attack the turn it is summoned. While you control a face-up Toon World and your opponent
// controls no face-up Toon monster, this card can attack directly. Once per turn: you can discard 1
// Toon card, then Special Summon 1 Toon monster, other than this card's name, from your Deck,
// ignoring its Summoning conditions, or add 1 Toon Spell or Trap from your Deck to your hand.
#include "families/toon.h"

namespace c21296502 {

constexpr Passcode id = 21296502;

static constexpr SummonOptions kIgnoringConditions = {.ignore_conditions = true};

static bool is_toon_card(Card c) { return c.IsSetCard(SET_TOON); }

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_DECK)
      .Where([summonable = step::Summonable(call, kIgnoringConditions)](Card c) {
        return toon::IsToon(c) && !c.IsCode(id) && summonable(c);
      });
}

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return is_toon_card(c) && c.IsSpellTrap() && c.IsAbleToHand();
  });
}

static bool target(const Call& call) {
  bool summon = step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(summoned(call));
  bool search = Duel::IsExistingMatchingCard(searched(call));
  if (call.IsProbe()) return summon || search;
  int option =
      Duel::SelectEffect(call.tp, {{summon, aux::Stringid(id, 1)}, {search, aux::Stringid(id, 2)}});
  call.e.SetLabel(option);
  if (option == 1) {
    call.e.SetCategory(CATEGORY_SPECIAL_SUMMON);
    Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
  } else {
    call.e.SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH);
    Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  }
  return true;
}

static void operation(const Call& call) {
  if (call.e.GetLabel() == 1) {
    step::SummonOne(call, summoned(call), kIgnoringConditions);
  } else {
    step::AddToHand(call.tp, searched(call));
  }
}

static void initial_effect(Card c) {
  toon::AddAttackDelayWhileArriving(c);
  toon::AddDirectAttack(c);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCost(Cost::Discard(is_toon_card))
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {toon::kWorld, id},
          .listed_series = {SET_TOON}};
}

}  // namespace c21296502
