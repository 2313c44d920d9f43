// If this card is Normal or Special Summoned: you can add 1 Labrynth card from your Deck to your
// hand, other than a card of this name. If a monster leaves a Monster Zone because of an effect of
// your Normal Trap card, while this card is on the field: you can draw 1 card, then you can Special
// Summon 1 Fiend monster from your hand, or Set 1 Spell or Trap from your hand. You can use only 1
// effect of this card's name per turn, and only once that turn.
#include "families/labrynth.h"

namespace c1225009 {

constexpr Passcode id = 1225009;

static bool thfilter(Card c) { return labrynth::Is(c) && !c.IsCode(id); }

static Query fiends(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([summonable = step::Summonable(call)](Card c) {
    return c.IsMonster() && c.IsRace(RACE_FIEND) && summonable(c);
  });
}

static Query settable(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([](Card c) {
    return c.IsSpellTrap() && c.IsSSetable();
  });
}

// The draw is certain; the summon or the Set that may follow it is declared as possible.
static bool drtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDraw(call.tp, 1);
  step::AimAtPlayer(CATEGORY_DRAW, call.tp, 1);
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_HAND));
  Duel::SetPossibleOperationInfo(CATEGORY_SET, CardsFrom(1, PLAYER_0, LOCATION_HAND));
  return true;
}

static void drop(const Call& call) {
  if (step::DrawTargetPlayer() == 0) return;
  bool can_summon = step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(fiends(call));
  bool can_set = Duel::IsExistingMatchingCard(settable(call));
  if (!(can_summon || can_set) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) return;
  int option = Duel::SelectEffect(
      call.tp, {{can_summon, aux::Stringid(id, 3)}, {can_set, aux::Stringid(id, 4)}});
  if (option == 1) {
    Card fiend = step::SelectOne(call.tp, HINTMSG_SPSUMMON, fiends(call));
    if (!fiend) return;
    Duel::BreakEffect();
    Duel::SpecialSummon(fiend, call.tp);
  } else {
    Card card = step::SelectOne(call.tp, HINTMSG_SET, settable(call));
    if (!card) return;
    Duel::BreakEffect();
    Duel::SSet(call.tp, card, call.tp, false);
  }
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, thfilter), action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  OptionalTrigger(c, LOCATION_MZONE, EVENT_LEAVE_FIELD)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DRAW | CATEGORY_SPECIAL_SUMMON | CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(labrynth::TrapRemovedAMonster)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_LABRYNTH}};
}

}  // namespace c1225009
