// Activate 1 of these effects, each once per turn. Add 1 WATER Dinosaur from your Deck to your
// hand, then you can Special Summon it if the opponent controls a monster. Or Tribute 1 monster:
// Special Summon 1 Level 6 or higher FIRE monster from your hand, Deck or Graveyard, and negate its
// effects unless it is a Fiend.
#include "card_script.h"

namespace c28653611 {

constexpr Passcode id = 28653611;
constexpr Location kPlaces = LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE;

// The label tells the target what the cost did. It is kNoCost when another effect applies this one.
enum Label { kCostAsked = -100, kNoCost = 0, kSearch, kSummon };
constexpr Passcode kSearchUsed = id;
constexpr Passcode kSummonUsed = id + 1;

static Query dinosaurs(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return c.IsAttribute(ATTRIBUTE_WATER) && c.IsRace(RACE_DINOSAUR) && c.IsAbleToHand();
  });
}

static Query fire_monsters(Player tp) {
  return Own(tp, kPlaces).Where([](Card c) {
    return c.IsLevelAbove(6) && c.IsAttribute(ATTRIBUTE_FIRE);
  });
}

static bool can_search(Player tp, bool with_cost) {
  return !(with_cost && Duel::HasFlagEffect(tp, kSearchUsed)) &&
         Duel::IsExistingMatchingCard(dinosaurs(tp));
}

// With the cost, the Tribute makes the room.
static bool can_summon(const Call& call, bool with_cost) {
  return (with_cost ? !Duel::HasFlagEffect(call.tp, kSummonUsed) : step::HasRoom(call.tp)) &&
         Duel::IsExistingMatchingCard(fire_monsters(call.tp).Where(step::Summonable(call)));
}

static int choose(Player tp, bool search, bool summon) {
  return Duel::SelectEffect(tp, {{search, aux::Stringid(id, 1)}, {summon, aux::Stringid(id, 2)}});
}

static bool cost(const Call& call) {
  call.e.SetLabel(kCostAsked);
  TributeOptions tribute = {.check = aux::ReleaseCheckMMZ(call.tp)};
  bool search = can_search(call.tp, true);
  bool summon = can_summon(call, true) && Duel::CheckReleaseGroupCost(call.tp, tribute);
  if (call.IsProbe()) return search || summon;
  int option = choose(call.tp, search, summon);
  call.e.SetLabel(option);
  if (option == kSummon) Duel::Release(Duel::SelectReleaseGroupCost(call.tp, tribute), REASON_COST);
  return true;
}

static bool target(const Call& call) {
  int option = call.e.GetLabel();
  call.e.SetLabel(kNoCost);
  if (call.IsProbe()) {
    bool with_cost = option == kCostAsked;
    return can_search(call.tp, with_cost) || can_summon(call, with_cost);
  }
  if (option == kSearch || option == kSummon) {
    Duel::RegisterFlagEffect(call.tp, option == kSearch ? kSearchUsed : kSummonUsed,
                             RESET_PHASE | PHASE_END);
  } else {
    option = choose(call.tp, can_search(call.tp, false), can_summon(call, false));
  }
  Duel::SetTargetParam(option);
  if (option == kSearch) {
    call.e.SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_SPECIAL_SUMMON);
    Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
    Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_HAND));
  } else if (option == kSummon) {
    call.e.SetCategory(CATEGORY_SPECIAL_SUMMON);
    Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, kPlaces));
  }
  return true;
}

static void thop(const Call& call) {
  Card found = step::SearchOne(call.tp, dinosaurs(call.tp));
  if (found && Duel::GetFieldGroupCount(call.Opponent(), LOCATION_MZONE) > 0 &&
      step::HasRoom(call.tp) && found.IsCanBeSpecialSummoned(call.e, call.tp) &&
      step::AskFollowUp(call.tp, aux::Stringid(id, 3))) {
    Duel::SpecialSummon(found, call.tp);
  }
}

static void spop(const Call& call) {
  Card monster = step::SummonOne(call, step::GraveGuarded(call, fire_monsters(call.tp)));
  if (monster && !monster.IsRace(RACE_FIEND)) monster.NegateEffects(call.Handler());
}

static void activate(const Call& call) {
  int option = Duel::GetChainInfo().target_param;
  if (option == kSearch) thop(call);
  if (option == kSummon) spop(call);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28653611
