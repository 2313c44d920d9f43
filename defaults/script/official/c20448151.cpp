// Once per turn by name: Tribute 1 monster from your hand or field; add the named monster and 1
// Clown Crew Spell or Trap, other than a card of this name, from your Deck to your hand. Once per
// turn by name, from the Graveyard: you can banish this card; Ritual Summon 1 Clown Crew Ritual
// Monster by Tributing monsters whose Levels total its Level or more.
#include "card_script.h"
#include "families/clown_crew.h"

namespace c20448151 {

constexpr Passcode id = 20448151;
constexpr Passcode kNamed = 82159583;

static bool cost(const Call& call) {
  return aux::PayWithTributes(call, {.min = 1, .from_hand = true});
}

static bool thfilter(Card c) {
  return c.IsAbleToHand() &&
         (c.IsCode(kNamed) || (clown_crew::IsClownCrew(c) && c.IsSpellTrap() && !c.IsCode(id)));
}

static const Pick& pair_pick() {
  static const Pick pick = {
      .min = 2,
      .check = price::OneOfEach([](Card c) { return c.IsCode(kNamed); }, &Card::IsSpellTrap),
      .hint = HINTMSG_ATOHAND};
  return pick;
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    return aux::CanSelectGroup(Duel::GetMatchingGroup(Own(call.tp, LOCATION_DECK).Where(thfilter)),
                               pair_pick());
  }
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(2, PLAYER_0, LOCATION_DECK));
  return true;
}

static void activate(const Call& call) {
  Group candidates = Duel::GetMatchingGroup(Own(call.tp, LOCATION_DECK).Where(thfilter));
  if (candidates.size() < 2) return;
  Group pair = aux::SelectUnselectGroup(call.tp, candidates, pair_pick());
  if (pair.size() == 2) step::AddToHand(call.tp, pair);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Ritual::CreateProc(c, {.lvtype = RITPROC_GREATER, .filter = clown_crew::IsClownCrew})
      .SetDescription(aux::Stringid(id, 1))
      .SetType(EFFECT_TYPE_IGNITION)
      .SetRange(LOCATION_GRAVE)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kNamed, id},
          .listed_series = {SET_CLOWN_CREW}};
}

}  // namespace c20448151
