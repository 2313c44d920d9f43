// If a Thunder monster of yours is sent to the Graveyard from your hand or Monster Zone: you can
// Special Summon this card from your hand. If a Thunder monster's effect is activated in the hand:
// you can Special Summon 1 Thunder Token (DARK, Level 1, ATK 0, DEF 0). You can only use each
// effect once per turn.
#include "families/moved_card_summons.h"

namespace c22712877 {

constexpr Passcode id = 22712877;
constexpr Passcode kToken = id + 1;
constexpr Duel::MonsterData kThunderToken = {
    .code = kToken, .level = 1, .race = RACE_THUNDER, .attribute = ATTRIBUTE_DARK};

static bool filter(Card moved, Player tp) {
  return moved.IsOriginalRace(RACE_THUNDER) &&
         moved_card_summons::WasYours(moved, tp, LOCATION_HAND | LOCATION_MZONE);
}

static bool tkcon(const Call& call) {
  if (!call.re.IsMonsterEffect()) return false;
  CardSnapshot then = Duel::GetChainInfo(call.ev).triggering;
  return then.race == RACE_THUNDER && then.location == LOCATION_HAND;
}

static void initial_effect(Card c) {
  moved_card_summons::SummonOnMove(c, id, LOCATION_HAND, EVENT_TO_GRAVE, filter,
                                   action::Declared::kActivatingPlayer)
      .AddProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1, id)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .AddProperty(EFFECT_FLAG_DELAY, EFFECT_FLAG2_CHECK_SIMULTANEOUS)
      .SetCountLimit(1, {id, 1})
      .SetCondition(tkcon)
      .Does(action::MakeTokens(kThunderToken, 1, {}, action::Declared::kActivatingPlayer))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kToken}}; }

}  // namespace c22712877
