// 1 Tuner + 1 or more non-Tuner monsters. You can Special Summon this card only once per turn. If
// this card is Special Summoned: you can target 1 monster on the field; change its battle position.
// If this card is banished: you can Special Summon 1 Shiranui Token (Zombie, FIRE, Level 1, ATK 0,
// DEF 0). You can use this effect of this card's name only once per turn.
#include "card_script.h"

namespace c26326541 {

constexpr Passcode id = 26326541;
constexpr Passcode kToken = id + 1;

constexpr MonsterData kTokenData = {.code = kToken,
                                    .setcode = SET_SHIRANUI,
                                    .type = TYPES_TOKEN,
                                    .attack = 0,
                                    .defense = 0,
                                    .level = 1,
                                    .race = RACE_ZOMBIE,
                                    .attribute = ATTRIBUTE_FIRE};

static bool postg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_POSITION, HINTMSG_POSCHANGE,
                                Both(LOCATION_MZONE).Where(&Card::IsCanChangePosition));
}

static void posop(const Call& call) {
  if (Card tc = step::RelatedTarget(call)) step::ChangeBattlePosition(tc);
}

static void initial_effect(Card c) {
  c.SetSPSummonOnce(id);
  c.EnableReviveLimit();
  Synchro::AddProcedure(c, {.others = Synchro::NonTuner()});

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetTarget(postg)
      .SetOperation(posop)
      .Register();

  OptionalTrigger(c, EVENT_REMOVE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::MakeTokens(kTokenData))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kToken}}; }

}  // namespace c26326541
