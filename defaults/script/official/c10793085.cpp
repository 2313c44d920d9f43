// If you control a Link monster: send 1 Tri-Brigade card from your Deck or Extra Deck to the
// Graveyard, then target 1 face-up Effect Monster on the field, by the kind of card sent: a
// monster, its ATK becomes 0 until the end of this turn; a Spell, its effects are negated until the
// end of this turn; a Trap, return it to the hand. You can activate only 1 card of this name per
// turn.
#include "families/tri_brigade.h"

namespace c10793085 {

constexpr Passcode id = 10793085;

enum Kind { kMonster = 1, kSpell = 2, kTrap = 3 };

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter([](Card c) {
        return c.IsType(TYPE_LINK);
      })));
}

static bool is_effect_monster(Card c) {
  return c.IsMonster() && c.IsType(TYPE_EFFECT) && c.IsFaceup();
}

static Query targets(Kind kind) {
  return Both(LOCATION_MZONE).Where([kind](Card c) {
    if (!is_effect_monster(c)) return false;
    if (kind == kMonster) return c.GetAttack() > 0;
    if (kind == kSpell) return c.IsNegatableMonster();
    return c.IsAbleToHand();
  });
}

static bool is_open(Kind kind) {
  if (kind == kMonster) {
    if (!aux::StatChangeDamageStepCondition()) return false;
  } else if (Duel::GetCurrentPhase() == PHASE_DAMAGE) {
    return false;
  }
  return Duel::IsExistingTarget(targets(kind));
}

static Kind kind_of(Card c) { return c.IsMonster() ? kMonster : c.IsSpell() ? kSpell : kTrap; }

static Query sent(const Call& call) {
  bool monster = is_open(kMonster), spell = is_open(kSpell), trap = is_open(kTrap);
  return Own(call.tp, LOCATION_DECK | LOCATION_EXTRA).Where([monster, spell, trap](Card c) {
    if (!tri_brigade::Is(c) || !c.IsAbleToGraveAsCost()) return false;
    return c.IsMonster() ? monster : c.IsSpell() ? spell : c.IsTrap() && trap;
  });
}

static bool target(const Call& call) {
  if (call.chkc) return false;
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(sent(call));
  Card cost = step::Found(step::SelectOne(call.tp, HINTMSG_TOGRAVE, sent(call)));
  Kind kind = kind_of(cost);
  Duel::SendtoGrave(cost, REASON_COST);
  call.e.SetLabel(kind);
  if (kind == kMonster) {
    call.e.SetCategory(CATEGORY_ATKCHANGE);
    Card tc = step::Target(call.tp, HINTMSG_ATKDEF, targets(kMonster)).GetFirst();
    Duel::SetOperationInfo(CATEGORY_ATKCHANGE,
                           {.cards = tc, .count = 1, .player = call.tp, .param = -tc.GetAttack()});
  } else if (kind == kSpell) {
    call.e.SetCategory(CATEGORY_DISABLE);
    Group tc = step::Target(call.tp, HINTMSG_NEGATE, targets(kSpell));
    Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(tc));
  } else {
    call.e.SetCategory(CATEGORY_TOHAND);
    Group tc = step::Target(call.tp, HINTMSG_RTOHAND, targets(kTrap));
    Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(tc));
  }
  return true;
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  Card c = call.Handler();
  switch (call.e.GetLabel()) {
    case kMonster:
      if (tc.IsFaceup()) {
        step::Give(c, tc, EFFECT_SET_ATTACK_FINAL, 0, RESETS_STANDARD_PHASE_END);
      }
      break;
    case kSpell:
      if (tc.IsFaceup()) step::NegateWithLinks(c, tc, RESETS_STANDARD_PHASE_END);
      break;
    case kTrap:
      Duel::SendtoHand(tc, REASON_EFFECT);
      break;
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetHintTiming(TIMING_DAMAGE_STEP, TIMING_DAMAGE_STEP | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_TRI_BRIGADE}};
}

}  // namespace c10793085
