// Cannot be Normal Summoned or Set. When Special Summoned: place 2 Spell Counters on this card.
// Gains 1000 ATK for each Spell Counter on it. You can remove 2 Spell Counters from this card;
// destroy all cards your opponent controls. If this card on the field is destroyed: you can target
// 1 31924889 in your Graveyard; Special Summon it.
#include "card_script.h"

namespace c14553285 {

constexpr Passcode id = 14553285;
constexpr Passcode kStandsFor = 31924889;

static bool cttg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(
      CATEGORY_COUNTER,
      {.cards = call.Handler(), .count = 2, .player = call.tp, .param = COUNTER_SPELL});
  return true;
}

static void ctop(const Call& call) {
  if (Card c = step::RelatedSelf(call)) c.AddCounter(COUNTER_SPELL, 2);
}

static int atkval(Effect e, Card) { return 1000 * e.GetHandler().GetCounter(COUNTER_SPELL); }

static bool spcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_ONFIELD); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  c.EnableCounterPermit(COUNTER_SPELL);

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_COUNTER)
      .SetTarget(cttg)
      .SetOperation(ctop)
      .Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK).SetValue(atkval).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCost(Cost::RemoveCounterFromSelf(COUNTER_SPELL, 2))
      .Does(action::DestroyAll(Theirs(LOCATION_ONFIELD)))
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 2))
      .SetCondition(spcon)
      .Does(
          action::SummonTarget(Yours(LOCATION_GRAVE, [](Card m) { return m.IsCode(kStandsFor); })))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_ASSAULT_MODE, kStandsFor},
          .counter_place_list = {COUNTER_SPELL},
          .assault_mode = kStandsFor};
}

}  // namespace c14553285
