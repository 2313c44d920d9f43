// If this card is Normal or Special Summoned: you can add 1 Battlin' Boxer monster or 1 "Counter"
// Counter Trap of another name from your Deck to your hand. If this card is sent to the Graveyard
// by a card effect: you can either Special Summon 1 Battlin' Boxer card of another name from your
// Graveyard, or Set 1 "Counter" Counter Trap from your Graveyard. You can use only 1 effect of
// this card's name per turn, and only once that turn.
#include "families/battlin_boxer.h"

namespace c11522479 {

constexpr Passcode id = 11522479;

static bool thfilter(Card c) {
  return !c.IsCode(id) &&
         (battlin_boxer::IsMonster(c) || (c.IsSetCard(SET_COUNTER) && c.IsCounterTrap()));
}

static bool tgcon(const Call& call) { return call.Handler().IsReason(REASON_EFFECT); }

static Query revivable(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where([](Card c) { return battlin_boxer::IsMember(c) && !c.IsCode(id); })
      .Where(step::Summonable(call));
}

static Query settable(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return c.IsSetCard(SET_COUNTER) && c.IsCounterTrap() && c.IsSSetable();
  });
}

static bool tgtg(const Call& call) {
  bool summon = step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(revivable(call));
  bool set = Duel::IsExistingMatchingCard(settable(call));
  if (call.IsProbe()) return summon || set;
  int option =
      Duel::SelectEffect(call.tp, {{summon, aux::Stringid(id, 2)}, {set, aux::Stringid(id, 3)}});
  call.e.SetLabel(option);
  if (option == 1) {
    call.e.SetCategory(CATEGORY_SPECIAL_SUMMON);
    Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
  } else {
    call.e.SetCategory(CATEGORY_SET);
    Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
  }
  return true;
}

static void tgop(const Call& call) {
  if (call.e.GetLabel() == 1) {
    step::SummonOne(call, revivable(call));
    return;
  }
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) return;
  Card trap = step::SelectOne(call.tp, HINTMSG_SET, settable(call));
  if (trap) Duel::SSet(call.tp, trap);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, thfilter), action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(tgcon)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_BATTLIN_BOXER, SET_COUNTER}};
}

}  // namespace c11522479
