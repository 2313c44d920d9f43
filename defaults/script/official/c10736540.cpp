// Cannot be used as Synchro Material, except for the Synchro Summon of a Warrior monster; if it is
// sent to the Graveyard as Synchro Material, banish it instead. If this card is Normal Summoned:
// you can target 1 Noble Knight Normal Monster in your Graveyard; Special Summon it. You can target
// 1 face-up Level 5 Noble Knight monster you control; reduce its Level by 1, and if you do, Special
// Summon this card from your Graveyard.
#include "families/noble_knight.h"

namespace c10736540 {

constexpr Passcode id = 10736540;

static bool synlimit(Effect, Card synchro) { return synchro && synchro.IsRaceExcept(RACE_WARRIOR); }

static bool redirectcon(Effect e) {
  return e.GetHandler().IsReason(REASON_SYNCHRO) && e.GetHandler().IsReason(REASON_MATERIAL);
}

static bool normal_knight(Card c) { return noble_knight::IsKnight(c) && c.IsType(TYPE_NORMAL); }

static bool level5(Card c) { return noble_knight::IsFaceupKnight(c) && c.IsLevel(5); }

static bool lvtg(const Call& call) {
  Query knights = Own(call.tp, LOCATION_MZONE).Where(level5);
  if (call.chkc) return step::CanTarget(call, knights);
  if (call.IsProbe()) return step::CanTarget(call, knights) && step::CanSummonSelf(call);
  Group g = step::Target(call.tp, HINTMSG_TARGET, knights);
  Duel::SetOperationInfo(CATEGORY_LVCHANGE,
                         {.cards = g, .count = 1, .player = call.tp, .param = 1});
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler(), call.tp));
  return true;
}

static void lvop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc || !tc.IsLevelAbove(2)) return;
  int level = tc.GetLevel();
  step::Give(call.Handler(), tc, EFFECT_UPDATE_LEVEL, -1, RESET_EVENT | RESETS_STANDARD,
             EFFECT_FLAG_CANNOT_DISABLE);
  if (tc.GetLevel() == level - 1) step::SummonSelf(call);
}

static void initial_effect(Card c) {
  Effect rule = SingleEffect(c, EFFECT_CANNOT_BE_SYNCHRO_MATERIAL)
                    .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
                    .SetValue(synlimit)
                    .Register();
  rule.Clone()
      .SetCode(EFFECT_TO_GRAVE_REDIRECT)
      .SetValue(LOCATION_REMOVED)
      .SetCondition(redirectcon)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, normal_knight), {},
                                 action::Declared::kActivatingPlayer))
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_LVCHANGE | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NOBLE_KNIGHT}};
}

}  // namespace c10736540
