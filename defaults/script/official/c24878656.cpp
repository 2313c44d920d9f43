// When an opponent's monster declares an attack: you can send 1 face-down card you control to the
// Graveyard; destroy that attacking monster. You can either Set up to 2 Toy monsters that can be
// Set as Spells from your hand, Deck, Graveyard or face-up from your Monster Zone in your Spell &
// Trap Zone, or destroy up to 2 cards in your Spell & Trap Zone. Each effect once per turn.
#include <algorithm>

#include "card_script.h"

namespace c24878656 {

constexpr Passcode id = 24878656;
constexpr int kSet = 1, kDestroy = 2;

static bool destg(const Call& call) {
  Card attacker = Duel::GetAttacker();
  if (call.IsProbe()) return attacker && attacker.IsRelateToBattle();
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(attacker));
  return true;
}

static void desop(const Call& call) {
  Card attacker = Duel::GetAttacker();
  if (attacker && attacker.IsRelateToBattle() && attacker.IsControler(call.Opponent())) {
    Duel::Destroy(attacker, REASON_EFFECT);
  }
}

// A Toy monster by its printed set codes that may be Set as a Spell.
static bool settable(Card c) {
  if (!c.IsOriginalSetCard(SET_TOY) || !c.IsMonsterCard() || !c.IsSSetable()) return false;
  if (c.IsLocation(LOCATION_MZONE) && !c.IsFaceup()) return false;
  for (Effect as_spell : c.GetCardEffect(EFFECT_MONSTER_SSET)) {
    if (as_spell.GetValue()(as_spell, c).As<CardType>() & TYPE_SPELL) return true;
  }
  return false;
}

static Query set_candidates(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK | LOCATION_MZONE | LOCATION_GRAVE)
      .Where(settable);
}

static Query own_spell_trap_zone(Player tp) { return Own(tp, LOCATION_STZONE); }

static bool choosetg(const Call& call) {
  bool can_set = Duel::IsExistingMatchingCard(set_candidates(call));
  bool can_destroy = Duel::IsExistingMatchingCard(own_spell_trap_zone(call.tp));
  if (call.IsProbe()) return can_set || can_destroy;
  int choice = Duel::SelectEffect(
      call.tp, {{can_set, aux::Stringid(id, 2)}, {can_destroy, aux::Stringid(id, 3)}});
  call.e.SetLabel(choice);
  if (choice == kSet) {
    call.e.SetCategory(CATEGORY_SET);
  } else {
    call.e.SetCategory(CATEGORY_DESTROY);
    Group zone = Duel::GetMatchingGroup(own_spell_trap_zone(call.tp));
    Duel::SetOperationInfo(CATEGORY_DESTROY, {.cards = zone, .count = 1});
  }
  return true;
}

static void chooseop(const Call& call) {
  if (call.e.GetLabel() == kSet) {
    int most = std::min(Duel::GetLocationCount(call.tp, LOCATION_SZONE), 2);
    if (most == 0) return;
    Query candidates = set_candidates(call);
    Group set =
        step::Select(call.tp, HINTMSG_SET, candidates.Where(aux::NecroValleyFilter()), 1, most);
    if (!set.empty()) Duel::SSet(call.tp, set);
  } else if (call.e.GetLabel() == kDestroy) {
    Group destroyed = step::Select(call.tp, HINTMSG_DESTROY, own_spell_trap_zone(call.tp), 1, 2);
    if (destroyed.empty()) return;
    Duel::HintSelection(destroyed);
    Duel::Destroy(destroyed, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Activation(c).Register();

  OptionalTrigger(c, LOCATION_SZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetCountLimit(1)
      .SetCondition(aux::OpponentAttacks)
      .SetCost(Cost::ToGrave(Yours(LOCATION_ONFIELD, &Card::IsFacedown)))
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .SetTarget(choosetg)
      .SetOperation(chooseop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_TOY}}; }

}  // namespace c24878656
