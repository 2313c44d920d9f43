// If you control Junk Warrior or Assault Mode Activate, or a card that lists either, you can
// Special Summon this card from your hand. If this card is Normal or Special Summoned: you can add
// 1 Synchron monster or Assault Mode Activate from your Deck to your hand. If this card is sent to
// the Graveyard as Synchro Material: monsters you control gain 500 ATK this turn. You can use each
// effect of this card's name only once per turn.
#include "families/synchron.h"

namespace c18711696 {

constexpr Passcode id = 18711696;

static bool named(Card c) {
  return c.IsFaceup() && (c.IsCode({CARD_JUNK_WARRIOR, CARD_ASSAULT_MODE}) ||
                          c.ListsCode({CARD_JUNK_WARRIOR, CARD_ASSAULT_MODE}));
}

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_ONFIELD).Where(named));
}

static bool searched(Card c) {
  return (synchron::Is(c) && c.IsMonster()) || c.IsCode(CARD_ASSAULT_MODE);
}

static void atkop(const Call& call) {
  Card c = call.Handler();
  aux::RegisterClientHint(c, call.tp, aux::Stringid(id, 3));
  FieldEffect(c, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetValue(500)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

// The probe asks for room; the summon is declared as this card's, from the hand.
static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         {.cards = call.Handler(), .count = 1, .param = LOCATION_HAND});
  return true;
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, {id, 0})
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .SetTarget(sptg)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .Does(action::Search(Yours(LOCATION_DECK, searched), action::Chosen::kForNoPlayer))
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 2})
      .SetCondition(step::SentAsSynchroMaterial)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_JUNK_WARRIOR, CARD_ASSAULT_MODE},
          .listed_series = {SET_SYNCHRON}};
}

}  // namespace c18711696
