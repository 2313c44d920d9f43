// When a Link Monster's effect is activated that targets this card (Quick Effect): you can destroy
// this card, and if you do, send 1 monster on the field to the Graveyard. If this card is destroyed
// by battle or card effect and sent to the Graveyard: you can Special Summon 1 Rokket monster from
// your Deck during the End Phase, except 26655293. You can only use each effect of this card's name
// once per turn.
#include "families/rokket.h"

namespace c26655293 {

constexpr Passcode id = 26655293;

static bool descon(const Call& call) {
  return call.re.IsHasProperty(EFFECT_FLAG_CARD_TARGET) &&
         Duel::GetChainInfo(call.ev).target_cards.IsContains(call.Handler()) &&
         call.re.IsActiveType(TYPE_LINK);
}

static Group others(const Call& call) {
  return Duel::GetMatchingGroup(Both(LOCATION_MZONE).Except(call.Handler()));
}

static bool destg(const Call& call) {
  Card c = call.Handler();
  Group rest = others(call);
  if (call.IsProbe()) return c.IsDestructable() && !rest.empty();
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(c));
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, {.cards = rest, .count = 1});
  return true;
}

static void desop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::Destroy(c, REASON_EFFECT) == 0) return;
  Group monsters = Duel::GetMatchingGroup(Both(LOCATION_MZONE));
  if (monsters.empty()) return;
  Duel::BreakEffect();
  Duel::SendtoGrave(step::Select(call.tp, HINTMSG_TOGRAVE, monsters), REASON_EFFECT);
}

static bool is_other_rokket(Card c) { return rokket::IsMonster(c) && !c.IsCode(id); }

static void revival_watch(const Call& call) {
  Card c = call.Handler();
  if (!c.IsReason(REASON_DESTROY) || !c.IsReason(REASON_BATTLE | REASON_EFFECT) ||
      !c.IsPreviousLocation(LOCATION_ONFIELD)) {
    return;
  }
  OptionalTrigger(c, LOCATION_GRAVE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetReset(RESETS_STANDARD_PHASE_END)
      .Does(action::Summon(Yours(LOCATION_DECK, is_other_rokket)))
      .Register();
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_DESTROY)
      .SetCountLimit(1, id)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  Watcher(c, EVENT_TO_GRAVE)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(revival_watch)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_ROKKET}};
}

}  // namespace c26655293
