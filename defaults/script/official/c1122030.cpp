// When activated: you can add 1 CARD_MEDIUS_THE_PURE from your Deck to your hand. Once per turn:
// target 1 face-up monster you control; this turn it also counts as an Artmage card while used as
// Fusion Material. If your face-up 74733322 would be destroyed by a card effect, you can send this
// card to the Graveyard instead. You can activate only 1 card of this name per turn.
#include "families/artmage.h"

namespace c1122030 {

constexpr Passcode id = 1122030;
constexpr StringId kReplaceQuestion = aux::SystemString(96);

static bool thfilter(Card c) { return c.IsCode(CARD_MEDIUS_THE_PURE) && c.IsAbleToHand(); }

static void activate(const Call& call) {
  Query cards = Own(call.tp, LOCATION_DECK).Where(thfilter);
  step::OfferToHand(call.tp, aux::Stringid(id, 2), cards);
}

static Query own_faceup(Player tp) { return Own(tp, LOCATION_MZONE).Where(&Card::IsFaceup); }

static bool settg(const Call& call) {
  // Asked about one card, it answers whether there is any.
  if (call.chkc || call.IsProbe()) return Duel::IsExistingTarget(own_faceup(call.tp));
  step::Target(call.tp, HINTMSG_TARGET, own_faceup(call.tp));
  return true;
}

static bool as_fusion_material(Card, SummonType type, Player) {
  return (type & (MATERIAL_FUSION | SUMMON_TYPE_FUSION)) != 0;
}

static void setop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  SingleEffect(call.Handler(), EFFECT_ADD_SETCODE)
      .SetDescription(aux::Stringid(id, 3))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
      .SetValue(SET_ARTMAGE)
      .SetOperation(as_fusion_material)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterOn(tc);
}

static bool guarded(Card c, Player tp) {
  return c.IsCode(artmage::kMaster) && c.IsFaceup() && c.IsOnField() && c.IsControler(tp) &&
         c.IsReason(REASON_EFFECT) && !c.IsReason(REASON_REPLACE);
}

static bool reptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    return c.IsAbleToGrave() && call.eg.IsExists([tp = call.tp](Card d) { return guarded(d, tp); });
  }
  return Duel::SelectEffectYesNo(call.tp, c, kReplaceQuestion);
}

static bool repval(Effect e, Card c) { return guarded(c, e.GetHandlerPlayer()); }

static void repop(const Call& call) {
  Duel::SendtoGrave(call.Handler(), REASON_EFFECT | REASON_REPLACE);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetOperation(activate)
      .Register();

  Ignition(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();

  Watcher(c, LOCATION_SZONE, EFFECT_DESTROY_REPLACE)
      .SetTarget(reptg)
      .SetValue(repval)
      .SetOperation(repop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_MEDIUS_THE_PURE, artmage::kMaster},
          .listed_series = {SET_ARTMAGE}};
}

}  // namespace c1122030
