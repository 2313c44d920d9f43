// When a monster effect or a card is activated that would Special Summon: return 1 Fusion Monster
// that lists CARD_ALBAZ as material that you control, or 2 in your Graveyard, to the Extra Deck;
// negate the activation, and if you do, destroy that card. You can banish this card from your
// Graveyard, then target 1 Branded Spell/Trap in your Graveyard, except a card of this name; add it
// to your hand. You can only use 1 effect of this card's name per turn.
#include "families/branded.h"

namespace c17751597 {

constexpr Passcode id = 17751597;

static bool negcon(const Call& call) {
  return Duel::IsChainNegatable(call.ev) &&
         (call.re.IsMonsterEffect() || call.re.IsHasType(EFFECT_TYPE_ACTIVATE)) &&
         call.re.IsHasCategory(CATEGORY_SPECIAL_SUMMON);
}

static Group candidates(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_MZONE | LOCATION_GRAVE).Where([](Card c) {
    return c.IsFaceup() && branded::ListsAlbazAsMaterial(c) && c.IsAbleToExtra();
  }));
}

// 1 from the Monster Zone, or 2 from the Graveyard.
static Verdict validpick(const Group& picked) {
  if (picked.size() == 1)
    return picked.IsExists([](Card c) { return c.IsLocation(LOCATION_MZONE); });
  return picked.size() == 2 &&
         picked.FilterCount([](Card c) { return c.IsLocation(LOCATION_GRAVE); }) == 2;
}

static Pick returning() {
  return {.min = 1, .max = 2, .check = validpick, .hint = HINTMSG_TODECK, .finish = validpick};
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return aux::CanSelectGroup(candidates(call.tp), returning());
  Card activated = call.re.GetHandler();
  Duel::SetOperationInfo(CATEGORY_NEGATE, TheCards(call.eg));
  if (activated.IsDestructable() && activated.IsRelateToEffect(call.re)) {
    Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(call.eg));
  }
  Duel::SetOperationInfo(CATEGORY_TOEXTRA, CardsFrom(1, PLAYER_0, LOCATION_MZONE | LOCATION_GRAVE));
  return true;
}

static void negop(const Call& call) {
  Group pool = candidates(call.tp);
  if (pool.empty()) return;
  Group picked = aux::SelectUnselectGroup(call.tp, pool, returning());
  if (picked.empty()) return;
  Duel::HintSelection(picked);
  if (Duel::SendtoDeck(picked, SEQ_DECKTOP, REASON_EFFECT) == 0 ||
      !picked.IsExists([](Card c) { return c.IsLocation(LOCATION_EXTRA); })) {
    return;
  }
  Card activated = call.re.GetHandler();
  if (Duel::NegateActivation(call.ev) && activated.IsRelateToEffect(call.re)) {
    Duel::Destroy(activated, REASON_EFFECT);
  }
}

static bool thfilter(Card c) {
  return c.IsSpellTrap() && c.IsSetCard(SET_BRANDED) && !c.IsCode(id) && c.IsAbleToHand();
}

static void thop(const Call& call) {
  if (Card card = step::RelatedTarget(call)) step::AddToHandShownIfAny(call.tp, card);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOEXTRA | CATEGORY_NEGATE | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1, id)
      .SetCondition(negcon)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfBanish)
      .Does(action::AddTargetToHand(Yours(LOCATION_GRAVE, thfilter)))
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_ALBAZ, id},
          .listed_series = {SET_BRANDED}};
}

}  // namespace c17751597
