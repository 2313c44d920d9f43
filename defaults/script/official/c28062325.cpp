// Tribute 1 Plant monster: Special Summon 2 Tokens (Plant/EARTH/Level 1/ATK 800/DEF 500) to your
// opponent's field in Defense Position.
#include "card_script.h"

namespace c28062325 {

// Trades a Plant Tribute for two tokens on the opponent's field. The cost runs first and leaves a
// label on the effect, which the target's probe reads to decide whether free zones must still be
// counted. Resolution then checks zones and summon permission afresh before making the pair.
constexpr Passcode id = 28062325, kToken = 28062326;

static const MonsterData& token() {
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid.
  static const MonsterData data = {.code = kToken,
                                   .type = TYPES_TOKEN,
                                   .attack = 800,
                                   .defense = 500,
                                   .level = 1,
                                   .race = RACE_PLANT,
                                   .attribute = ATTRIBUTE_EARTH};
  return data;
}

static TributeOptions tributes(const Call& call) {
  int ft = Duel::GetLocationCount(call.Opponent(), LOCATION_MZONE);
  Player tp = call.tp;
  return {.filter = [ft, tp](Card c) {
    // Face-down Plants qualify only on the player's own side. With one free opposing zone,
    // Tributing the opponent's Plant in sequence 0 to 4 makes it two; Tributing one's own would
    // leave it at one.
    return c.IsRace(RACE_PLANT) && (c.IsFaceup() || c.IsControler(tp)) &&
           (ft >= 2 || (c.IsControler(tp.Opponent()) && c.GetSequence() < 5));
  }};
}

// The label tells the target that the cost was asked just before: the Tribute may free a zone.
static bool cost(const Call& call) {
  call.e.SetLabel(1);
  if (call.IsProbe()) return Duel::CheckReleaseGroupCost(call.tp, tributes(call));
  Duel::Release(Duel::SelectReleaseGroupCost(call.tp, tributes(call)), REASON_COST);
  return true;
}

static bool can_summon(const Call& call) {
  return !step::IsOneAtATime(call.tp) &&
         Duel::IsPlayerCanSpecialSummonMonster(
             call.tp, token(), {.to = call.Opponent(), .position = POS_FACEUP_DEFENSE});
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    if (call.e.GetLabel() == 0 && Duel::GetLocationCount(call.Opponent(), LOCATION_MZONE) <= 1) {
      return false;
    }
    // Cleared once read, so another probe without the cost in between has to pass the zone count.
    call.e.SetLabel(0);
    return can_summon(call);
  }
  step::DeclareTokens(call.tp, 2);
  return true;
}

static void activate(const Call& call) {
  // With fewer than two zones left at resolution, not even one token is made.
  if (Duel::GetLocationCount(call.Opponent(), LOCATION_MZONE) < 2 || !can_summon(call)) return;
  step::MakeTokens(call.tp, kToken, 2, {.to = call.Opponent(), .position = POS_FACEUP_DEFENSE});
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kToken}}; }

}  // namespace c28062325
