// This card's name becomes 33420078 while it is on the field or in the Graveyard. You can target 1
// face-up Level 6 or higher monster you control; reduce its Level by 2, and if you do, Special
// Summon this card from your Graveyard. While this card is in the Monster Zone, you cannot Special
// Summon, except Zombie monsters. You can only use this effect once per turn.
#include "card_script.h"

namespace c18760514 {

constexpr Passcode id = 18760514;
constexpr Passcode kName = 33420078;

static bool spfilter(Card c) { return c.IsFaceup() && c.IsLevelAbove(6); }

static bool sptg(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE).Where(spfilter);
  if (call.chkc) return monsters.Matches(call.chkc);
  if (call.IsProbe()) return step::CanSummonSelf(call) && step::CanTarget(call, monsters);
  step::Target(call.tp, HINTMSG_FACEUP, monsters);
  Duel::SetOperationInfo(
      CATEGORY_SPECIAL_SUMMON,
      {.cards = call.Handler(), .count = 1, .player = call.tp, .param = LOCATION_GRAVE});
  return true;
}

static void spop(const Call& call) {
  Card c = call.Handler();
  Card tc = Duel::GetFirstTarget();
  if (!tc || tc.IsFacedown() || !tc.IsRelateToEffect(call.e) || tc.IsImmuneToEffect(call.e) ||
      tc.GetLevel() < 3) {
    return;
  }
  Effect lowered = step::Give(c, tc, EFFECT_UPDATE_LEVEL, -2);
  if (!step::HasRoom(call.tp)) return;
  if (!tc.IsImmuneToEffect(lowered) && c.IsRelateToEffect(call.e)) Duel::SpecialSummon(c, call.tp);
  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetAbsoluteRange(call.tp, Side::You)
      .SetTarget([](Effect, Card monster) { return !monster.IsRace(RACE_ZOMBIE); })
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .Register();
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_CHANGE_CODE)
      .WhileIn(LOCATION_MZONE | LOCATION_GRAVE)
      .SetValue(kName)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kName}}; }

}  // namespace c18760514
