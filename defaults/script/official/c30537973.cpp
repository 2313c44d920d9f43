// Pendulum Scale: in the turn you activated this card from your hand, once per turn: you can target
// 1 other face-up card in a Spell & Trap Zone; destroy it. Monster effect: if this card is Normal
// or Special Summoned, during the End Phase of this turn: you can discard 1 Plant monster; add 1
// Level 4 or lower Plant monster from your Deck to your hand. You can only use this effect of this
// card's name once per turn.
#include "families/predaplant.h"

namespace c30537973 {

constexpr Passcode id = 30537973;

static bool descon(const Call& call) { return call.Handler().HasFlagEffect(id); }

static Query destroyable(const Call& call) {
  return Both(LOCATION_SZONE).Except(call.Handler()).Where([](Card c) {
    return c.IsFaceup() && c.GetSequence() < 5;
  });
}

static bool destg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, destroyable(call));
}

static void desop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  if (Card tc = step::RelatedTarget(call)) Duel::Destroy(tc, REASON_EFFECT);
}

static bool plant(Card c) { return c.IsRace(RACE_PLANT) && c.IsMonster(); }

static void register_search(const Call& call) {
  Card c = call.Handler();
  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetReset(RESET_EVENT | RESET_TOGRAVE | RESET_REMOVE | RESET_TOHAND | RESET_TODECK |
                RESET_TOFIELD | RESET_PHASE | PHASE_END)
      .SetCost(Cost::Discard(plant))
      .Does(
          action::Search(Yours(LOCATION_DECK, [](Card t) { return plant(t) && t.IsLevelBelow(4); }),
                         action::Chosen::kForNoPlayer))
      .Register();
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c, /*with_activation=*/false);
  Pendulum::AddRecordedActivation(c, id, RESET_PHASE | PHASE_END);

  Ignition(c, LOCATION_PZONE)
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  Watcher(c, EVENT_SUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(register_search)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30537973
