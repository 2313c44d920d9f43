// Target 1 face-up Synchro Monster you control: Special Summon 1 Token with its current ATK, DEF,
// Level, Type and Attribute. Neither player takes battle damage from battles involving that Token.
#include "families/token_spells.h"

namespace c15629801 {

// Summons a token that copies a targeted Synchro Monster. The same copy_of data decides which
// monsters can be targeted, whether the summon is still possible at resolution, and which values
// the token receives. The token is created, given its stats, put on the field, and only then given
// its battle damage effects.
constexpr Passcode id = 15629801;
constexpr Passcode kToken = id + 1;

static MonsterData copy_of(Card c) {
  return {.code = kToken,
          .attack = c.GetAttack(),
          .defense = c.GetDefense(),
          .level = c.GetLevel(),
          .race = c.GetRace(),
          .attribute = c.GetAttribute()};
}

static Filter copyable(Player tp) {
  return [tp](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_SYNCHRO) &&
           Duel::IsPlayerCanSpecialSummonMonster(tp, copy_of(c));
  };
}

static bool target(const Call& call) {
  Query synchros = Own(call.tp, LOCATION_MZONE).Where(copyable(call.tp));
  // Room matters only when asking whether the card can be activated; a check of one particular
  // target through chkc skips it.
  if (call.IsProbe() && !call.chkc && !step::HasRoom(call.tp)) return false;
  if (!step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, synchros)) return false;
  if (!call.IsProbe()) token_spells::DeclareTokens(call, 1);
  return true;
}

static void activate(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card tc = step::FaceupTarget(call);
  // The monster's stats may have changed since targeting, so the summon is tested again with its
  // current values, and those are the ones copied.
  if (tc && Duel::IsPlayerCanSpecialSummonMonster(call.tp, copy_of(tc))) {
    MonsterData copied = copy_of(tc);
    Card token = Duel::CreateToken(call.tp, kToken);
    // The stats are applied before the token reaches the field. RESET_TOFIELD is taken out of the
    // standard resets because that very move would otherwise wipe them.
    constexpr ResetFlags kUntilItLeaves = RESET_EVENT | (RESETS_STANDARD & ~RESET_TOFIELD);
    step::Give(call.Handler(), token, EFFECT_SET_BASE_ATTACK, copied.attack, kUntilItLeaves);
    step::Give(call.Handler(), token, EFFECT_SET_BASE_DEFENSE, copied.defense, kUntilItLeaves);
    step::Give(call.Handler(), token, EFFECT_CHANGE_LEVEL, copied.level, kUntilItLeaves);
    step::Give(call.Handler(), token, EFFECT_CHANGE_RACE, copied.race, kUntilItLeaves);
    step::Give(call.Handler(), token, EFFECT_CHANGE_ATTRIBUTE, copied.attribute, kUntilItLeaves);
    Duel::SpecialSummonStep(token, call.tp);
    // The first effect spares the opponent of the token's controller, the second spares the
    // controller, so both are needed to cover the two players.
    step::Give(call.Handler(), token, EFFECT_NO_BATTLE_DAMAGE, 1);
    step::Give(call.Handler(), token, EFFECT_AVOID_BATTLE_DAMAGE, 1);
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kToken}}; }

}  // namespace c15629801
