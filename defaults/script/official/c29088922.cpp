// Its ATK and DEF are its Level x 300. Once per turn, during your Standby Phase: this card gains 1
// Level (up to 12). If this card is Special Summoned while you control a face-up Fortune Lady
// monster of another name: draw 2 cards.
#include "card_script.h"

namespace c29088922 {

constexpr Passcode id = 29088922;

static int stat(Effect, Card c) { return c.GetLevel() * 300; }

static bool lvcon(const Call& call) {
  int level = call.Handler().GetLevel();
  return Duel::IsTurnPlayer(call.tp) && level >= 1 && level <= 11;
}

static void lvop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c || c.GetLevel() >= 12) return;
  step::Give(c, c, EFFECT_UPDATE_LEVEL, 1, RESET_EVENT | RESETS_STANDARD_DISABLE);
}

static bool drtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
      return c.IsFaceup() && c.IsSetCard(SET_FORTUNE_LADY) && c.GetCode() != id;
    }));
  }
  return step::AimAtPlayer(CATEGORY_DRAW, call.tp, 2);
}

static void drop(const Call&) { step::DrawTargetPlayer(); }

static void initial_effect(Card c) {
  Effect attack = SingleEffect(c, EFFECT_SET_ATTACK).WhileIn(LOCATION_MZONE).SetValue(stat);
  attack.Register();
  attack.Clone().SetCode(EFFECT_SET_DEFENSE).Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCondition(lvcon)
      .SetOperation(lvop)
      .Register();

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_FORTUNE_LADY}};
}

}  // namespace c29088922
