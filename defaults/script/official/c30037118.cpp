// If this card is destroyed by battle with an opponent's monster: you can take control of that
// monster. It becomes a Zombie and its ATK and DEF become 0. If another Zombie monster you control
// is destroyed by battle with an opponent's monster while this card is in your Graveyard: you can
// banish this card; take control of that opponent's monster the same way. You can only use this
// effect of this card's name once per turn.
#include "card_script.h"

namespace c30037118 {

constexpr Passcode id = 30037118;

// The opponent's monster that destroyed `c` in battle, while it can still change control.
static Card takeable_destroyer(Card c) {
  Card bc = c.GetBattleTarget();
  return c.IsStatus(STATUS_OPPO_BATTLE) && bc && bc.IsAbleToChangeControler() ? bc : Card();
}

// The destroyer is kept with its field id at the event: the destroyed monster may move on before
// this effect is activated, and then no longer tells which monster destroyed it.
static bool ctlcon(const Call& call) {
  Card destroyer = takeable_destroyer(call.Handler());
  if (destroyer) step::Keep(call.e, destroyer);
  return bool(destroyer);
}

static bool gycon(const Call& call) {
  Card self = call.Handler();
  if (call.eg.size() == 0 || call.eg.IsContains(self)) return false;
  Card first = call.eg.Find([tp = call.tp](Card c) {
    return c.IsPreviousControler(tp) && c.IsPreviousLocation(LOCATION_MZONE) &&
           (c.GetPreviousRaceOnField() & RACE_ZOMBIE) && takeable_destroyer(c);
  });
  if (first) step::Keep(call.e, takeable_destroyer(first));
  return bool(first);
}

static bool ctltg(const Call& call) {
  Card destroyer = step::StillKept(call.e);
  if (call.IsProbe()) return destroyer && destroyer.IsRelateToBattle();
  Duel::SetOperationInfo(CATEGORY_CONTROL, TheCards(destroyer));
  return true;
}

static void ctlop(const Call& call) {
  // One that left the field and came back since the battle is another monster, not the destroyer.
  Card tc = step::StillKept(call.e);
  if (!tc || !tc.IsRelateToBattle() || !tc.IsControler(call.Opponent()) ||
      Duel::GetControl(tc, call.tp) == 0) {
    return;
  }
  // The 0 ATK and DEF are the price of the control: a monster taken face-down gets them too, and
  // has them once it is flipped face-up. Becoming a Zombie is no price: a turn face-down ends it,
  // so that one taken face-down stays what it was.
  Card c = call.Handler();
  if (tc.IsFaceup()) step::Give(c, tc, EFFECT_CHANGE_RACE, RACE_ZOMBIE);
  step::Give(c, tc, EFFECT_SET_ATTACK_FINAL, 0);
  step::Give(c, tc, EFFECT_SET_DEFENSE_FINAL, 0);
}

static void initial_effect(Card c) {
  Effect own = OptionalTrigger(c, EVENT_BATTLE_DESTROYED)
                   .SetDescription(aux::Stringid(id, 0))
                   .SetCategory(CATEGORY_CONTROL)
                   .SetCondition(ctlcon)
                   .SetTarget(ctltg)
                   .SetOperation(ctlop)
                   .Register();

  own.Clone()
      .SetDescription(aux::Stringid(id, 1))
      .SetType(EFFECT_TYPE_FIELD | EFFECT_TYPE_TRIGGER_O)
      .SetRange(LOCATION_GRAVE)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .SetCondition(gycon)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30037118
