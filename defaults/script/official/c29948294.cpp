// Reveal 1 monster in your hand, and send 1 Level 8 Fusion Monster with 2500 ATK or DEF and a Type
// in common with it from your Extra Deck to the Graveyard; then you can discard the revealed
// monster, and add CARD_ALBAZ, or a monster that mentions it, from your Deck to your hand. During
// the End Phase, if a Fusion Monster was sent to your Graveyard this turn: you can add this card
// from your Graveyard to your hand. Once per turn, for either effect.
#include "families/branded.h"

namespace c29948294 {

constexpr Passcode id = 29948294;

static bool fusionfilter(Card c, Race race) {
  return c.IsType(TYPE_FUSION) && c.IsLevel(8) && (c.IsAttack(2500) || c.IsDefense(2500)) &&
         c.IsRace(race) && c.IsAbleToGrave();
}

static Query fusions(Player tp, Race race) {
  return Own(tp, LOCATION_EXTRA).Where([race](Card c) { return fusionfilter(c, race); });
}

static Query revealable(Player tp) {
  return Own(tp, LOCATION_HAND).Where([tp](Card c) {
    return c.IsMonster() && !c.IsPublic() && Duel::IsExistingMatchingCard(fusions(tp, c.GetRace()));
  });
}

static Query searchable(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return branded::IsAlbazOrListing(c) && c.IsAbleToHand();
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(revealable(call.tp));
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void activate(const Call& call) {
  Card revealed = step::SelectOne(call.tp, HINTMSG_CONFIRM, revealable(call.tp));
  if (!revealed) return;
  Duel::ConfirmCards(call.Opponent(), revealed);
  Duel::ShuffleHand(call.tp);
  Card fusion = step::SelectOne(call.tp, HINTMSG_TOGRAVE, fusions(call.tp, revealed.GetRace()));
  if (!fusion || Duel::SendtoGrave(fusion, REASON_EFFECT) == 0 ||
      !fusion.IsLocation(LOCATION_GRAVE)) {
    return;
  }
  if (!revealed.IsDiscardable(REASON_EFFECT) ||
      !Duel::IsExistingMatchingCard(searchable(call.tp)) ||
      !step::AskFollowUp(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  if (Duel::SendtoGrave(revealed, REASON_EFFECT | REASON_DISCARD) > 0) {
    step::AddToHand(call.tp, searchable(call.tp));
  }
}

static bool thcon(const Call& call) { return Duel::GetFlagEffect(call.tp, id) > 0; }

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_HANDES | CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .SetTarget([](const Call& call) {
        if (call.IsProbe()) return call.Handler().IsAbleToHand();
        Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(call.Handler()));
        return true;
      })
      .SetOperation([](const Call& call) {
        if (Card self = step::RelatedSelf(call)) Duel::SendtoHand(self, REASON_EFFECT);
      })
      .Register();

  branded::FlagFusionsSentToGrave(c, id);
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_ALBAZ}}; }

}  // namespace c29948294
