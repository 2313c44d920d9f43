// 2 Synchro or Xyz Monsters. Once per turn, when it is Special Summoned from the Extra Deck: you
// can target a Level 4 or lower monster in your Graveyard and Special Summon it with its effects
// negated. Banish that monster when this card leaves the field.
#include "card_script.h"

namespace c17412721 {

constexpr Passcode id = 17412721;
// The bond with the revived monster has to outlast this card's leaving the field.
constexpr ResetFlags kBondReset = RESET_EVENT | RESET_OVERLAY | RESET_MSCHANGE | RESET_TURN_SET;

static bool spcon(const Call& call) { return call.Handler().IsSummonLocation(LOCATION_EXTRA); }

static bool spfilter(Card c) { return c.IsLevelBelow(4); }

static void banish_revived(const Call& call) {
  Card c = call.Handler();
  Card monster = call.e.GetLabelObject<Card>();
  if (c.IsRelateToCard(monster) && monster.IsRelateToCard(c)) {
    c.ReleaseRelation(monster);
    Duel::Remove(monster, POS_FACEUP, REASON_EFFECT);
  }
  call.e.Reset();
}

// Runs just before the card leaves, so that a negated card arranges nothing.
static void arrange_banishing(const Call& call) {
  Watcher(call.Handler(), EVENT_LEAVE_FIELD)
      .SetLabelObject(call.e.GetLabelObject<Card>())
      .SetOperation(banish_revived)
      .SetReset(kBondReset)
      .Register();
}

static void bind(Card c, Card monster) {
  c.SetCardTarget(monster);
  c.CreateRelation(monster, kBondReset);
  monster.CreateRelation(c, RESET_EVENT | RESETS_STANDARD | RESET_OVERLAY);
  Watcher(c, EVENT_LEAVE_FIELD_P)
      .SetLabelObject(monster)
      .SetOperation(arrange_banishing)
      .SetReset(kBondReset)
      .Register();
}

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && Duel::SpecialSummonStep(tc, call.tp)) {
    tc.NegateEffects(call.Handler());
    if (Card c = step::FaceupSelf(call)) bind(c, tc);
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, material::OfType(TYPE_SYNCHRO | TYPE_XYZ), 2);

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE | CATEGORY_REMOVE)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Does(action::SummonTarget(Yours(LOCATION_GRAVE, spfilter)))
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .miracle_synchro_fusion = true};
}

}  // namespace c17412721
