// Once per turn by name, at any time: add 1 monster that names the Ritual of Light and Darkness
// from your Deck to your hand, then discard 1 card. When your opponent activates a card or effect:
// you can return a Level 7 or higher monster you control to the hand, and Special Summon from your
// hand a monster of another name that names that Ritual, ignoring its summoning conditions. Neither
// can be used in a chain in which the other was.
#include "card_script.h"

namespace c24749710 {

constexpr Passcode id = 24749710;
constexpr Passcode kSearched = id + 1;  // the player's flag while the search is on the chain
constexpr SummonOptions kFree = {.ignore_conditions = true};

static bool names_ritual(Card c) {
  return c.IsMonster() && c.ListsCode(CARD_LIGHT_AND_DARKNESS_RITUAL);
}

static bool search_lock(const Call& call) {
  if (call.IsProbe()) return !Duel::HasFlagEffect(call.tp, id);
  Duel::RegisterFlagEffect(call.tp, kSearched, RESET_CHAIN);
  return true;
}

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return names_ritual(c) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, searched(call), PLAYER_0);
}

static void thop(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_ATOHAND, searched(call));
  if (!card || Duel::SendtoHand(card, REASON_EFFECT) == 0) return;
  Duel::ConfirmCards(call.Opponent(), card);
  Duel::ShuffleHand(call.tp);
  Duel::BreakEffect();
  Duel::DiscardHand(call.tp, {}, 1, 1, REASON_EFFECT | REASON_DISCARD);
}

static Query summoned(const Call& call, Passcode returned) {
  Effect e = call.e;
  Player tp = call.tp;
  return Own(tp, LOCATION_HAND).Where([e, tp, returned](Card c) {
    return names_ritual(c) && !c.IsCode(returned) && c.IsCanBeSpecialSummoned(e, tp, kFree);
  });
}

static Query returnable(const Call& call) {
  Call probe = call.AsProbe();
  return Own(call.tp, LOCATION_MZONE).Where([probe](Card c) {
    return c.IsFaceup() && c.IsLevelAbove(7) && c.IsAbleToHandAsCost() &&
           Duel::GetMZoneCount(probe.tp, c) > 0 &&
           Duel::IsExistingMatchingCard(summoned(probe, c.GetCode()));
  });
}

static bool return_cost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(returnable(call));
  Card monster = step::SelectOne(call.tp, HINTMSG_RTOHAND, returnable(call));
  Duel::HintSelection(monster);
  Duel::SendtoHand(monster, REASON_COST);
  call.e.SetLabel(monster.GetCode());
  return true;
}

static bool summon_lock(const Call& call) {
  if (call.IsProbe()) return !Duel::HasFlagEffect(call.tp, kSearched);
  Duel::RegisterFlagEffect(call.tp, id, RESET_CHAIN);
  return true;
}

static bool spcon(const Call& call) { return call.rp == call.Opponent(); }

static bool sptg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetTargetParam(call.e.GetLabel());
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_HAND));
  return true;
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Passcode returned = Duel::GetChainInfo().target_param;
  step::SummonOne(call, summoned(call, returned), kFree);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_HANDES)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetCost(Cost::AND({search_lock, Cost::HintSelectedEffect}))
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Quick(c, LOCATION_SZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition(spcon)
      .SetCost(Cost::AND({return_cost, summon_lock, Cost::HintSelectedEffect}))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_names = {CARD_LIGHT_AND_DARKNESS_RITUAL}};
}

}  // namespace c24749710
