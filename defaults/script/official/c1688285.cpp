// 2 Level 4 monsters. While this card has material, it is unaffected by Trap effects, and by the
// activated effects of monsters that share a Type with one of its materials. Once per turn: you can
// detach 1 material from this card; add 1 Traptrix monster from your Deck to your hand. If a
// monster your opponent owns is sent to the Graveyard or banished by a card effect: you can attach
// it to this card as material. You can use this effect of this card's name only once per turn.
#include "families/traptrix.h"

namespace c1688285 {

constexpr Passcode id = 1688285;

static bool immune(Effect e, Effect te) {
  Card c = e.GetHandler();
  if (te.IsTrapEffect()) return true;
  Card owner = te.GetOwner();
  if (owner == c || !te.IsActivated() || !te.IsMonsterEffect()) return false;
  Race race = owner.GetRace();
  return c.GetOverlayGroup().IsExists([race](Card m) { return m.IsRace(race); });
}

static bool moved_by_effect(Card card, Player opponent) {
  return card.IsReason(REASON_EFFECT) && card.IsOwner(opponent);
}

// The event's cards are kept as they move, when one of the opponent's moved by an effect: one that
// has moved on since is no longer the event's, neither a target nor asked again why it moved.
static bool attcon(const Call& call) {
  const Player opponent = call.Opponent();
  return call.eg.IsExists([opponent](Card card) { return moved_by_effect(card, opponent); }) &&
         step::KeepEventCards(call, [](Card) { return true; });
}

static bool attachable(const Call& call, Card card) {
  return card.IsMonsterCard() && card.IsFaceup() && moved_by_effect(card, call.Opponent()) &&
         card.IsLocation(LOCATION_GRAVE | LOCATION_REMOVED) && !card.IsImmuneToEffect(call.e) &&
         card.IsCanBeXyzMaterial(call.Handler(), call.tp, REASON_EFFECT);
}

static bool mattg(const Call& call) {
  if (call.IsProbe()) {
    return call.Handler().IsType(TYPE_XYZ) &&
           step::KeptEventCards(call, call.eg).IsExists([&call](Card card) {
             return attachable(call, card);
           });
  }
  Duel::SetTargetCard(step::KeptEventCards(call, call.eg));
  if (call.e.GetCode() == EVENT_TO_GRAVE) {
    Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, CardsFrom(1, call.Opponent(), LOCATION_GRAVE));
  }
  return true;
}

static void matop(const Call& call) {
  Card c = call.Handler();
  if (!c.IsRelateToEffect(call.e) || !c.IsType(TYPE_XYZ) || c.IsImmuneToEffect(call.e)) return;
  Group targets = step::KeptEventCards(call, Duel::GetTargetCards(call.e));
  if (targets.empty()) return;
  Card card = step::SelectOne(call.tp, HINTMSG_ATTACH,
                              targets.Filter([&call](Card m) { return attachable(call, m); }));
  if (card) Duel::Overlay(c, card);
}

static bool is_traptrix_monster(Card c) { return traptrix::Is(c) && c.IsMonster(); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 4, .count = 2});

  SingleEffect(c, EFFECT_IMMUNE_EFFECT)
      .WhileIn(LOCATION_MZONE)
      .SetCondition([](Effect e) { return e.GetHandler().GetOverlayCount() > 0; })
      .SetValue(immune)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCost(Cost::DetachFromSelf(1, 1))
      .Does(action::Search(Yours(LOCATION_DECK, is_traptrix_monster)))
      .Register();

  Effect attach = OptionalTrigger(c, LOCATION_MZONE, EVENT_REMOVE)
                      .SetDescription(aux::Stringid(id, 1))
                      .SetProperty(EFFECT_FLAG_DELAY)
                      .SetCountLimit(1, {id, 1})
                      .SetCondition(attcon)
                      .SetTarget(mattg)
                      .SetOperation(matop)
                      .Register();
  attach.Clone().SetCode(EVENT_TO_GRAVE).SetCategory(CATEGORY_LEAVE_GRAVE).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_TRAPTRIX}};
}

}  // namespace c1688285
