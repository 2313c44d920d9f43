// When an opponent's monster targets a monster you control with an effect in the Monster Zone, or
// for an attack: you can Special Summon this card from your hand, then you can reveal 1 card in
// your hand. By its kind, change that opponent's monster to Defense Position (monster), double its
// ATK (Spell) or banish it (Trap). Once per turn.
#include "card_script.h"

namespace c19743887 {

constexpr Passcode id = 19743887;

static bool effect_con(const Call& call) {
  Query yours = Own(call.tp, LOCATION_MZONE);
  return call.rp == call.Opponent() && call.re.IsMonsterEffect() &&
         Duel::GetChainInfo(call.ev).triggering.location == LOCATION_MZONE &&
         step::AnsweredTargets(call).IsExists([&](Card c) { return yours.Matches(c); });
}

static bool attack_con(const Call& call) {
  Card attacked = Duel::GetAttackTarget();
  return aux::OpponentAttacks(call) && attacked && step::BattleSideOf(attacked) == call.tp;
}

// Keeps the opponent's monster as the label object, and as the label whether it is the attacker.
static bool target(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler(), call.tp));
  bool in_battle = call.e.GetCode() == EVENT_BE_BATTLE_TARGET;
  Card monster = in_battle ? Duel::GetAttacker() : step::AnsweredCard(call);
  call.e.SetLabel(in_battle).SetLabelObject(monster);
  if (!monster) return true;
  auto may = [&](Category category, std::int64_t param) {
    Duel::SetPossibleOperationInfo(category, {monster, 1, call.tp, param});
  };
  if (!monster.IsLinkMonster()) may(CATEGORY_POSITION, POS_FACEUP_DEFENSE);
  may(CATEGORY_ATKCHANGE, monster.GetAttack());
  may(CATEGORY_REMOVE, 0);
  return true;
}

static Query revealable(Player tp, Card monster) {
  CardType kinds = TYPE_SPELL;
  if (monster.IsCanChangePosition() && monster.IsAttackPos()) kinds |= TYPE_MONSTER;
  if (monster.IsAbleToRemove()) kinds |= TYPE_TRAP;
  return Own(tp, LOCATION_HAND).Where([kinds](Card c) { return c.IsType(kinds) && !c.IsPublic(); });
}

static void operation(const Call& call) {
  if (!step::SummonSelf(call)) return;
  Card monster = call.e.GetLabelObject<Card>();
  if (!monster) return;
  if (call.e.GetLabel() ? !monster.IsRelateToBattle() : !monster.IsRelateToEffect(call.re)) return;
  Card revealed = step::OfferFollowUp(call.tp, aux::Stringid(id, 1), HINTMSG_CONFIRM,
                                      revealable(call.tp, monster));
  if (!revealed) return;
  Duel::ConfirmCards(call.Opponent(), revealed);
  Duel::ShuffleHand(call.tp);
  Duel::BreakEffect();
  CardType kind = revealed.GetMainCardType();
  if (kind == TYPE_MONSTER) {
    Duel::ChangePosition(monster, POS_FACEUP_DEFENSE);
  } else if (kind == TYPE_SPELL) {
    // A monster turned face-down meanwhile keeps its ATK: the doubling would outlast that turn.
    if (monster.IsFacedown()) return;
    step::Give(call.Handler(), monster, EFFECT_SET_ATTACK, monster.GetAttack() * 2,
               RESET_EVENT | RESETS_STANDARD, EFFECT_FLAG_CANNOT_DISABLE);
  } else {
    Duel::Remove(monster, POS_FACEUP, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Effect answer = Quick(c, LOCATION_HAND, EVENT_CHAINING)
                      .SetDescription(aux::Stringid(id, 0))
                      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_POSITION |
                                   CATEGORY_ATKCHANGE | CATEGORY_REMOVE)
                      .SetCountLimit(1, id)
                      .SetCondition(effect_con)
                      .SetTarget(target)
                      .SetOperation(operation)
                      .Register();
  answer.Clone().SetCode(EVENT_BE_BATTLE_TARGET).SetCondition(attack_con).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c19743887
