// Activate 1 of these effects. If you control no monsters: add a Level 6 Zombie or the named card
// from the Deck to the hand. Or: Zombies you control gain 400 ATK, then you can draw 1 card for
// each CARD_CALL_OF_THE_HAUNTED you control. Only 1 card of this name per turn.
#include "card_script.h"

namespace c16734927 {

constexpr Passcode id = 16734927;
constexpr Passcode kSearched = 80749819;

// The label: which effect was chosen.
enum Mode { kSearch = 1, kBoost };

static bool thfilter(Card c) {
  return ((c.IsLevel(6) && c.IsRace(RACE_ZOMBIE)) || c.IsCode(kSearched)) && c.IsAbleToHand();
}

static bool is_zombie(Card c) { return c.IsFaceup() && c.IsRace(RACE_ZOMBIE); }
static bool drfilter(Card c) { return c.IsFaceup() && c.IsCode(CARD_CALL_OF_THE_HAUNTED); }

static Query searched(Player tp) { return Own(tp, LOCATION_DECK).Where(thfilter); }
static Query zombies(Player tp) { return Own(tp, LOCATION_MZONE).Where(is_zombie); }

static bool target(const Call& call) {
  bool can_search = Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) == 0 &&
                    Duel::IsExistingMatchingCard(searched(call.tp));
  bool can_boost = Duel::IsExistingMatchingCard(zombies(call.tp));
  if (call.IsProbe()) return can_search || can_boost;
  int mode = Duel::SelectEffect(
      call.tp, {{can_search, aux::Stringid(id, 1)}, {can_boost, aux::Stringid(id, 2)}});
  call.e.SetLabel(mode);
  if (mode == kSearch) {
    call.e.SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH);
    Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  } else if (mode == kBoost) {
    call.e.SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DRAW);
    Duel::SetPossibleOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  }
  return true;
}

static void boost(const Call& call) {
  Group monsters = Duel::GetMatchingGroup(zombies(call.tp));
  if (monsters.empty()) return;
  for (Card monster : monsters) {
    monster.UpdateAttack(400, RESET_EVENT | RESETS_STANDARD, call.Handler());
  }
  int count = Duel::GetMatchingGroupCount(Own(call.tp, LOCATION_ONFIELD).Where(drfilter));
  if (count > 0 && Duel::IsPlayerCanDraw(call.tp, count) &&
      step::AskFollowUp(call.tp, aux::Stringid(id, 3))) {
    Duel::Draw(call.tp, count, REASON_EFFECT);
  }
}

static void activate(const Call& call) {
  int mode = call.e.GetLabel();
  if (mode == kSearch) step::AddToHand(call.tp, searched(call.tp));
  if (mode == kBoost) boost(call);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kSearched, CARD_CALL_OF_THE_HAUNTED}};
}

}  // namespace c16734927
