// If this card is Normal or Special Summoned, or flipped face-up: you can Special Summon 1 Ninja
// card, except a card of this name, from your hand or Graveyard in face-down Defense Position, and
// show it to your opponent. When your opponent activates a card or effect that targets 1 face-up
// Ninja card or 1 face-down Defense Position monster you control (Quick Effect): you can Special
// Summon this card from your Graveyard in face-down Defense Position, and if you do, return that
// target to the hand. You can only use each effect of this card's name once per turn.
#include "card_script.h"

namespace c20065259 {

constexpr Passcode id = 20065259;
constexpr SummonOptions kFacedown = {.position = POS_FACEDOWN_DEFENSE};

static Query called(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_GRAVE)
      .Where([summonable = step::Summonable(call, kFacedown)](Card c) {
        return c.IsSetCard(SET_NINJA) && !c.IsCode(id) && summonable(c);
      });
}

static bool sptg(const Call& call) { return step::FindToSummon(call, called(call), PLAYER_0); }

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card card = step::SelectOne(call.tp, HINTMSG_SPSUMMON, step::GraveGuarded(call, called(call)));
  if (card && Duel::SpecialSummon(card, call.tp, kFacedown) > 0) {
    Duel::ConfirmCards(call.Opponent(), card);
  }
}

// The one card that the chained effect targets, if it is a card of yours that this card guards.
static Card Guarded(const Call& call) {
  if (call.rp != call.Opponent() || !call.re.IsHasProperty(EFFECT_FLAG_CARD_TARGET)) return {};
  Group targets = Duel::GetChainInfo(call.ev).target_cards;
  if (targets.size() != 1) return {};
  Card tc = targets.GetFirst();
  bool guarded = (tc.IsFaceup() && tc.IsSetCard(SET_NINJA)) ||
                 (tc.IsLocation(LOCATION_MZONE) && tc.IsPosition(POS_FACEDOWN_DEFENSE));
  if (!tc.IsOnField() || !tc.IsControler(call.tp) || !guarded || !tc.IsAbleToHand()) return {};
  return tc;
}

static bool rtcon(const Call& call) { return static_cast<bool>(Guarded(call)); }

static bool rttg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call, kFacedown);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(Guarded(call)));
  return true;
}

static void rtop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card c = step::RelatedSelf(call);
  if (!c || Duel::SpecialSummon(c, call.tp, kFacedown) == 0) return;
  Card tc = Duel::GetChainInfo(call.ev).target_cards.GetFirst();
  if (tc && tc.IsRelateToEffect(call.re)) Duel::SendtoHand(tc, REASON_EFFECT);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS, EVENT_FLIP});

  Quick(c, LOCATION_GRAVE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOHAND | CATEGORY_SET)
      .SetCountLimit(1, {id, 1})
      .SetCondition(rtcon)
      .SetTarget(rttg)
      .SetOperation(rtop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_NINJA}};
}

}  // namespace c20065259
