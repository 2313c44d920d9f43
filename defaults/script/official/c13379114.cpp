// While you control an Archfiend Ritual Monster in an Extra Monster Zone: target 1 card your
// opponent controls; negate its effects until the end of this turn. If this card is banished from
// the hand or field: add 1 Archfiend card of another name from your Deck to your hand. Each once
// per turn.
#include "card_script.h"
#include "families/archfiend.h"

namespace c13379114 {

constexpr Passcode id = 13379114;

static bool is_extra_ritual(Card c) {
  return c.IsFaceup() && archfiend::IsMember(c) && c.IsRitualMonster();
}

static bool discon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_EMZONE).Where(is_extra_ritual));
}

static bool distg(const Call& call) {
  Query negatable = Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsNegatable);
  return step::TargetAndDeclare(call, CATEGORY_DISABLE, HINTMSG_NEGATE, negatable);
}

static void disop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (tc) tc.NegateEffects(call.Handler(), RESET_PHASE | PHASE_END, /*spells_and_traps=*/true);
}

static bool thcon(const Call& call) {
  return call.Handler().IsPreviousLocation(LOCATION_HAND | LOCATION_ONFIELD);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER)
      .SetCondition(discon)
      .SetTarget(distg)
      .SetOperation(disop)
      .Register();

  OptionalTrigger(c, EVENT_REMOVE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Search(Yours(LOCATION_DECK, archfiend::Searchable(id)),
                           action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(thcon)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_ARCHFIEND}};
}

}  // namespace c13379114
