// When this card is activated: you can place 1 WATER card from your Deck on top of your Deck. Once
// per turn: you can target 1 WATER monster you control; it gains 1 or 2 Levels until the end of
// this turn. Once per turn, if you Special Summon a WATER Synchro Monster during your Main Phase:
// you can look at your opponent's hand and banish 1 card from it until the End Phase.
#include "card_script.h"

namespace c26534688 {

constexpr Passcode id = 26534688;
// A player under this code cannot have cards of their hand banished by this card.
constexpr Code kNoBanishing = Code(30459350);

static void operation(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Query water =
      Own(call.tp, LOCATION_DECK).Where([](Card c) { return c.IsAttribute(ATTRIBUTE_WATER); });
  if (!Duel::IsExistingMatchingCard(water) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 0))) {
    return;
  }
  step::PlaceOnTop(call.tp, aux::Stringid(id, 1), water);
}

static bool lvfilter(Card c) {
  return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_WATER) && c.IsLevelAbove(1);
}

static bool lvtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP,
                                Own(call.tp, LOCATION_MZONE).Where(lvfilter));
}

static void lvop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card target = step::FaceupTarget(call);
  if (!target) return;
  Duel::Hint(HINT_SELECTMSG, call.tp, aux::Stringid(id, 4));
  int levels = Duel::AnnounceLevel(call.tp, 1, 2);
  step::Give(call.Handler(), target, EFFECT_UPDATE_LEVEL, levels, RESETS_STANDARD_PHASE_END,
             EFFECT_FLAG_CANNOT_DISABLE);
}

static bool rmcon(const Call& call) {
  return Duel::IsMainPhase() && Duel::IsTurnPlayer(call.tp) &&
         call.eg.IsExists([tp = call.tp](Card c) {
           return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_WATER) && c.IsType(TYPE_SYNCHRO) &&
                  c.IsSummonPlayer(tp);
         });
}

static bool rmtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(
        Own(call.Opponent(), LOCATION_HAND).Where(&Card::IsAbleToRemove));
  }
  Duel::SetOperationInfo(CATEGORY_REMOVE, CardsFrom(1, call.Opponent(), LOCATION_HAND));
  return true;
}

// The banished card comes back unless it moved since: then its flag is gone.
static bool retcon(const Call& call) {
  Card banished = call.e.GetLabelObject<Card>();
  if (banished.GetFlagEffectLabel(id) == call.e.GetLabel()) return true;
  call.e.Reset();
  return false;
}

static void retop(const Call& call) {
  Duel::SendtoHand(call.e.GetLabelObject<Card>(), REASON_EFFECT);
}

static void rmop(const Call& call) {
  Player opponent = call.Opponent();
  Group hand = Duel::GetFieldGroup(opponent, LOCATION_HAND);
  if (Duel::IsPlayerAffectedByEffect(opponent, kNoBanishing) || hand.empty()) return;
  Duel::ConfirmCards(call.tp, hand);
  Card banished = step::SelectOne(call.tp, HINTMSG_REMOVE, hand);
  Duel::Remove(banished, POS_FACEUP, REASON_EFFECT);
  Duel::ShuffleHand(opponent);
  int fid = call.Handler().GetFieldID();
  DuelWatcher(call.Handler(), EVENT_PHASE + PHASE_END)
      .SetCountLimit(1)
      .SetLabel(fid)
      .SetLabelObject(banished)
      .SetCondition(retcon)
      .SetOperation(retop)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  banished.RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END, {.label = fid});
}

static void initial_effect(Card c) {
  Activation(c).SetOperation(operation).Register();
  Ignition(c, LOCATION_FZONE)
      .SetDescription(aux::Stringid(id, 2))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .Register();
  OptionalTrigger(c, LOCATION_FZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 3))
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1)
      .SetCondition(rmcon)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26534688
