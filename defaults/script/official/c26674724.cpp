// Must be Ritual Summoned; it cannot be Ritual Summoned with a card of its own name. You can
// discard this card; add 1 Nekroz monster from your Deck to your hand, except a card of this name.
// You can target 1 or 2 monsters on the field that were summoned from the Extra Deck; shuffle them
// into the Deck. You can use each effect of this card's name only once per turn.
#include "families/nekroz.h"

namespace c26674724 {

constexpr Passcode id = 26674724;

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return nekroz::Is(c) && c.IsMonster() && !c.IsCode(id) && c.IsAbleToHand();
  });
}

static Query returned() {
  return Both(LOCATION_MZONE).Where([](Card c) {
    return c.IsSummonLocation(LOCATION_EXTRA) && c.IsAbleToDeck();
  });
}

static bool tdtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_TODECK, HINTMSG_TODECK, returned(), 1, 2);
}

static void tdop(const Call& call) {
  Group tg = Duel::GetTargetCards(call.e);
  if (!tg.empty()) Duel::SendtoDeck(tg, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(aux::ritlimit)
      .Register();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfDiscard)
      .Does(action::Search(searched))
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_NEKROZ},
          .mat_filter = [](Card c) { return !c.IsCode(id); }};
}

}  // namespace c26674724
