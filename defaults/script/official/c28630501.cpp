// If this card is Normal Summoned: you can Normal Summon 1 Yosenju monster from your hand, except a
// card of this name. Once per turn by name, if another Yosenju monster you control inflicts battle
// damage to your opponent: you can add 1 Yosenju card from your Deck to your hand, except a card of
// this name. If this card is Normal Summoned: return it to the hand during the End Phase.
#include "families/yosenju.h"

namespace c28630501 {

constexpr Passcode id = 28630501;

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([](Card c) {
    return yosenju::Is(c) && !c.IsCode(id) && c.IsSummonable();
  });
}

static bool sumtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(summoned(call));
  return step::Declare(call, CATEGORY_SUMMON, {.count = 1});
}

static void sumop(const Call& call) { step::NormalSummonOne(call.tp, summoned(call)); }

static bool thcon(const Call& call) {
  Card first = call.eg.GetFirst();
  return call.ep == call.Opponent() && first && yosenju::Is(first) && first.IsControler(call.tp) &&
         first != call.Handler();
}

static bool searched(Card c) { return yosenju::Is(c) && !c.IsCode(id); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetTarget(sumtg)
      .SetOperation(sumop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_BATTLE_DAMAGE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Search(Yours(LOCATION_DECK, searched), action::Chosen::kForNoPlayer))
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .Register();

  yosenju::AddEndPhaseReturn(c, aux::Stringid(id, 2));
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_YOSENJU}};
}

}  // namespace c28630501
