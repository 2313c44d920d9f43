// When your Spellcaster monster battles an opponent's monster, before damage calculation (Quick
// Effect): you can reveal any number of Spells with different names in your hand; your monster
// gains 1000 ATK and DEF for each, until the end of this turn. You can only use this effect of this
// card's name once per turn. You can discard 1 Spell (Quick Effect); negate the effects of all
// face-up monsters your opponent controls, until the end of this turn. You can only use this effect
// of this card's name once per turn.
#include "families/witchcrafter.h"

namespace c21522601 {

constexpr Passcode id = 21522601;

static bool atkcon(const Call& call) {
  Card mine = Duel::GetBattleMonster(call.tp);
  Card theirs = Duel::GetBattleMonster(call.Opponent());
  return mine && theirs && mine.IsRace(RACE_SPELLCASTER);
}

static Query hidden_spells(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([](Card c) { return c.IsSpell() && !c.IsPublic(); });
}

static bool atktg(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(hidden_spells(call));
}

static void atkop(const Call& call) {
  Card mine = Duel::GetBattleMonster(call.tp);
  if (!mine || !mine.IsRelateToBattle() || !mine.IsFaceup() || !mine.IsControler(call.tp)) return;
  Group spells = Duel::GetMatchingGroup(hidden_spells(call));
  Group shown = aux::SelectUnselectGroup(call.tp, spells,
                                         {.min = 1,
                                          .max = spells.GetClassCount(&Card::GetCode),
                                          .check = aux::dncheck,
                                          .hint = HINTMSG_CONFIRM});
  if (shown.empty()) return;
  Duel::ConfirmCards(call.Opponent(), shown);
  Duel::ShuffleHand(call.tp);
  int gain = 1000 * shown.size();
  step::Give(call.Handler(), mine, EFFECT_UPDATE_ATTACK, gain, RESETS_STANDARD_PHASE_END);
  step::Give(call.Handler(), mine, EFFECT_UPDATE_DEFENSE, gain, RESETS_STANDARD_PHASE_END);
}

static Query negatable(const Call& call) {
  return Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsNegatableMonster);
}

static bool distg(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(negatable(call));
}

static void disop(const Call& call) {
  for (Card monster : Duel::GetMatchingGroup(negatable(call))) {
    monster.NegateEffects(call.Handler(), RESET_PHASE | PHASE_END);
  }
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE, EVENT_PRE_DAMAGE_CALCULATE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE | CATEGORY_DEFCHANGE)
      .SetCountLimit(1, id)
      .SetCondition(atkcon)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DISABLE)
      .SetCountLimit(1, {id, 1})
      .SetCost(Witchcrafter::DiscardCost)
      .SetTarget(distg)
      .SetOperation(disop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21522601
