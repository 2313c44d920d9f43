// During each Standby Phase, roll a die and place up to that many counters on this card (max. 6).
// When your opponent activates a monster effect on the field, or once per battle when an opponent's
// monster attacks: you can remove 1 counter and call a coin toss; if you call it right, you can
// Special Summon 1 monster from your Deck that mentions the Dark Time Wizard, and if you do, that
// opponent's monster has its ATK become 0 and its effects negated until the end of this turn.
#include "card_script.h"

namespace c2606417 {

constexpr Passcode id = 2606417;
constexpr CounterKind COUNTER_REVERSAL_BOX{0x21b};

static bool cttg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DICE, {.count = 0, .player = call.tp, .param = 1});
  Duel::SetOperationInfo(CATEGORY_COUNTER,
                         {.count = 1, .player = call.tp, .param = COUNTER_REVERSAL_BOX});
  return true;
}

static void ctop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  int die = Duel::TossDice(call.tp, 1)[0];
  int count = 1;
  if (die > 1) {
    Duel::Hint(HINT_SELECTMSG, call.tp, aux::Stringid(id, 2));
    count = Duel::AnnounceNumberRange(call.tp, 1, die);
  }
  c.AddCounter(COUNTER_REVERSAL_BOX, count);
}

static bool chaincon(const Call& call) {
  LinkInfo link = Duel::GetChainInfo(call.ev);
  return call.re.IsMonsterEffect() && link.triggering.controler == call.Opponent() &&
         link.triggering.location == LOCATION_MZONE &&
         call.re.GetHandler().IsRelateToEffect(call.re);
}

static bool aim_at(const Call& call, Card monster) {
  if (call.chkc) return false;
  if (call.IsProbe()) return monster && monster.IsCanBeEffectTarget(call.e);
  Duel::SetTargetCard(monster);
  Duel::SetOperationInfo(CATEGORY_COIN, {.count = 0, .player = call.tp, .param = 1});
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_ATKCHANGE, TheCards(monster));
  Duel::SetPossibleOperationInfo(CATEGORY_DISABLE, TheCards(monster));
  return true;
}

static bool chaintg(const Call& call) { return aim_at(call, call.eg.GetFirst()); }

// The battle still names an attacker that has left it (by the cost of a link before this one);
// that one is no longer an attacker to answer.
static bool attacktg(const Call& call) {
  Card attacker = Duel::GetAttacker();
  return aim_at(call, attacker && attacker.IsRelateToBattle() ? attacker : Card());
}

static Query wizards(const Call& call) {
  return Own(call.tp, LOCATION_DECK)
      .Where([](Card c) { return c.ListsCode(CARD_DARK_TIME_WIZARD); })
      .Where(step::Summonable(call));
}

static void coinop(const Call& call) {
  if (!Duel::CallCoin(call.tp)) return;
  if (!step::HasRoom(call.tp) || !Duel::IsExistingMatchingCard(wizards(call)) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 3))) {
    return;
  }
  if (!step::SummonOne(call, wizards(call))) return;
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Card c = call.Handler();
  step::Give(c, tc, EFFECT_SET_ATTACK, 0, RESETS_STANDARD_PHASE_END, EFFECT_FLAG_CANNOT_DISABLE);
  tc.NegateEffects(c, RESET_PHASE | PHASE_END);
}

static void initial_effect(Card c) {
  c.EnableCounterPermit(COUNTER_REVERSAL_BOX);
  c.SetCounterLimit(COUNTER_REVERSAL_BOX, 6);
  Activation(c).Register();
  ForcedTrigger(c, LOCATION_SZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DICE | CATEGORY_COUNTER)
      .SetCountLimit(1)
      .SetTarget(cttg)
      .SetOperation(ctop)
      .Register();
  Effect answer = Quick(c, LOCATION_SZONE, EVENT_CHAINING)
                      .SetDescription(aux::Stringid(id, 1))
                      .SetCategory(CATEGORY_COIN | CATEGORY_SPECIAL_SUMMON | CATEGORY_ATKCHANGE |
                                   CATEGORY_DISABLE)
                      .SetProperty(EFFECT_FLAG_CARD_TARGET)
                      .SetCondition(chaincon)
                      .SetCost(Cost::RemoveCounterFromSelf(COUNTER_REVERSAL_BOX, 1))
                      .SetTarget(chaintg)
                      .SetOperation(coinop);
  answer.Register();
  answer.Clone()
      .SetCode(EVENT_PRE_DAMAGE_CALCULATE)
      .SetCondition(aux::OpponentAttacks)
      .SetCost(Cost::AND(
          {Cost::RemoveCounterFromSelf(COUNTER_REVERSAL_BOX, 1), Cost::SoftOncePerBattle(id)}))
      .SetTarget(attacktg)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_DARK_TIME_WIZARD},
          .toss_coin = true,
          .roll_dice = true};
}

}  // namespace c2606417
