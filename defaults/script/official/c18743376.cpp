// If this card is Special Summoned by the effect of a Metaphys monster: it is unaffected by Trap
// effects, and after it attacks a monster it can attack again in a row. During the Standby Phase of
// the turn after this card was banished: you can shuffle it into the Deck; Special Summon 1
// Metaphys monster from your hand, and banish it during the End Phase of the next turn.
#include "families/metaphys.h"

namespace c18743376 {

constexpr Passcode id = 18743376;

static bool grantcon(const Call& call) {
  return call.re && call.re.IsMonsterEffect() && metaphys::Is(call.re.GetHandler());
}

static bool trap_effect(Effect, Effect te) { return te.IsTrapEffect(); }

static void note_battle(const Call& call) {
  Card c = call.Handler();
  call.e.SetLabel(Duel::GetAttacker() == c && Duel::GetAttackTarget() ? 1 : 0);
}

static void attack_again(const Call& call) {
  Card c = call.Handler();
  if (call.e.GetLabelObject<Effect>().GetLabel() == 1 && c.IsRelateToBattle() &&
      c.CanChainAttack()) {
    Duel::ChainAttack();
  }
}

static void grantop(const Call& call) {
  Card c = call.Handler();
  SingleEffect(c, EFFECT_IMMUNE_EFFECT)
      .WhileIn(LOCATION_MZONE)
      .SetValue(trap_effect)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
  Effect battled = Watcher(c, EVENT_BATTLED)
                       .SetOperation(note_battle)
                       .SetReset(RESET_EVENT | RESETS_STANDARD)
                       .Register();
  Watcher(c, EVENT_DAMAGE_STEP_END)
      .SetLabelObject(battled)
      .SetOperation(attack_again)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
}

static Query called(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([summonable = step::Summonable(call)](Card c) {
    return metaphys::Is(c) && c.IsMonster() && summonable(c);
  });
}

static bool sptg(const Call& call) { return step::FindToSummon(call, called(call), PLAYER_0); }

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, called(call));
  if (monster && Duel::SpecialSummon(monster, call.tp) > 0) {
    metaphys::MarkAndBanishNextTurn(call.Handler(), call.tp, monster, id);
  }
}

static void initial_effect(Card c) {
  Watcher(c, EVENT_SPSUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition(grantcon)
      .SetOperation(grantop)
      .Register();

  Effect played = metaphys::WatchPlayedTurns(c);
  OptionalTrigger(c, LOCATION_REMOVED, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetCondition(metaphys::InReturnWindow)
      .SetLabelObject(played)
      .SetCost(Cost::SelfToDeck)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_METAPHYS}};
}

}  // namespace c18743376
