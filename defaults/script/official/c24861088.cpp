// If this card is Normal Summoned: you can add 1 Chronomaly card from your Deck to your hand,
// except a card with this card's name. While you control only face-up Chronomaly monsters: you can
// Special Summon this card from your Graveyard in Defense Position. For the rest of the turn after
// you use that effect, you cannot activate cards or effects, except Chronomaly cards. You can use
// only 1 effect of this card's name per turn, and only once that turn.
#include "families/chronomaly.h"

namespace c24861088 {

constexpr Passcode id = 24861088;

static bool spcon(const Call& call) {
  Group mine = Duel::GetFieldGroup(call.tp, LOCATION_MZONE);
  return !mine.empty() &&
         !mine.IsExists([](Card c) { return c.IsFacedown() || !chronomaly::Is(c); });
}

static bool spcost(const Call& call) {
  if (call.IsProbe()) return Duel::GetCustomActivityCount(id, call.tp, ACTIVITY_CHAIN) == 0;
  step::LockPlayer(call, EFFECT_CANNOT_ACTIVATE, aux::Stringid(id, 2))
      .SetValue([](Effect, Effect re, Player) { return !chronomaly::Is(re.GetHandler()); });
  return true;
}

constexpr SummonOptions kDefending = {.position = POS_FACEUP_DEFENSE};

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call, kDefending);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
  return true;
}

static void spop(const Call& call) { step::SummonSelfWith(call, kDefending); }

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(
          Yours(LOCATION_DECK, [](Card t) { return chronomaly::Is(t) && !t.IsCode(id); })))
      .SetCountLimit(1, id)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
  Duel::AddCustomActivityCounter(
      id, ACTIVITY_CHAIN, [](Effect re, Player, int) { return chronomaly::Is(re.GetHandler()); });
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_CHRONOMALY}};
}

}  // namespace c24861088
