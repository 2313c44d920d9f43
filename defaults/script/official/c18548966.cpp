// If you control 2 or more face-up Warrior monsters: you can Special Summon this card from your
// hand. You can use this effect of this card's name only once per turn. If this card is Normal or
// Special Summoned: you can add 1 Heroic Spell or Trap from your Deck to your hand. You can use
// this effect of this card's name only once per turn. If your Life Points are 500 or less: you can
// Special Summon this card from your Graveyard, but its effects are negated. You can use this
// effect of this card's name only once per turn.
#include "families/heroic.h"

namespace c18548966 {

constexpr Passcode id = 18548966;

static bool handcon(const Call& call) {
  return Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter(heroic::IsWarrior)), 2);
}

static bool spelltrap(Card c) { return heroic::Is(c) && c.IsSpellTrap(); }

// The card is shown only once it lies in the hand.
static void thop(const Call& call) {
  Query searched =
      Own(call.tp, LOCATION_DECK).Where([](Card c) { return spelltrap(c) && c.IsAbleToHand(); });
  if (Card card = step::SelectOne(call.tp, HINTMSG_ATOHAND, searched)) {
    step::AddToHandShownIfAny(call.tp, card);
  }
}

static bool gravecon(const Call& call) { return Duel::GetLP(call.tp) <= 500; }

static void negated(Card source, Card monster) {
  constexpr ResetFlags reset = RESET_EVENT | RESETS_STANDARD;
  step::Give(source, monster, EFFECT_DISABLE, {}, reset, EFFECT_FLAG_CANNOT_DISABLE);
  step::Give(source, monster, EFFECT_DISABLE_EFFECT, RESET_TURN_SET, reset,
             EFFECT_FLAG_CANNOT_DISABLE);
}

static void graveop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  step::SummonTogether(call, step::RelatedSelf(call), negated);
}

static void initial_effect(Card c) {
  Effect summon = Ignition(c, LOCATION_HAND)
                      .SetDescription(aux::Stringid(id, 0))
                      .Does(action::SummonSelf())
                      .SetCountLimit(1, id)
                      .SetCondition(handcon)
                      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Search(Yours(LOCATION_DECK, spelltrap), action::Chosen::kForNoPlayer))
      .SetOperation(thop)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 2})
      .SetCondition(gravecon)
      .SetTarget(summon.GetTarget())
      .SetOperation(graveop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_HEROIC}};
}

}  // namespace c18548966
