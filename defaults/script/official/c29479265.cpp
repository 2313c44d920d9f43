// 2+ monsters, including a Link Monster. If a card on the field is destroyed by a card effect,
// except by an effect of this card's name: you can target 1 card on the field; destroy it. If a
// monster other than this card is destroyed by battle: you can target 1 card on the field; destroy
// it. During the End Phase: you can target 1 card on the field; destroy it. You can only use each
// effect of this card's name once per turn.
#include "families/unchained.h"

namespace c29479265 {

constexpr Passcode id = 29479265;

static bool has_link(const Group& materials, const AsMaterial& as) {
  return materials.IsExists([as](Card m) { return m.IsType(TYPE_LINK, as); });
}

static bool effect_con(const Call& call) {
  return call.eg.IsExists([](Card c) {
    return c.IsReason(REASON_EFFECT) && c.IsPreviousLocation(LOCATION_ONFIELD);
  }) && unchained::NotDestroyedByOwnName(call, id);
}

static bool battle_con(const Call& call) {
  return call.eg.IsExists(
      [self = call.Handler()](Card c) { return c != self && c.IsReason(REASON_BATTLE); });
}

static bool destg(const Call& call) {
  Query cards = Both(LOCATION_ONFIELD);
  if (call.IsProbe()) return step::CanTarget(call, cards);
  Group target = step::Target(call.tp, HINTMSG_DESTROY, cards);
  Duel::SetOperationInfo(
      CATEGORY_DESTROY,
      {.cards = target, .count = 1, .player = PLAYER_ALL, .param = LOCATION_ONFIELD});
  return true;
}

static void initial_effect(Card c) {
  Link::AddProcedure(c, {.min = 2, .max = 4, .check = has_link});
  c.EnableReviveLimit();

  Effect on_effect = OptionalTrigger(c, LOCATION_MZONE, EVENT_DESTROYED)
                         .SetDescription(aux::Stringid(id, 0))
                         .SetCategory(CATEGORY_DESTROY)
                         .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
                         .SetCountLimit(1, id)
                         .SetCondition(effect_con)
                         .SetTarget(destg)
                         .SetOperation(step::DestroyTargets)
                         .Register();

  on_effect.Clone()
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1, {id, 1})
      .SetCondition(battle_con)
      .Register();

  on_effect.Clone()
      .SetDescription(aux::Stringid(id, 2))
      .SetCode(EVENT_PHASE + PHASE_END)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 2})
      .SetCondition([](const Call&) { return true; })
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c29479265
