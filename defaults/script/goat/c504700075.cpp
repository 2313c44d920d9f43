// You can send 1 monster from your hand to the Graveyard to target 1 face-up monster your opponent
// controls with ATK less than or equal to the sent monster's; destroy it. During the End Phase of a
// turn in which this card destroyed a monster by battle: you can send this card to the Graveyard;
// Special Summon the next stage of its line from your hand or Deck. If there is none, show your
// hand and Deck.
#include "families/goat_lv.h"

namespace c504700075 {

constexpr Passcode id = 504700075;
constexpr Passcode kNext = 73879377;

static int attack_of(Card c) { return std::max(c.GetAttack(), 0); }

static Query opposing_faceup(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
}

static Query fodder(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([e = call.e, tp = call.tp](Card c) {
    if (!c.IsMonster() || !c.IsAbleToGraveAsCost()) return false;
    int atk = attack_of(c);
    return Duel::IsExistingTarget(Opposing(tp, LOCATION_MZONE).Where([atk](Card t) {
      return t.IsFaceup() && t.IsAttackBelow(atk);
    }));
  });
}

static bool descost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(fodder(call));
  Card sent = step::SelectOne(call.tp, HINTMSG_TOGRAVE, fodder(call));
  call.e.SetLabel(attack_of(sent));
  Duel::SendtoGrave(sent, REASON_COST);
  return true;
}

static bool within(Card c, int atk) { return c.IsFaceup() && c.IsAttackBelow(atk); }

static bool destg(const Call& call) {
  int atk = call.e.GetLabel();
  Query targets = opposing_faceup(call).Where([atk](Card c) { return c.IsAttackBelow(atk); });
  if (call.chkc) return targets.Matches(call.chkc);
  if (call.IsProbe()) return true;
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, targets);
}

static void desop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && within(tc, call.e.GetLabel())) Duel::Destroy(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(descost)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  goat_lv::AddLevelUpAfterBattle(c, id, kNext, 1);
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kNext},
          .LVnum = 5,
          .LVset = Archetype{0x111}};
}

}  // namespace c504700075
